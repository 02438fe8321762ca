// verbule analyse --json on the built dictionary: «celui», «celle», «ceux»,
// «celles» take a relative clause under relation 271 and the group they head
// is the subject or object of the main verb; a «ce»-less demonstrative read
// with the category of «celui-ci» would leave the clause without a head.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseRelativesDemonstratifs, RelativeApresCeluiEtSesFormes) {
  const std::vector<CasLien> cas = {
      {"Ceux qui connaissent la règle viennent.", "Ceux", 271, "connaissent"},
      {"Ceux qui connaissent la règle viennent.", "viennent", 295, "Ceux"},
      {"Celles qui s'appliquent sont là.", "Celles", 271, "appliquent"},
      {"Celle qui vient est là.", "Celle", 271, "vient"},
      {"Je prends celles que tu veux.", "celles", 271, "veux"},
      {"Je prends celles que tu veux.", "prends", 81, "celles"},
      {"Celui qui vient est là.", "Celui", 271, "vient"},
  };
  VerifieLiens(cas, "analyse_relatives_demonstratifs", true);
}

}  // namespace
