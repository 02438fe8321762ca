// verbule analyse --json on the built dictionary: the demonstrative pronoun
// «celui» and its forms take a «de» group as complement (relation 119), and
// the group they head is the subject or the object of the main verb.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseDemonstratifs, ComplementEnDe) {
  const std::vector<CasLien> cas = {
      {"Je prends celui de la table.", "celui", 119, "table"},
      {"Je prends celui de la table.", "prends", 81, "celui"},
      {"Il veut celui de Pierre.", "celui", 119, "Pierre"},
  };
  VerifieLiens(cas, "analyse_demonstratifs", true);
}

}  // namespace
