// The shared checks of subjects, objects, attributes and complements of the
// veto tests.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"

namespace {

class VetoSujetsObjets : public ::testing::Test, protected essai::ArbresDeRegles {};

TEST_F(VetoSujetsObjets, ObjetDirectExcluParAttributDeLObjet) {
  SArbre* objet = Noeud("livre", 45, 2);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.ExclutObjetDirectCooc(Noeud("trouve", 151, 0, 1), objet));  // no attribute of the object
  EXPECT_EQ(c_.poids, 128);
  SArbre* attribut = Noeud("beau", 51, 1);
  SArbre* avoir = arbres_.Noeud(Lecture("a", 151, 0, 1, {}, 1569), {essai::Droite(attribut, 51)});
  EXPECT_TRUE(c_.ExclutObjetDirectCooc(avoir, objet));
  // Another verb: not excluded, but an attribute before the object costs half.
  SArbre* trouve = arbres_.Noeud(Lecture("trouve", 151, 0, 1), {essai::Droite(attribut, 51)});
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.ExclutObjetDirectCooc(trouve, objet));
  EXPECT_EQ(c_.poids, 64);
}

TEST_F(VetoSujetsObjets, ConvenirAvecEtre) {
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieConvenirAvecEtre(Noeud("plaît", 151, 0, 1)));
  EXPECT_EQ(c_.poids, 128);
  SArbre* est = Noeud("est", 206, 0, 1, {}, 1671);
  SArbre* convenu = arbres_.Noeud(Lecture("convenu", 205, 1, 0, {}, 1615), {essai::Gauche(est, 52)});
  EXPECT_TRUE(c_.VerifieConvenirAvecEtre(convenu));  // no subject, auxiliary not third singular
  EXPECT_EQ(c_.poids, 96);
}

TEST_F(VetoSujetsObjets, ComplementsPartages) {
  SArbre* h = Noeud("mange", 151, 0, 1);
  SArbre* d = Noeud("pomme", 45, 1);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.ExclutComplementCooc(h, d, 1));
  h->MetsCategorie(550);
  EXPECT_TRUE(c_.ExclutComplementCooc(h, d, 2));
  EXPECT_FALSE(c_.ExclutComplementCooc(h, d, 6));
  SArbre* etre = Noeud("est", 151, 0, 1, {}, 1671);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieEtreOuPassifCooc(etre, d, 2));  // no right dependent but relation 26
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(VetoSujetsObjets, PredicatsDeLecture) {
  // «pour», a comma, or adverbs in a row before one of them.
  EXPECT_TRUE(EstVirguleOuPourOuA(Lecture(",", 184, 0)));
  EXPECT_FALSE(EstVirguleOuPourOuA(Lecture("chat", 45, 0)));
  EXPECT_TRUE(EstCategorieRelativeOuSubordonnant(Lecture("que", 126, 0)));
  EXPECT_FALSE(EstCategorieRelativeOuSubordonnant(Lecture("le", 53, 0)));
}

}  // namespace
