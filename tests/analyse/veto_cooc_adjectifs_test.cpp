// The veto tests of adjectival groups and the attribute classes.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/veto_cooc.h"

namespace {

class VetoAdjectifs : public ::testing::Test, protected essai::ArbresDeRegles {};

TEST_F(VetoAdjectifs, GenresDesGroupesAdjectivaux) {
  SArbre* h = Noeud("semble", 151, 1, 1);
  SArbre* d = Noeud("content", 51, 0);
  for (std::uint16_t k : {0, 1, 6, 8, 9}) {
    c_.ReinitialiseEtat();
    EXPECT_FALSE(VetoCoocGroupeAdjectivalAvant(&c_, h, d, k)) << k;
  }
  // «pire» as direct object only after a head with trait 3527.
  SArbre* apres = Noeud("est", 151, 0, 1);
  SArbre* pire = Noeud("pire", 51, 1, 0, {}, 181);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(VetoCoocGroupeAdjectivalApres(&c_, apres, pire, 1));
  EXPECT_TRUE(VetoCoocGroupeAdjectivalApres(&c_, Noeud("fait", 151, 0, 1, {3527}), pire, 1));
  EXPECT_FALSE(VetoCoocGroupeAdjectivalApres(&c_, apres, Noeud("grand", 51, 1), 8));
  EXPECT_FALSE(VetoCoocGroupeAdjectivalApres(&c_, apres, Noeud("grand", 51, 1), 6));
}

TEST_F(VetoAdjectifs, ClassesDAttribut) {
  SArbre* h2509 = Noeud("reste", 151, 0, 1, {2509});
  SArbre* h2511 = Noeud("rend", 151, 0, 1, {2511});
  EXPECT_FALSE(c_.VerifieAdjectifAttribut(h2509, Noeud("x", 51, 1, 0, {980}), false));  // trait 980 first
  SArbre* a985 = Noeud("x", 51, 1, 0, {985});
  EXPECT_TRUE(c_.VerifieAdjectifAttribut(h2509, a985, false));
  EXPECT_FALSE(c_.VerifieAdjectifAttribut(h2511, a985, false));
  EXPECT_TRUE(c_.VerifieAdjectifAttribut(h2511, a985, true));
  EXPECT_TRUE(c_.VerifieAdjectifAttribut(h2509, Noeud("beau", 51, 1), true));  // no class: any verb
  // «possible» that begins with its word, before a right dependent 286 of the head.
  SArbre* possible = Noeud("possible", 51, 1, 0, {}, 187);
  EXPECT_TRUE(c_.VerifieAdjectifAttribut(h2509, possible, true));
  SArbre* avec286 = arbres_.Noeud(Lecture("est", 151, 0, 1), {essai::Droite(Noeud("que", 286, 2), 57)});
  EXPECT_FALSE(c_.VerifieAdjectifAttribut(avec286, possible, true));
}

}  // namespace
