// verbule analyse --json on the built dictionary: an adverb of quantity on the
// number it modifies («environ vingt»), and where that link is refused.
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

}  // namespace
