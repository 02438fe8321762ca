// The segment that holds the network's predictions for a nested segment.
#include <gtest/gtest.h>

#include "verbule/phrase.h"

namespace {

TEST(SegmentPredictions, PlusProcheAncetreAvecResultats) {
  Segment phrase(0, 10, 0), proposition(2, 8, 0), groupe(3, 5, 0);
  proposition.MetsParent(&phrase);
  groupe.MetsParent(&proposition);
  EXPECT_EQ(groupe.PremierAncetreAvecResultatsMotsManquants(), nullptr);
  AnalyseNeuronale::Jeton j;
  j.decalage = 4;
  j.classe = 1;
  phrase.MetsResultatsMotsManquants({j});
  EXPECT_EQ(groupe.PremierAncetreAvecResultatsMotsManquants(), &phrase);
  proposition.MetsResultatsMotsManquants({});  // an empty list still counts
  EXPECT_EQ(groupe.PremierAncetreAvecResultatsMotsManquants(), &proposition);
  groupe.MetsResultatsMotsManquants({j, j});
  EXPECT_EQ(groupe.PremierAncetreAvecResultatsMotsManquants(), &groupe);
  EXPECT_EQ(groupe.DonneResultatsMotsManquants().size(), 2u);
}

}  // namespace
