// verbule analyse --json on the built dictionary: complements of nouns and
// noun heads, place complements, exclamatives, distributives and noun
// appositions in the trees of real sentences, and the
// attachments their tests refuse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

struct Lien {
  const char* tete;  // null: the relation must not reach `dependant` at all
  int relation;
  const char* dependant;
};

struct Phrase {
  const char* texte;
  std::vector<Lien> liens;
  bool complete = true;  // the sentence parses without the fallback tree
};

void VerifiePhrases(const std::vector<Phrase>& phrases, const std::string& nom) {
  std::vector<std::string> textes;
  for (const Phrase& p : phrases) textes.push_back(p.texte);
  const auto r = AnalysePhrasesEnJson(textes, nom);
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const auto& j = r.segments[i];
    ASSERT_FALSE(j["arbre"].is_null()) << phrases[i].texte;
    if (phrases[i].complete) {
      EXPECT_FALSE(j["secours"].get<bool>()) << phrases[i].texte << "\n" << j["arbre"].dump();
    }
    for (const Lien& l : phrases[i].liens) {
      if (l.tete)
        EXPECT_TRUE(ALien(j["arbre"], l.tete, l.relation, l.dependant)) << phrases[i].texte << " " << l.relation << "\n"
                                                                        << j["arbre"].dump();
      else
        EXPECT_FALSE(ALienVers(j["arbre"], l.relation, l.dependant)) << phrases[i].texte << " " << l.relation << "\n"
                                                                     << j["arbre"].dump();
    }
  }
}

// Comparative adverbs with their «que» and the term of the comparison;
// «autant que possible» is read as one adverb.
TEST(AnalyseComplements, Comparaisons) {
  VerifiePhrases(
      {
          {"Testez autant que possible vos changements.", {{"Testez", 64, "autant que possible"}}},
          {"Il travaille plus que possible.", {{"plus", 232, "que"}}},
          {"Il part plutôt que de rester.", {{"plutôt", 232, "que"}}},
          {"Il travaille davantage que lui.", {{"lui", 234, "davantage"}}},
          // The «pour» + «quoi» proposal over «pourquoi» leaves the subject after it alone.
          {"C'est pourquoi le script a été créé.", {{"créé", 295, "script"}}},
          {"C'est pourquoi Paul propose un système.", {{"propose", 295, "Paul"}}},
      },
      "comparaisons");
}

// A decimal number takes its symbol; «il y a» takes a time adverb.
TEST(AnalyseComplements, SymbolesDesNombresEtAdverbesDeTemps) {
  VerifiePhrases(
      {
          {"Le prix est de 12,50 €.", {{"12,50", 300, "€"}}},
          {"Le taux est passé de 3,5 % à 4 %.", {{"3,5", 300, "%"}}},
          {"Il y a longtemps.", {{"longtemps", 244, "Il y a"}}},
          {"Il y a longtemps que je ne l'ai pas vu.", {}},
          {"Au loin, on entendait les cloches.", {}},
      },
      "symboles");
}

