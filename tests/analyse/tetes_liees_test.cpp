// The membership of a head in a tree's list of admissible heads, kept for
// the pair under trial: a grown list, another list or head, and the end of
// the pair are asked again; and the entry of a tree made for a coordination.
#include <gtest/gtest.h>

#include "analyse/analyseur_test_commun.h"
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

// A tree completed for a coordination enters the chart with that
// coordination as its only admissible head: as a member (relation 2, head on
// the left) it may join it, and neither another head nor another relation.
// An equal tree already in the chart without a list is used and stays free.
TEST(TetesLiees, MembreCompleteNeRejointQueSaCoordination) {
  essai::ParseurEssai p{{"mange", "et", "ou", "Marie", "Paul"}};
  p.Analyse();
  Analyseur& a = p.analyseur();
  a.PrepareSegment(&p.controle, &p.segment());
  ContexteAnalyse* c = p.contexte();
  Tas* tas = &a.DonneTas();
  auto arbre = [&](Mot* m) { return new (tas) SArbre(c, m, tas); };
  SArbre* et = arbre(p.Lecture("et", 157, 1, 2));
  SArbre* ou = arbre(p.Lecture("ou", 157, 2, 3));
  Mot* marie = p.Lecture("Marie", 68, 3, 4);
  SArbre* membre = arbre(marie);

  ASSERT_EQ(EntreArbreLie(a, membre, et), membre);
  ASSERT_NE(membre->arbresLies, nullptr);
  EXPECT_TRUE(membre->arbresLies->EstMembre(et));
  EXPECT_FALSE(membre->arbresLies->EstMembre(ou));
  const struct {
    SArbre* tete;
    std::uint16_t relation;
    bool essayee;
  } cas[] = {{et, 2, true}, {ou, 2, false}, {et, 81, false}};
  for (const auto& k : cas) {
    Regle regle = essai::RegleEssai(157, 68, k.relation, true);
    std::uint8_t aTest = 0;
    SArbre* interne = nullptr;
    c->ReinitialiseEtat();
    EXPECT_EQ(a.TesteRegle(&regle, k.tete, membre, &aTest, &interne), k.essayee) << k.relation;
  }

  // The same completion made again for «ou»: the chart's equal tree is used
  // and gains «ou» as a second admissible head.
  EXPECT_EQ(EntreArbreLie(a, arbre(marie), ou), membre);
  EXPECT_TRUE(membre->arbresLies->EstMembre(ou));

  // «Paul» was in the chart before any completion: it stays free.
  Mot* paul = p.Lecture("Paul", 68, 4, 5);
  SArbre* libre = arbre(paul);
  ASSERT_TRUE(a.AjouteArbre(libre, MarqueTas::Prends(*tas), true, 0, nullptr, nullptr));
  EXPECT_EQ(EntreArbreLie(a, arbre(paul), et), libre);
  EXPECT_EQ(libre->arbresLies, nullptr);
}
