// The veto test of a bare «de» group (category 404) as a co-occurrence.
#include <gtest/gtest.h>

#include "analyse/veto_cooc_test.h"

namespace {

using VetoGroupesDe = essai::FixtureVeto;

// As an object or real subject the group needs a negation of its head: one
// already there, or trait 90 set on the new node for a later one to meet
// («ne … pas de pain»); an attribute needs trait 92. The link is marked 0x2000.
TEST_F(VetoGroupesDe, ObjetSousNegation) {
  SArbre* mange = Noeud("mange", 151, 1, 1);
  SArbre* pain = Noeud("pain", 404, 2);
  SArbre* nie = arbres_.Noeud(Lecture("mange", 151, 1, 1), {essai::Gauche(Noeud("ne", 20, 0), 19)});
  struct Cas {
    SArbre* tete;
    std::uint16_t genre;
    unsigned trait;  // the trait set for a later negation, 0 none
  };
  for (const Cas& e : {Cas{mange, 1, 90}, Cas{mange, 8, 90}, Cas{mange, 2, 92}, Cas{nie, 1, 0}, Cas{nie, 2, 0}}) {
    EXPECT_TRUE(Essaie(VetoCoocNoeud404, e.tete, pain, e.genre)) << e.genre;
    EXPECT_EQ(c_.indicateurs & 0x2000, 0x2000u) << e.genre;
    for (unsigned t : {90u, 92u}) EXPECT_EQ(c_.traitsAAjouter.Bit(t), t == e.trait) << e.genre << " " << t;
  }
  for (std::uint16_t k : {3, 5, 7}) EXPECT_FALSE(Essaie(VetoCoocNoeud404, nie, pain, k)) << k;
  // Other kinds and a past participle head are not asked for a negation.
  EXPECT_TRUE(Essaie(VetoCoocNoeud404, mange, pain, 6));
  EXPECT_TRUE(Essaie(VetoCoocNoeud404, Noeud("mangé", 208, 1), pain, 1));
  EXPECT_EQ(c_.indicateurs & 0x2000, 0u);
}

// «parler» never takes one as its object, negated or not.
TEST_F(VetoGroupesDe, ParlerSansObjet) {
  SArbre* parle = arbres_.Noeud(Lecture("parle", 151, 1, 1, {}, 1749), {essai::Gauche(Noeud("ne", 20, 0), 19)});
  SArbre* affaires = Noeud("affaires", 404, 2);
  EXPECT_FALSE(Essaie(VetoCoocNoeud404, parle, affaires, 1));
  EXPECT_TRUE(Essaie(VetoCoocNoeud404, parle, affaires, 2));
}

}  // namespace
