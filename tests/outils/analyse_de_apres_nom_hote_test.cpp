// verbule analyse and corrige on the built dictionary: «de» and a bare noun
// after a noun is that noun's complement, not a partitive object of the verb,
// unless a negation or «sans» stands right before «de».
#include <gtest/gtest.h>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AnalyseDeApresNom, ComplementDuNomPlutotQuePartitif) {
  VerifieLiens(
      {
          // Inside a prepositional group the bare «de sport» was the verb's object.
          {"Il entre dans la salle de sport.", "salle", 92, "sport"},
          {"Il entre dans la salle de sport.", nullptr, 81, "sport"},
          {"Elle s'est inscrite à la salle de sport.", "salle", 92, "sport"},
          {"Elle s'est inscrite à la salle de sport.", "inscrite", 81, "s’"},
          {"Ils vont à la salle de bain.", "salle", 92, "bain"},
          {"Il range la salle de classe.", "salle", 92, "classe"},
          // A negation right before «de» still allows the bare object.
          {"Il ne fait pas de sport.", "fait", 81, "sport"},
          {"Il ne boit jamais de vin.", "boit", 81, "vin"},
          {"Il mange de bonnes pommes.", "mange", 81, "pommes"},
      },
      "de_apres_nom", true);
}

// «s'» keeps its object role, so the participle agrees with it.
TEST(AnalyseDeApresNom, AccordDuParticipeApresComplementDuNom) {
  VerifieTrouvees({
      {"Elle s’est inscrit à la salle de sport.",
       {"11-18 inscrit AccordPartPasseAvecEtrePronEtCODAGauche_FemSing → inscrite"}},
      {"Elle s’est inscrite à la salle de sport.", {}},
  });
}

}  // namespace
