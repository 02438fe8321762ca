// The co-occurrence vetoes of complements after their head, on hand-made
// nodes: the kinds a group of category 419 may fill, the 85 % of a
// category-427 group under a head of group 642, category 345, the
// participial group 468, the infinitive groups 423/424 and the
// prepositional groups.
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

// Category 345 fills kind 4 only, at full weight under a head other than «avoir».
TEST_F(VetoComplementsApres, Noeud345SeulementGenre4) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 345);
  c_.poids = 128;
  EXPECT_TRUE(VetoCoocNoeud345(&c_, h, d, 4));
  EXPECT_EQ(c_.poids, 128);
  for (std::uint16_t k : {0, 1, 2, 6}) EXPECT_FALSE(VetoCoocNoeud345(&c_, h, d, k)) << k;
}

// A participial group after its head: the kinds it may fill, and no object
// of a proposed «avoir».
TEST_F(VetoComplementsApres, Noeud468Apres) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 208, .position = 1, .modes = 2}, 468);
  for (std::uint16_t k : {1, 2, 3, 6, 8}) EXPECT_TRUE(VetoCoocNoeud468Apres(&c_, h, d, k)) << k;
  for (std::uint16_t k : {0, 5, 7, 9}) EXPECT_FALSE(VetoCoocNoeud468Apres(&c_, h, d, k)) << k;
  SArbre* avoir = Noeud({.categorie = 151, .position = 0, .fixe = MotFixeAvoir, .origine = 3}, 151);
  EXPECT_FALSE(VetoCoocNoeud468Apres(&c_, avoir, d, 1));
}

// An infinitive group after its head: kinds 1, 3, 6, 8 and the attribute of
// the object (7) at once, no kind 5; as an attribute (2) not in category 424.
TEST_F(VetoComplementsApres, Noeud423SelonLeGenre) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 151, .position = 1, .modes = 16}, 423);
  for (std::uint16_t k : {1, 2, 3, 6, 7, 8}) EXPECT_TRUE(VetoCoocNoeud423(&c_, h, d, k)) << k;
  for (std::uint16_t k : {0, 5, 9}) EXPECT_FALSE(VetoCoocNoeud423(&c_, h, d, k)) << k;
  EXPECT_FALSE(VetoCoocNoeud423(&c_, h, Noeud({.categorie = 151, .position = 1, .modes = 16}, 424), 2));
}

// A prepositional group after its head: an object only with syntactic
// trait 11, a complement of kinds 3, 6 and 14, none of 396 under «être» but
// the adverbial one.
TEST_F(VetoComplementsApres, Groupe633Apres) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 436);
  for (std::uint16_t k : {3, 6, 14}) EXPECT_TRUE(VetoCoocGroupe633Apres(&c_, h, d, k)) << k;
  for (std::uint16_t k : {0, 1, 2, 5, 8}) EXPECT_FALSE(VetoCoocGroupe633Apres(&c_, h, d, k)) << k;
  d->MetsTraitSyntaxique(11, true);
  EXPECT_TRUE(VetoCoocGroupe633Apres(&c_, h, d, 1));
  SArbre* etre = Noeud({.categorie = 151, .position = 0, .fixe = MotFixeEtreV, .modes = 1}, 151);
  SArbre* g396 = Noeud({.categorie = 45, .position = 1}, 396);
  EXPECT_FALSE(VetoCoocGroupe633Apres(&c_, etre, g396, 3));
  EXPECT_TRUE(VetoCoocGroupe633Apres(&c_, etre, g396, 6));
}

}  // namespace
