// verbule corrige on the built dictionary: homophones and lexical confusions.
// A lower-case proper noun gets its capital, not a word it sounds like; «qu'»
// glued to a form of «aliter» is «qualité» mistyped; «ses» after «il», «on»
// before a participle that is also a plural noun is «s'est»; a participle
// made a noun after a clitic is the infinitive; a noun apposed to a noun
// parses when it also reads as a determiner or an infinitive that its verb
// follows. The same words used right keep their reading.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(HomophonesLexicaux, LesConfusionsRecoiventLeMotAttendu) {
  VerifieTrouvees({
      {"Il habite près de lyon.", {"18-22 lyon Casse_MajusSurNP → Lyon"}},
      {"Il travaille à toulouse.", {"15-23 toulouse Casse_MajusSurNP → Toulouse"}},
      {"La qualitée du service.", {"3-11 qualitée Ortho_General → qualité"}},
      {"On ses vus hier.", {"3-6 ses Conf_Ses_S_Est → s’est"}},
      {"Il ses trompé.", {"3-6 ses Conf_Ses_S_Est → s’est"}},
      {"Il passe les cherchés à l'école.", {"13-21 cherchés Conjug_Infinitif_PasPP_1erGroupe → chercher"}},
      // An infinitive without a verb after it is still the mistyped verb.
      {"Mon frère aller à l'école.", {"10-15 aller Conjug_PasInfinitif → va"}},
  });
}

TEST(HomophonesLexicaux, LesEmploisCorrectsGardentLeurLecture) {
  VerifieTrouvees({
      {"Le niveau son est trop élevé.", {}},
      {"Son niveau est trop élevé.", {}},
      {"Son petit frère est là.", {}},
      {"La pause déjeuner est finie.", {}},
      {"La pause déjeuner a duré une heure.", {}},
      {"Il habite près de Lyon.", {}},
      {"La qualité du service est excellente.", {}},
      {"On s'est vus la semaine dernière.", {}},
      {"Selon elle ses écrits sont beaux.", {}},
      {"Elle passe les chercher à l'école tous les soirs.", {}},
      {"Il soigne les blessés.", {}},
  });
}

}  // namespace
