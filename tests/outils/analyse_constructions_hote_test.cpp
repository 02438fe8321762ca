// verbule analyse --json on the built dictionary: «c'est pourquoi» opening a
// clause, «il y a» before a duration, «être» with «de» + infinitive, the
// attribute of the object and «commencer par» + infinitive parse whole, with
// the links that make them.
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
      {"Je trouve ce film génial.", "film", 150, "génial"},
      {"Le shell commence par interpréter la commande saisie.", "commence", 57, "interpréter"},
      {"Il a fini par accepter.", "fini", 57, "accepter"},
      // «commencer à» keeps its own complement.
      {"Il commence à pleuvoir.", "commence", 84, "pleuvoir"},
  };
  VerifieLiens(cas, "complements_constructions", true);
}

}  // namespace
