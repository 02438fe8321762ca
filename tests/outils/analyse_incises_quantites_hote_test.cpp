// verbule analyse --json on the built dictionary: «pour ne pas dire» set off
// by a comma, the amount of a quantity noun, a day or month with its date
// epithet, and «comme» before the group it compares or the noun it introduces.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseIncisesQuantites, PhrasesReelles) {
  const std::vector<CasLien> cas = {
      // The aside after a comma hangs on what it introduces.
      {"Il a dit cela, pour ne pas dire pire.", "pire", 21, "dire"},
      // The amount's noun takes what is counted.
      {"J'ai acheté trois kilos de pommes.", "kilos", 92, "pommes"},
      {"J'ai acheté trois kilos de pommes.", "kilos", 122, "trois"},
      {"J'ai acheté trois kilos de pommes.", nullptr, 117, "pommes"},  // not the numeral's
      // A day or a month with «dernier», «prochain».
      {"Il est venu lundi dernier.", "lundi", 150, "dernier"},
      {"Il viendra lundi prochain.", "lundi", 150, "prochain"},
      // «comme» introduces a determined group, a bare noun, a pronoun.
      {"Elle chante comme un oiseau.", "oiseau", 244, "comme"},
      {"Il travaille comme professeur.", "professeur", 244, "comme"},
      {"Comme toi, je travaille.", "toi", 244, "Comme"},
      {"Elle chante comme un oiseau.", nullptr, 64, "comme"},
  };
  VerifieLiens(cas, "analyse_incises_quantites", true);
}

}  // namespace