// Exclamatives, place complements and distributives.
TEST(AnalyseComplements, ExclamatifsLieuxEtDistributifs) {
  VerifiePhrases(
      {
          {"Que tu es belle !", {{"es", 70, "Que"}}},
          // Before «être», the exclamative takes any subject but a bare noun.
          {"Qu'il est gentil !", {{"est", 70, "Qu’"}}},
          {"Que c'est beau !", {{"est", 70, "Que"}}},
          {"Que Paris est beau !", {{"est", 70, "Que"}}},
          {"Que la vie est belle !", {{"est", 70, "Que"}}},
          {"Que vie est belle !", {{nullptr, 70, "Que"}}, false},
          // «vivement» takes a time complement: «vacances» names a period.
          {"Vivement les vacances !", {{"Vivement", 98, "vacances"}}},
          {"J'y vais.", {{"vais", 72, "y"}}},
          // «à partir de» is one preposition, not the infinitive «partir».
          {"Les températures vont baisser à partir de mercredi.", {{"baisser", 62, "mercredi"}}},
          {"Ils partent chacun de leur côté.", {{"partent", 78, "chacun"}}},
          // The reciprocal «l'un de l'autre», «les uns les autres» is one adverb of the verb.
          {"Les deux sœurs sont très différentes l'une de l'autre.", {{"sont", 64, "l’une de l’autre"}}},
          {"Ils s'aident les uns les autres.", {{"aident", 64, "les uns les autres"}}},
          {"Ils se ressemblent l'un l'autre.", {{"ressemblent", 64, "l’un l’autre"}}},
          // «chaque» before a probable noun is no distributive of the verb.
          {"Il part chaque matin.", {{nullptr, 78, "chaque"}}, false},
          // «de» + the bare noun of a stay is where one comes back from, not a partitive object.
          {"Les enfants sont rentrés de colonie très fatigués mais heureux.",
           {{"rentrés", 69, "colonie"}, {"rentrés", 152, "heureux"}}},
          {"Nous sommes revenus de vacances hier.", {{"revenus", 69, "vacances"}}},
          {"Il est rentré de voyage.", {{nullptr, 81, "voyage"}}},
          // A place complement set off by its commas leaves «il y a» its real subject after it.
          {"Il y a, au fond du jardin, un puits.", {{"a", 297, "puits"}}},
          {"Il y a, à côté de la grande maison, un puits.", {{"a", 297, "puits"}}},
      },
      "complements_circonstanciels");
}

// Complements of nouns, proper nouns and nominal groups.
TEST(AnalyseComplements, ComplementsDuNom) {
  VerifiePhrases(
      {
          {"la maison de mon père", {{"maison", 92, "père"}}},
          {"le livre sur la table", {{"livre", 92, "table"}}},
          // «Paris» is no plural noun «pari»: only the proper noun stays, and its
          // complement without a determiner before it is not attached yet.
          {"Paris de mon enfance", {}, false},
          {"les outils nécessaires pour adapter Debian", {{"outils", 94, "adapter"}}},
          // A noun that takes «de» + infinitive.
          {"Elle a passé son permis de conduire.", {{"permis", 94, "conduire"}}},
          // «de» + an adjective after a counted noun, the group the object or the real subject of the verb.
          {"J'ai une chaise de libre.", {{"chaise", 115, "libre"}, {"ai", 81, "chaise"}}},
          {"Est-ce que vous avez une chambre de libre pour ce soir ?", {{"chambre", 115, "libre"}}},
          {"Il reste trois chambres de libres.", {{"chambres", 115, "libres"}, {"reste", 297, "chambres"}}},
          {"J'ai deux heures de libres.", {{"heures", 115, "libres"}, {nullptr, 122, "de"}}},
          {"Je vois une place de libre.", {{"place", 115, "libre"}, {"vois", 81, "place"}}},
          {"Je cherche encore deux personnes de libres.", {{"personnes", 115, "libres"}}},
          {"Il n'y a rien de grave.", {}},
          {"J'ai vu quelque chose d'étrange.", {{"quelque chose", 115, "étrange"}}},
      },
      "complements_nom");
}

// Sentences whose best trees tie at full weight: the group in question is
// attached to one of two heads, and the chart order picks among the ties.
TEST(AnalyseComplements, ComplementsDuNomAmbigus) {
  struct Cas {
    const char* texte;
    Lien un, autre;
    bool complete = true;  // the sentence parses without the fallback tree
  };
  const std::vector<Cas> cas = {
      // The «pour» group may be read as the verb's complement, and «à l’environnement»
      // as the complement of «adapter» or of «fournit» (fournir quelque chose à). («dans» may
      // not introduce the finite «travaillez», and the relative «dans lequel» has no reading
      // yet: fallback tree.)
      {"Il fournit également les outils nécessaires pour adapter Debian à l’environnement dans lequel vous "
       "travaillez.",
       {"adapter", 84, "environnement"},
       {"fournit", 63, "environnement"},
       false},
      // «dans leur travail» complements a noun of the object or the verb.
      {"Toute une panoplie d'outils aide les responsables de paquets dans leur travail.",
       {"paquets", 92, "travail"},
       {"aide", 62, "travail"}},
  };
  std::vector<std::string> textes;
  for (const Cas& c : cas) textes.push_back(c.texte);
  const auto r = AnalysePhrasesEnJson(textes, "complements_nom_ambigus");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    ASSERT_FALSE(j["arbre"].is_null()) << cas[i].texte;
    if (cas[i].complete) {
      EXPECT_FALSE(j["secours"].get<bool>()) << cas[i].texte;
    }
    const Lien& a = cas[i].un;
    const Lien& b = cas[i].autre;
    EXPECT_TRUE(ALien(j["arbre"], a.tete, a.relation, a.dependant) ||
                ALien(j["arbre"], b.tete, b.relation, b.dependant))
        << cas[i].texte << "\n"
        << j["arbre"].dump();
  }
}

