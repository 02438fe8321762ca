// verbule analyse --json on the built dictionary: «c'est pourquoi» opening a
// clause, «il y a» before a duration, «être» with «de» + infinitive, the
// attribute of the object, «commencer par» + infinitive and the complements
// that the lexicon's construction rows license parse whole, with the links
// that make them.
#include <gtest/gtest.h>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseConstructions, CEstPourquoiEtIlYADuree) {
  const std::vector<CasLien> cas = {
      {"C'est pourquoi il part.", "est", 170, "pourquoi"},
      {"C'est pourquoi il part.", "part", 102, "est"},
      {"Il est parti il y a deux jours.", "jours", 244, "il y a"},
      {"Il est parti il y a deux jours.", "parti", 62, "jours"},
      {"Elle est arrivée il y a une heure.", "heure", 244, "il y a"},
      // The existential «il y a» keeps its verb.
      {"Il y a un chat dans le jardin.", "a", 297, "chat"},
  };
  VerifieLiens(cas, "constructions", true);
}

// Complements that the verb's constructions take: «de» + infinitive as the
// attribute of «être», whatever the subject (no noun group «de» + participle,
// no adjective «est»); the attribute of the object (51), while after a noun
// group the adjective stays its epithet (150), which agrees with the noun;
// «par» + infinitive after «commencer», «finir» (57).
TEST(AnalyseConstructions, ComplementsDesConstructions) {
  const std::vector<CasLien> cas = {
      {"Le mieux est de partir.", "est", 50, "partir"},
      {"Mon rêve est de voyager.", "est", 50, "voyager"},
      {"L'idée est de partir tôt.", "est", 50, "partir"},
      {"Le plus simple est de demander.", "est", 50, "demander"},
      {"C'est à toi de jouer.", "est", 50, "jouer"},
      // An adjective with its own «de» + infinitive keeps it.
      {"Il est important de partir.", "important", 91, "partir"},
      {"Il semble superflu de synchroniser les disques.", "superflu", 91, "synchroniser"},
      {"Je la trouve belle.", "trouve", 51, "belle"},
      {"Je l'ai trouvé génial.", "trouvé", 51, "génial"},
      {"Cela le rend heureux.", "rend", 51, "heureux"},
      // The «de» + infinitive object after the attribute, which stays singular.
      {"Ils trouvent utile de recevoir une synthèse.", "trouvent", 51, "utile"},
      {"Certains trouvent utile de recevoir une synthèse.", "trouvent", 81, "recevoir"},
      {"Je vous tiendrai informé.", "tiendrai", 51, "informé"},
      // «faire» as «rendre», beside a coordinated infinitive.
      {"Il est facile de les faire trop génériques et de perdre des courriers.", "faire", 51, "génériques"},
      // The infinitive typed for the participle: after the pronoun joined to
      // the imperative too, where no infinitive follows «tenir».
      {"Je vous tiendrai informer.", "tiendrai", 51, "informé"},
      {"Tenez-moi informer.", "Tenez", 51, "informé"},
      {"Je trouve ce film génial.", "film", 150, "génial"},
      {"Le shell commence par interpréter la commande saisie.", "commence", 57, "interpréter"},
      {"Il a fini par accepter.", "fini", 57, "accepter"},
      // «commencer à» keeps its own complement.
      {"Il commence à pleuvoir.", "commence", 84, "pleuvoir"},
  };
  VerifieLiens(cas, "complements_constructions", true);
}

