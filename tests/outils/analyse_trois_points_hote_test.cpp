// verbule analyse --json on the built dictionary: three periods typed inside a
// sentence are the suspension points «…», a pause after which the sentence goes
// on; at its end they still close it.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseTroisPoints, PauseDansLaPhrase) {
  const std::vector<CasLien> cas = {
      {"Il hésite... puis il part.", "hésite", 262, "…"},
      {"Je ne sais pas... peut-être demain.", "pas", 262, "…"},
      // Not read as a full stop followed by two more periods.
      {"Nous irons à la plage... s'il fait beau.", nullptr, 241, "."},
      {"Il faut connaître ces détails... du moins tant que tout fonctionne.", "fonctionne", 102, "tant"},
      // Closing the sentence: no pause is read.
      {"Il est parti...", nullptr, 262, "…"},
  };
  VerifieLiens(cas, "trois_points", true);
}

}  // namespace
