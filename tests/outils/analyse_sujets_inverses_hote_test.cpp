// verbule analyse --json on the built dictionary: a nominal group after a
// verb is its inverted subject only when the persons allow it. After a
// second-person plural imperative that is also an indicative, a singular
// third-person group is the object; after «va» it stays the subject; a
// presentative takes an object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseSujetsInverses, SelonLaPersonneDuVerbe) {
  const std::vector<CasLien> cas = {
      {"Redémarrez le service.", "Redémarrez", 81, "service"},
      {"Redémarrez le service.", nullptr, 295, "service"},
      {"Faites une copie de sauvegarde.", "Faites", 81, "copie"},
      {"Lancez la commande suivante :", "Lancez", 81, "commande"},
      {"Lancez la commande suivante :", nullptr, 295, "commande"},
      {"Où va ton frère ?", "va", 295, "frère"},
      // A presentative has no subject: what follows or precedes it is its object.
      {"Voici le livre.", "Voici", 81, "livre"},
      {"Le voici.", "voici", 81, "Le"},
  };
  VerifieLiens(cas, "analyse_sujets_inverses", true);
}

}  // namespace