// A noun apposed to the noun before it (a capitalised one by relation 209),
// also after a noun that names a kind («le code source»).
TEST(AnalyseComplements, AppositionsNomNom) {
  VerifiePhrases(
      {
          {"L'espace disque est plein.", {{"espace", 40, "disque"}}},
          {"Le style Empire plaît.", {{"style", 209, "Empire"}}},
          {"Il a le mot clé.", {{"mot", 40, "clé"}}},
          {"Je lis le code source.", {{"code", 40, "source"}}},
          {"Le chat chat dort.", {{nullptr, 40, "chat"}}},  // the same word twice is no apposition
          // Short apposed nouns after a noun that names no kind.
          {"Il a une carte mère.", {{"carte", 40, "mère"}}},
          {"Il change les cartes mères.", {{"cartes", 40, "mères"}}},
          {"Il pêche un poisson chat.", {{"poisson", 40, "chat"}}},
          // Shorter ones that the head word lists as its partners.
          {"Il a un point clé.", {{"point", 40, "clé"}}},
          {"Ce sont des points clés.", {{"points", 40, "clés"}}},
          {"C'est un enfant roi.", {{"enfant", 40, "roi"}}},
          {"C'est un homme roi.", {{nullptr, 40, "roi"}}, false},  // «roi» is no partner of «homme»
          {"Ma carte son ne marche plus.", {{"carte", 40, "son"}}},
          {"J'ai acheté une carte son.", {{"carte", 40, "son"}}},
          {"La garantie vol est comprise.", {{"garantie", 40, "vol"}}},
          {"La voiture bar est au centre du train.", {{"voiture", 40, "bar"}}},
          {"Il a acheté du riz basmati.", {{"riz", 40, "basmati"}}},
          {"Il a montré la carte son passeport.", {{nullptr, 40, "son"}}, false},  // «son» determines the next noun
          {"Il utilise un système d'exploitation mais il le change.", {{nullptr, 40, "mais"}}},  // a conjunction
          // «client» and «produit» after «référence» and its abbreviation: a noun, not an epithet to agree.
          {"Réf. client : 4521", {{"Réf.", 40, "client"}}},
          {"La réf. client est 4521.", {{"réf.", 40, "client"}}},
          {"Référence produit : 4521", {{"Référence", 40, "produit"}}},
      },
      "appositions");
}

// A proper noun apposed to the noun before it; a lower-case word that may
// also read as a noun («un») is no apposition.
TEST(AnalyseComplements, AppositionsNomPropre) {
  VerifiePhrases(
      {
          {"La charte Debian est libre.", {{"charte", 209, "Debian"}}},
          {"Les données LDAP sont structurées et hiérarchisées.", {{"données", 209, "LDAP"}}},
          {"Ce programme charge en mémoire le noyau Linux.", {{"noyau", 209, "Linux"}}},
          {"Il range le dossier Travaux.", {{"dossier", 209, "Travaux"}}},
          {"Il se connecte à distance sur un ordinateur.", {{nullptr, 209, "un"}}, false},
      },
      "appositions_noms_propres");
}