// Complements licensed by construction rows of the chosen words: «chacun»,
// «chacune», «aucune» with «de» + group (119), «signifier», «impliquer» with a «que»
// clause, «décrire», «détailler» with an indirect question, the noun
// «question», «fait», «avantage»… with «de» + infinitive (94), the impersonal «convenu» with
// «être» and its real subject; «convenir» with «avoir» takes «de» + a
// determined group as indirect object («d'être» stays an infinitive).
TEST(AnalyseConstructions, ComplementsDesMotsChoisis) {
  const std::vector<CasLien> cas = {
      {"Chacun des enfants a un livre.", "Chacun", 119, "enfants"},
      {"Chacune des filles a un livre.", "Chacune", 119, "filles"},
      {"Chacun de ces enfants a un livre.", "Chacun", 119, "enfants"},
      {"Aucune des filles n'est venue.", "Aucune", 119, "filles"},
      {"Il pleut, ce qui signifie que les routes sont mouillées.", "signifie", 81, "mouillées"},
      {"Il pleut, ce qui implique que les routes sont mouillées.", "implique", 81, "mouillées"},
      {"Nous avons reçu des commentaires décrivant comment il a fait.", "décrivant", 81, "fait"},
      {"Il détaille comment tout fonctionne.", "détaille", 81, "fonctionne"},
      {"Pas question de partir.", "question", 94, "partir"},
      {"Le fait de partir est important.", "fait", 94, "partir"},
      {"L'effet de désarchiver un paquet est imprévisible.", "effet", 94, "désarchiver"},
      {"L'avantage de travailler seul est la liberté.", "avantage", 94, "travailler"},
      {"Le problème de travailler seul est l'isolement.", "problème", 94, "travailler"},
      {"Il a été convenu de partir.", "convenu", 297, "partir"},
      {"Il est convenu de partir.", "convenu", 52, "est"},
      {"Nous avons convenu d'une date.", "convenu", 85, "date"},
      {"Ils ont convenu de se revoir.", "convenu", 81, "revoir"},
      {"Il convient d'être prudent.", "convient", 297, "être"},
  };
  VerifieLiens(cas, "complements_mots_choisis", true);
}

// «servir» with the real subject «de» + infinitive, announced by «il», «ça»
// or «rien»; with a personal subject, «de» stays its own complement.
TEST(AnalyseConstructions, RienNeSertDe) {
  const std::vector<CasLien> cas = {
      {"Rien ne sert de courir.", "sert", 297, "courir"},
      {"Rien ne sert de pleurer.", "sert", 297, "pleurer"},
      {"Rien ne servira de crier.", "servira", 297, "crier"},
      {"Rien ne sert de se presser.", "sert", 297, "presser"},
      {"Il ne sert à rien de crier.", "sert", 297, "crier"},
      {"À quoi sert-il de mentir ?", "sert", 297, "mentir"},
  };
  VerifieLiens(cas, "rien_ne_sert_de", true);
}

// «non plus» after a stressed pronoun that is the subject: «non» is no
// «n'ont» making «elle» the subject pronoun alone.
TEST(AnalyseConstructions, PronomNonPlus) {
  const std::vector<CasLien> cas = {
      {"Elle non plus ne sait pas.", "sait", 295, "Elle"},
      {"Elles non plus ne savent pas.", "savent", 295, "Elles"},
      {"Lui non plus n'est pas venu.", "venu", 295, "Lui"},
      {"Elle non plus, elle ne sait pas.", "sait", 295, "elle"},
  };
  VerifieLiens(cas, "pronom_non_plus", true);
}

// «bien» quantifying the group after «et» («bien d'autres», «bien des
// gens»), the locutions «monnaie courante» and «fait maison» as attributes
// and epithets, and «rappeler» with «de» + infinitive beside its «à» object.
TEST(AnalyseConstructions, QuantifieursLocutionsEtRappeler) {
  const std::vector<CasLien> cas = {
      {"Elle et bien d'autres sont venues.", "venues", 295, "d’autres"},
      {"Elle et bien des gens sont venues.", "venues", 295, "gens"},
      {"Ces abus sont monnaie courante.", "sont", 50, "monnaie courante"},
      {"C'est monnaie courante.", "est", 50, "monnaie courante"},
      {"Les desserts sont faits maison.", "sont", 50, "faits maison"},
      {"Une tarte faite maison est servie.", "tarte", 150, "faite maison"},
      {"Pourriez-vous rappeler à votre enfant de rapporter son livre ?", "rappeler", 81, "rapporter"},
      {"Il m'a rappelé de fermer la porte.", "rappelé", 81, "fermer"},
  };
  VerifieLiens(cas, "quantifieurs_locutions", true);
}

// «l'un contre l'autre», «les unes sur les autres» after the object are the
// verb's complement, not a second object.
TEST(AnalyseConstructions, ReciproqueApresLObjet) {
  const std::vector<CasLien> cas = {
      {"Vissez les deux planches l'une contre l'autre.", "Vissez", 62, "une"},
      {"Vissez les deux planches l'une contre l'autre.", "Vissez", 81, "planches"},
      {"Posez les assiettes les unes sur les autres.", "Posez", 62, "unes"},
      {"Il compare les deux textes l'un avec l'autre.", "compare", 62, "un"},
  };
  VerifieLiens(cas, "reciproque_apres_objet", true);
}

}  // namespace
