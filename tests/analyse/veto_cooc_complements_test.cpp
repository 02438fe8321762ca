// The veto tests of complements, clauses and nouns, and of verbal dependents.
#include <gtest/gtest.h>

#include "analyse/veto_cooc_test.h"

namespace {

using VetoComplements = essai::FixtureVeto;

// Under «avoir» (1569) kinds 2 and 4 turn on the dependent's own trait: the bare node is refused,
// the one with trait 11 passes. Kind 6 is refused for the bare node there, yet the same node
// passes under «parle».
TEST_F(VetoComplements, Noeud407ApresAvoirOuEtre) {
  SArbre* avoir = Noeud("a", 151, 0, 1, {}, 1569);
  SArbre* nu = Noeud("x", 407, 1);
  EXPECT_FALSE(Essaie(VetoCoocNoeud407, avoir, nu, 6));
  EXPECT_FALSE(Essaie(VetoCoocNoeud407, avoir, nu, 4));  // no syntactic trait 11 nor 16
  // A second node carries the trait so that «nu» stays bare for the refusal and the «parle» case
  // further down.
  SArbre* marque = Noeud("x", 407, 1);
  marque->MetsTraitSyntaxique(11, true);
  EXPECT_TRUE(Essaie(VetoCoocNoeud407, avoir, marque, 4));
  EXPECT_TRUE(Essaie(VetoCoocNoeud407, avoir, marque, 2));
  EXPECT_FALSE(Essaie(VetoCoocNoeud407, avoir, nu, 2));
  SArbre* parle = Noeud("parle", 151, 0, 1);
  EXPECT_TRUE(Essaie(VetoCoocNoeud407, parle, nu, 6));
  EXPECT_EQ(c_.poids, 38);  // not after a separator, no paired marks
}

// Each kind is tried against a fixed pair, so an answer that changes between two calls comes from
// the kind alone.
TEST_F(VetoComplements, GenresDesComplements) {
  SArbre* h = Noeud("mange", 151, 0, 1);
  EXPECT_FALSE(Essaie(VetoCoocNoeud379Apres, h, Noeud("x", 379, 1), 0));
  EXPECT_TRUE(Essaie(VetoCoocNoeud379Apres, h, Noeud("x", 379, 1), 6));
  for (std::uint16_t k : {0, 1, 6, 9}) EXPECT_TRUE(Essaie(VetoCoocSaufVerbesRepetes, h, Noeud("x", 398, 1), k));
  SArbre* d403 = Noeud("x", 403, 1);
  EXPECT_TRUE(Essaie(VetoCoocNoeud403, h, d403, 4));
  // Read before the next call, which works on the same context.
  EXPECT_EQ(c_.poids, 76);
  EXPECT_FALSE(Essaie(VetoCoocNoeud403, h, d403, 1));
  SArbre* nom = Noeud("chat", 45, 0);
  // The noun stands before the verb here. Mode 1 with kind 0 passes; changing the mode to 16, or
  // the kind to 1, is enough for a refusal.
  EXPECT_TRUE(Essaie(VetoCoocNom45, Noeud("dort", 151, 1, 1), nom, 0));
  EXPECT_FALSE(Essaie(VetoCoocNom45, Noeud("dormir", 151, 1, 16), nom, 0));  // no personal mode
  EXPECT_FALSE(Essaie(VetoCoocNom45, Noeud("dort", 151, 1, 1), nom, 1));
}

// Before its head a verb is only ever an infinitive subject.
TEST_F(VetoComplements, VerbeAvant) {
  SArbre* h = Noeud("plaît", 151, 1, 1);
  SArbre* infinitif = Noeud("lire", 151, 0, 16);
  EXPECT_FALSE(Essaie(VetoCoocVerbeAvant, h, infinitif, 1));
  // Kind 0 as in the accepted case below, but mode 1 instead of 16.
  EXPECT_FALSE(Essaie(VetoCoocVerbeAvant, h, Noeud("lit", 151, 0, 1), 0));
  EXPECT_TRUE(Essaie(VetoCoocVerbeAvant, h, infinitif, 0));
  EXPECT_FALSE(Essaie(VetoCoocVerbeAvant, h, Noeud("faire", 151, 0, 16, {}, 1679), 0));  // bare «faire»
}

TEST_F(VetoComplements, VerbeApres) {
  SArbre* h = Noeud("veut", 151, 0, 1);
  SArbre* infinitif = Noeud("partir", 151, 1, 16);
  EXPECT_TRUE(Essaie(VetoCoocVerbeApres, h, infinitif, 1));
  EXPECT_FALSE(Essaie(VetoCoocVerbeApres, h, infinitif, 3));
  EXPECT_FALSE(Essaie(VetoCoocVerbeApres, h, infinitif, 0));  // no object «que» before the head
  // This changes the shared head in place, so the checks that need category 151 must come before
  // it.
  h->MetsCategorie(550);
  EXPECT_FALSE(Essaie(VetoCoocVerbeApres, h, infinitif, 8));
}

}  // namespace