// Words the free lexicon leaves without the construction they take:
// «imposer de» + infinitive, «particularité de» + infinitive, the adverb
// «hélas» inside a negation, the adjective «novice» in a superlative, the noun
// «force» with «de» + infinitive.
TEST(AnalyseComplements, ConstructionsAjoutees) {
  const std::vector<CasLien> cas = {
      {"Il impose de créer un compte.", "impose", 81, "créer"},
      {"Elle a pour particularité de partir.", "particularité", 94, "partir"},
      {"Il n'est hélas pas venu.", "venu", 64, "hélas"},
      {"Il ne vient hélas pas.", "vient", 64, "hélas"},
      {"Les élèves les plus novices partent.", "élèves", 150, "novices"},
      // «faire partie» parted by a negation or an adverb: the bare noun is the object.
      {"Il ne fait pas partie de l'équipe.", "fait", 81, "partie"},
      {"Il fait aussi partie du groupe.", "fait", 81, "partie"},
      // «une fois» marks an absolute group as prior.
      {"Une fois le livre rangé, il est sorti.", "livre", 86, "Une fois"},
      // «force de» + infinitive: no «de travaillé» noun group; the locution «à force de» introduces its infinitive.
      {"Il a réussi à force de travailler.", "travailler", 244, "à force"},
      {"À force de s'entraîner, elle a fini par gagner la compétition.", "entraîner", 244, "À force"},
      {"Il n'a plus la force de continuer.", "force", 94, "continuer"},
      // «attente» with «de» + infinitive, in letters' closings: the verb, not the currency noun «lire».
      {"Dans l'attente de lire votre réponse, je vous salue.", "attente", 94, "lire"},
      {"Dans l'attente de vous lire, je vous adresse mes salutations.", "attente", 94, "lire"},
      // «sinon» of exception introduces a pronoun or a group as «sauf» does; before a clause it stays the
      // conjunction.
      {"Qui sinon lui pourrait le faire ?", "lui", 244, "sinon"},
      {"Qui sinon lui pourrait le faire ?", "pourrait", 295, "Qui"},
      {"Qui sinon toi ?", "toi", 244, "sinon"},
      {"Dépêche-toi, sinon le train partira sans toi.", "partira", 102, "sinon"},
      // So does «à part»; its words read apart keep their uses.
      {"Qui à part lui pourrait le faire ?", "lui", 244, "à part"},
      {"C'est un cas à part.", "cas", 92, "part"},
      // The interrogatives take «de» + an adjective as «quelqu'un» does.
      {"Quoi de neuf ?", "Quoi", 115, "neuf"},
      {"Qui d'autre que lui pourrait le faire ?", "Qui", 115, "autre"},
  };
  VerifieLiens(cas, "analyse_constructions_ajoutees", true);
}

// An ordinal in «-ième» before a noun is its epithet, not a noun head with the
// next noun apposed, also in a group of time after an object; on its own it
// stays a noun.
TEST(AnalyseComplements, OrdinauxAvantLeNom) {
  VerifieLiens(
      {
          {"Il a lu le deuxième livre.", "livre", 151, "deuxième"},
          {"Le professeur a expliqué la leçon une deuxième fois.", "expliqué", 292, "fois"},
          {"Je l'ai dit une dixième fois.", "dit", 292, "fois"},
          {"Elle a posé une troisième question.", "question", 151, "troisième"},
          {"Il habite au cinquième étage.", "étage", 151, "cinquième"},
          {"Le deuxième est arrivé.", "arrivé", 295, "deuxième"},
      },
      "ordinaux", true);
}

