// The co-occurrence vetoes of complements after their head, on hand-made
// nodes: the kinds a group of category 419 may fill, and the 85 % of a
// category-427 group under a head of group 642.
#include <gtest/gtest.h>

#include "analyse/veto_cooc.h"
#include "fixture_noeuds_test.h"

namespace {

class VetoComplementsApres : public essai::FixtureNoeuds {
 protected:
  VetoComplementsApres() : FixtureNoeuds({"h", "d"}) {}
};

TEST_F(VetoComplementsApres, Noeud419SelonLeGenre) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 419);
  for (std::uint16_t k : {1, 3, 6, 7, 8, 10}) {
    c_.poids = 128;
    EXPECT_TRUE(VetoCoocNoeud419(&c_, h, d, k)) << k;
    EXPECT_EQ(c_.poids, 128) << k;
  }
  for (std::uint16_t k : {0, 2, 4, 5, 9}) EXPECT_FALSE(VetoCoocNoeud419(&c_, h, d, k)) << k;
  // An excluded head takes no real subject of that kind.
  SArbre* exclue = Noeud({.categorie = 151, .position = 0}, 550);
  EXPECT_FALSE(VetoCoocNoeud419(&c_, exclue, d, 8));
  EXPECT_TRUE(VetoCoocNoeud419(&c_, exclue, d, 1));
}

TEST_F(VetoComplementsApres, Noeud427ParGroupeDeLaTete) {
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 427);
  SArbre* tete642 = Noeud({.categorie = 45, .position = 0}, 508);
  c_.poids = 128;
  EXPECT_TRUE(VetoCoocNoeud427(&c_, tete642, d, 1));
  EXPECT_EQ(c_.poids, 108);
  EXPECT_FALSE(VetoCoocNoeud427(&c_, tete642, d, 2));
  EXPECT_FALSE(VetoCoocNoeud427(&c_, Noeud({.categorie = 45, .position = 0}, 45), d, 1));
}

}  // namespace
