// verbule analyse --json on the built dictionary: the demonstrative pronoun
// «celui» and its forms «celle», «ceux», «celles» (one word, of the category
// of «celui» and not of «celui-ci») take a «de» group as complement (relation
// 119) or a relative clause (relation 271), and the group they head is the
// subject or the object of the main verb.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseDemonstratifs, ComplementEnDe) {
  const std::vector<CasLien> cas = {
      {"Je prends celui de la table.", "celui", 119, "table"},
      {"Je prends celui de la table.", "prends", 81, "celui"},
      {"Il veut celui de Pierre.", "celui", 119, "Pierre"},
      {"Celle de Pierre est rouge.", "Celle", 119, "Pierre"},
      {"Celle de Pierre est rouge.", "est", 295, "Celle"},
      {"Les voitures de Paul et celles de Marie sont là.", "celles", 119, "Marie"},
      {"Je lis ceux du paquet.", "ceux", 119, "paquet"},
  };
  VerifieLiens(cas, "analyse_demonstratifs", true);
}

TEST(AnalyseDemonstratifs, RelativeApresCeluiEtSesFormes) {
  const std::vector<CasLien> cas = {
      {"Ceux qui connaissent la réponse lèvent la main.", "Ceux", 271, "connaissent"},
      {"Ceux qui connaissent la réponse lèvent la main.", "lèvent", 295, "Ceux"},
      {"Celles qui s'appliquent sont là.", "Celles", 271, "appliquent"},
      {"Celle qui vient est là.", "Celle", 271, "vient"},
      {"Je prends celles que tu veux.", "celles", 271, "veux"},
      {"Je prends celles que tu veux.", "prends", 81, "celles"},
      {"Celui qui vient est là.", "Celui", 271, "vient"},
  };
  VerifieLiens(cas, "analyse_demonstratifs_relatives", true);
}

}  // namespace
