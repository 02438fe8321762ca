// verbule on the built dictionary: what «à» may introduce (a determiner or an
// article standing alone is no group: «à la» + «fin», «au» + «périphérique»
// are one group), and a bare number as a verb's direct object (a minute
// after «heures» is no object; a few verbs take a bare number at full weight,
// «en» keeps a quantity as the object of any verb).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(IntroducteurAHote, ArbresChoisis) {
  const std::vector<CasArbre> cas = {
      // «trente» was the object of «commence», tied at 128 with this tree.
      {{"Le film commence à vingt heures trente.", "heures", 175, "trente"}, 128, 0},
      {{"Le film commence à vingt heures trente.", nullptr, 81, "trente"}, 128, 0},
      {{"Le train part à huit heures quinze.", "heures", 175, "quinze"}, 128, 0},
      // «à» + the article alone, then the noun elsewhere (same weights).
      {{"Les droits d'accès à un fichier spécial décrivent directement les droits d'accès au périphérique.",
        "périphérique", 245, "à"},
       128,
       0},
      {{"Il est intéressant de noter que contrairement à une copie, le lien dur ne consomme pas d'espace disque "
        "supplémentaire.",
        "copie", 245, "à"},
       108,
       0},
      // The repeated «à la» is one passage (was «à la» as a complement, 108).
      {{"Il est allé à la à la gare.", "allé", 63, "gare"}, 128, 2},
      // Bare numbers as objects (were 108).
      {{"La fonction renvoie 0 en cas de succès.", "renvoie", 81, "0"}, 128, 0},
      {{"Elle a obtenu 15 sur 20.", "obtenu", 81, "15"}, 128, 0},
      // «en» keeps a quantity as the object of any verb (unchanged).
      {{"J'en veux trois.", "veux", 81, "trois"}, 115, 0},
  };
  VerifieArbres(cas, "introducteur_a");
}

}  // namespace
