// verbule analyse --json on the built dictionary: an adverb of quantity on the
// number it modifies («environ vingt», «au moins deux»), and where that link
// is refused.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseApproximations, PhrasesReelles) {
  const std::vector<CasLien> cas = {
      // «environ» modifies the number right after it.
      {"Nous étions environ vingt.", "vingt", 255, "environ"},
      // Not a number after it: no such link.
      {"Il habite environ là.", nullptr, 255, "environ"},
  };
  VerifieLiens(cas, "analyse_approximations");
}

// «au moins» is an adverb of quantity too: on the number of a «de» group
// after «être» or a noun, the whole parses; opening the sentence before a
// comma it modifies the clause.
TEST(AnalyseApproximations, AuMoinsDevantUnNombre) {
  const std::vector<CasLien> cas = {
      {"La longueur est d'au moins deux mètres.", "deux", 255, "au moins"},
      {"Une corde d'au moins deux mètres.", "deux", 255, "au moins"},
      {"Elle doit être d'au moins vingt ans.", "vingt", 255, "au moins"},
      {"Il faut au moins deux personnes.", "deux", 255, "au moins"},
      {"Au moins, il est venu.", nullptr, 255, "Au moins"},
  };
  VerifieLiens(cas, "analyse_au_moins", true);
}

}  // namespace
