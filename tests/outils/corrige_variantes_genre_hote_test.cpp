// verbule corrige on the built dictionary: nouns of both genders, whose other
// gender the look-up pass proposes, raise nothing in correct sentences
// (typographic apostrophes: the host quotes the text).
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeVariantesGenre, PhrasesCorrectes) {
  VerifieTrouvees({
      {"C’est une actrice connue.", {}},
      {"Il est acteur.", {}},
      {"La boulangère ouvre à sept heures.", {}},
      {"Mon amie est venue hier.", {}},
      {"Les chanteuses ont chanté toute la soirée.", {}},
      // A name and a common noun that differ by their capital only.
      {"Le Canada compte quarante millions d’habitants.", {}},
  });
}

// An adjective of the other gender that also reads as a noun stays the
// noun's epithet, so that its agreement is checked.
TEST(CorrigeVariantesGenre, EpitheteAnteposeeDeLAutreGenre) {
  VerifieTrouvees({
      {"Ils ont fait bonne voyage.", {"13-18 bonne AccordAdjEtNom_Masculin → bon"}},
      {"Vends vélo enfant, bonne état.", {"19-24 bonne AccordAdjEtNom_Masculin → bon"}},
  });
}

}  // namespace
