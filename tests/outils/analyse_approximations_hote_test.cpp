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

// After «de» the approximated number still quantifies its noun: the whole group is the complement
// or the attribute, without recovery; opening the sentence before a comma, «au moins» modifies the
// clause.
TEST(AnalyseApproximations, NombreApproximeApresDe) {
  const std::vector<CasLien> cas = {
      {"La longueur est d'au moins deux mètres.", "deux", 255, "au moins"},
      {"Une corde d'au moins deux mètres.", "deux", 255, "au moins"},
      {"Elle doit être d'au moins vingt ans.", "vingt", 255, "au moins"},
      {"Il faut au moins deux personnes.", "deux", 255, "au moins"},
      {"Au moins, il est venu.", nullptr, 255, "Au moins"},
      {"Un enfant d'au plus dix ans.", "dix", 255, "au plus"},
      {"Un enfant de presque dix ans.", "dix", 255, "presque"},
      {"Une corde d'à peu près deux mètres.", "deux", 255, "à peu près"},
  };
  VerifieLiens(cas, "analyse_approximations_de", true);
}

}  // namespace
