// The membership of a head in a tree's list of admissible heads, kept for
// the pair under trial: a grown list, another list or head, and the end of
// the pair are asked again.
#include <gtest/gtest.h>

#include "analyse/tetes_liees.h"
#include "arbres_test.h"

TEST(TetesLiees, RepondCommeLaListeQuandElleGranditOuQuandLaPaireFinit) {
  essai::Arbres a;
  SArbre* x = a.Noeud(a.Lecture("et", 157, 1));
  SArbre* y = a.Noeud(a.Lecture("ou", 157, 2));
  Liste<SArbre> liste, autre;
  liste.Ajoute(x);
  autre.Ajoute(y);
  EXPECT_TRUE(EstTeteLiee(liste, x));
  EXPECT_FALSE(EstTeteLiee(liste, y));
  {
    const PaireTetesLiees paire;
    EXPECT_FALSE(EstTeteLiee(liste, y));
    liste.Ajoute(y);  // a distribution adds a head during the pair
    EXPECT_TRUE(EstTeteLiee(liste, y));
    EXPECT_FALSE(EstTeteLiee(autre, x));
    EXPECT_TRUE(EstTeteLiee(liste, x));
    {
      const PaireTetesLiees interne;
      EXPECT_TRUE(EstTeteLiee(autre, y));
    }
    EXPECT_TRUE(EstTeteLiee(liste, x));
  }
  // Outside a pair nothing is kept: a list emptied and refilled at the same
  // place and length answers for its new content.
  EXPECT_TRUE(EstTeteLiee(liste, x));
  liste.Vide();
  liste.Ajoute(y);
  liste.Ajoute(y);
  EXPECT_FALSE(EstTeteLiee(liste, x));
}
