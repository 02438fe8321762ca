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

// After an imperative and its dots, a clause whose subject stands before its
// verb goes on the sentence; one whose subject follows its verb is an incise.
TEST(AnalyseTroisPoints, PropositionApresImperatif) {
  const std::vector<CasLien> cas = {
      {"Attends… je crois que j'ai oublié mes clés.", "Attends", 231, "crois"},
      {"Attends... je crois que j'ai oublié mes clés.", "Attends", 231, "crois"},
      {"Viens… il arrive.", "Viens", 231, "arrive"},
      {"Attendez… nous arrivons.", "Attendez", 231, "arrivons"},
      {"Regarde… elle est partie.", "Regarde", 231, "partie"},
      {"Je ne sais pas… dit-il.", "sais", 180, "dit"},
  };
  VerifieLiens(cas, "trois_points_imperatif", true);
}

}  // namespace
