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
  });
}

}  // namespace
