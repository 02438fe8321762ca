// The exclusive right complements 271, 225 and 94 of a head.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"

namespace {

class ComplementsDroits : public ::testing::Test, protected essai::ArbresDeRegles {};

TEST_F(ComplementsDroits, ExclusiviteEtPoids) {
  SArbre* d = Noeud("lis", 151, 6, 2);
  // No complement yet: accepted unchanged.
  SArbre* seul = Noeud("livre", 45, 0);
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueComplementsDroits(seul, d));
  EXPECT_EQ(c_.poids, 128);
  // A 271 beside a 225 excludes any further complement.
  SArbre* r271 = Noeud("vu", 151, 2, 32);
  SArbre* r225 = Noeud("fait", 151, 4, 32);
  SArbre* deux = arbres_.Noeud(Lecture("livre", 45, 0), {essai::Droite(r271, 271), essai::Droite(r225, 225)});
  EXPECT_FALSE(c_.EvalueComplementsDroits(deux, d));
  // A participial 271 already there: the new complement costs 90 %.
  SArbre* un = arbres_.Noeud(Lecture("livre", 45, 0), {essai::Droite(r271, 271)});
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueComplementsDroits(un, d));
  EXPECT_EQ(c_.poids, 115);
}

}  // namespace