// A number goes to the noun right before it, not to a head that already has
// an apposed noun or a complement; «en» takes a year written in words; the
// prepositions that mostly introduce a circumstance leave their group to the
// verb when an object stands between, the others complete the noun.
TEST(AnalyseComplements, NombresApresNomEtIntroducteurs) {
  VerifiePhrases(
      {
          {"C'est la règle numéro un.", {{"numéro", 45, "un"}, {"règle", 40, "numéro"}}},
          {"Prenez le ticket numéro 5.", {{"numéro", 45, "5"}, {"ticket", 40, "numéro"}}},
          {"Il est né en mille neuf cent quatre-vingt-dix.", {{"mille", 16, "cent"}, {nullptr, 45, "cent"}}},
          {"Elle est partie en deux mille vingt.", {}},
          {"Il a lu ce livre pendant les vacances.", {{"lu", 62, "vacances"}}},
          {"Il a fini le travail malgré la fatigue.", {{"fini", 62, "fatigue"}}},
          {"Elle porte un pull en laine.", {{"pull", 92, "laine"}}},
          // The short abbreviations of «numéro» are apposed with their number.
          {"Le dossier no 12 est complet.", {{"no", 45, "12"}, {"dossier", 40, "no"}}},
          {"La facture nº 1234 est payée.", {{"nº", 45, "1234"}, {"facture", 40, "nº"}}},
          {"La chambre n° 8 est libre.", {{"n°", 45, "8"}, {"chambre", 40, "n°"}}},
          {"Le dossier n° 12 est complet.", {{"n°", 45, "12"}, {"dossier", 40, "n°"}}},
          {"Le bus n° 3 est en retard.", {{"n°", 45, "3"}, {"bus", 40, "n°"}}},
          // Glued to its figures, «n°» is read whole as well.
          {"Le dossier n°12 est complet.", {{"n°", 45, "12"}, {"dossier", 40, "n°"}}},
          {"Le N°3 est libre.", {{"N°", 45, "3"}}},
          {"Rendez-vous au nº12.", {{"nº", 45, "12"}}},
          {"Le Nº3 est libre.", {{"Nº", 45, "3"}}},
          // «je-ne-sais-quoi» takes «de» and an adjective, as «quelque chose» does.
          {"Il a un je-ne-sais-quoi de charmant.", {{"je-ne-sais-quoi", 115, "charmant"}}},
      },
      "nombres_introducteurs");
}

// «quelque» before a noun is its determiner, even when the noun also reads as
// a verb («talent»); before a number it is the adverb «about».
TEST(AnalyseComplements, QuelqueDeterminantOuAdverbe) {
  VerifiePhrases(
      {
          {"Il a quelque talent.", {{"talent", 122, "quelque"}, {"a", 81, "talent"}}},
          {"Ils ont quelque courage.", {{"courage", 122, "quelque"}}},
          {"Nous étions quelque cent personnes.", {{"cent", 264, "quelque"}}},
      },
      "quelque");
}

// «jusqu'à» right before a bare number after a preposition bounds the
// number, and the preposition takes the group; without a preposition before
// it, «jusqu'à» still introduces the group itself.
TEST(AnalyseComplements, JusqueABorneUnNombre) {
  VerifiePhrases(
      {
          {"Il fait chaud, avec jusqu'à 30 degrés.", {{"30", 255, "jusqu'"}, {"degrés", 244, "avec"}}},
          {"Les températures devraient repartir à la hausse dès jeudi, avec jusqu'à 30 degrés dans le Sud.",
           {{"30", 255, "jusqu'"}}},
          {"Une salle pour jusqu'à huit personnes.", {{"huit", 255, "jusqu'"}, {"personnes", 244, "pour"}}},
          {"Il y aura jusqu'à 30 degrés.", {{nullptr, 255, "jusqu'"}}},
          {"Il compte jusqu'à 10.", {{nullptr, 255, "jusqu'"}}},
      },
      "jusque-a");
}

// «de» + a determined «manière» or «façon» is the verb's manner complement,
// also after a clitic object, where the noun reading «le réparé» used to win;
// with the definite article an epithet completes it.
TEST(AnalyseComplements, ManiereComplementDuVerbe) {
  VerifiePhrases(
      {
          {"Il faut le réparer de la manière suivante.", {{"réparer", 81, "le"}, {"réparer", 69, "manière"}}},
          {"Il faut la réparer de la manière suivante.", {{"réparer", 69, "manière"}}},
          {"Il faut le régler de la façon suivante.", {{"régler", 69, "façon"}}},
          {"Vous devez l'utiliser de la même manière.", {{"utiliser", 69, "manière"}}},
          {"Il faut le traiter de cette façon.", {{"traiter", 69, "façon"}}},
          {"Il travaille de cette manière.", {{"travaille", 69, "manière"}}},
      },
      "maniere");
  VerifieTrouvees({
      {"Il faut le configurer de la manière suivante.", {}},
      {"On doit le présenter d'une autre manière.", {}},
  });
}

}  // namespace
