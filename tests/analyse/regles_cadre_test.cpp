// The frame of the rule tests: the weight idiom, what a refusing test
// leaves, a weight-0 tree, the order flag, trait propagation.
#include <gtest/gtest.h>

#include <stdexcept>

#include "analyse/analyseur_test_commun.h"
#include "analyse/arbres_test.h"
#include "analyse/regles_cadre.h"

namespace {

using essai::ParseurEssai;
using essai::RegleEssai;

TEST(CadreRegles, PoidsEnPourcentages) {
  ContexteAnalyse c(nullptr, nullptr);
  struct Cas {
    unsigned pourcentage;
    std::uint8_t facteur;
  };
  for (Cas cas : {Cas{85, 108}, {75, 96}, {70, 89}, {60, 76}, {35, 44}, {5, 6}, {92, 117}, {95, 121}}) {
    EXPECT_EQ(FacteurDePourcentage(cas.pourcentage), cas.facteur) << cas.pourcentage;
    c.poids = 128;
    c.MultipliePoids(cas.facteur);
    EXPECT_EQ(c.poids, cas.facteur) << cas.pourcentage;
  }
  // Reductions compound and truncate: 128 × 108 >> 7 = 108, × 96 >> 7 = 81.
  c.poids = 128;
  c.MultipliePoids(108);
  c.MultipliePoids(96);
  EXPECT_EQ(c.poids, 81);
  c.DivisePoidsParDeux();
  EXPECT_EQ(c.poids, 40);
  c.DivisePoidsParQuatre();
  EXPECT_EQ(c.poids, 10);
}

// The rule state each test saw when it started, and what it writes.
struct Vu {
  std::uint8_t poids = 0;
  bool traitsVides = false;
  std::uint32_t indicateurs = 1;
  int appels = 0;
};
Vu vuPremier, vuSecond;

bool EcritPuisRefuse(ContexteAnalyse* c, SArbre*, SArbre*) {
  ++vuPremier.appels;
  c->poids = 10;
  c->AjouteTrait(50);
  c->EnleveTrait(51);
  c->BloqueTrait(52);
  c->indicateurs = 0x20;
  c->fige = 1;
  return false;
}

bool NoteEtAccepte(ContexteAnalyse* c, SArbre*, SArbre*) {
  ++vuSecond.appels;
  vuSecond.poids = c->poids;
  vuSecond.traitsVides = c->traitsAAjouter.EstVide() && c->traitsAEnlever.EstVide() && c->traitsABloquer.EstVide();
  vuSecond.indicateurs = c->indicateurs | c->fige;
  return true;
}

TEST(CadreRegles, UnRefusNeLaisseRien) {
  vuPremier = vuSecond = Vu{};
  ParseurEssai p({"le", "chat"},
                 {RegleEssai(45, 53, 122, false, EcritPuisRefuse), RegleEssai(45, 53, 121, false, NoteEtAccepte)});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  const SArbre* racine = p.Analyse()->DonneArbreRetenu();
  EXPECT_GE(vuPremier.appels, 1);
  EXPECT_GE(vuSecond.appels, 1);
  EXPECT_EQ(vuSecond.poids, 128);
  EXPECT_TRUE(vuSecond.traitsVides);
  EXPECT_EQ(vuSecond.indicateurs, 0u);
  ASSERT_NE(racine, nullptr);
  ASSERT_EQ(racine->nbLiens, 1);
  EXPECT_EQ(racine->liens[0].relation, 121);
  EXPECT_EQ(racine->poids, 128);
  EXPECT_FALSE(racine->ATraitSyntaxique(50));
  EXPECT_EQ(racine->liens[0].indicateurs & 0x21, 0u);
}

bool PoidsNul(ContexteAnalyse* c, SArbre*, SArbre*) {
  c->poids = 0;
  return true;
}

TEST(CadreRegles, PoidsNulConstruitUnArbreInerte) {
  ParseurEssai p({"le", "chat", "dort"}, {RegleEssai(45, 53, 122, false, PoidsNul), RegleEssai(151, 45, 295, false)});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  p.Lecture("dort", 151, 2, 3);
  const AnalyseCandidate* retenue = p.Analyse()->DonneAnalyseRetenue();
  // «le chat» is in the chart with weight 0 ...
  bool leChat = false;
  for (SArbre* arbre : p.analyseur().DonneArbresCommencantA(0))
    if (arbre->DonneFin() == 2 && arbre->nbLiens == 1) leChat = arbre->poids == 0;
  EXPECT_TRUE(leChat);
  // ... but never becomes the subject of «dort»: no complete tree of the rules.
  ASSERT_NE(retenue, nullptr);
  EXPECT_TRUE(retenue->force);
}

TEST(CadreRegles, LeDrapeauDOrdreChoisitLaTete) {
  for (bool teteAGauche : {true, false}) {
    ParseurEssai p({"dort", "!"}, {RegleEssai(151, 180, 147, teteAGauche)});
    p.Lecture(teteAGauche ? "dort" : "!", teteAGauche ? 151 : 180, 0, 1);
    p.Lecture(teteAGauche ? "!" : "dort", teteAGauche ? 180 : 151, 1, 2);
    const SArbre* racine = p.Analyse()->DonneArbreRetenu();
    ASSERT_NE(racine, nullptr);
    EXPECT_EQ(racine->DonneCategorie(), 151);
    ASSERT_EQ(racine->nbLiens, 1);
    EXPECT_EQ(racine->liens[0].indicateurs, teteAGauche ? kLienADroite : kLienAGauche);
  }
}

TEST(CadreRegles, PropageTrait) {
  essai::Arbres a;
  SArbre* n = a.Feuille("chat", 45, 0);
  ContexteAnalyse c(nullptr, nullptr);
  // A trait the node does not contradict is given to the new node.
  EXPECT_TRUE(PropageTrait(&c, 47, n));
  EXPECT_TRUE(c.traitsAAjouter.Bit(47));
  // One that contradicts the node's traits (5 against 6) is refused and not added.
  c.ReinitialiseEtat();
  n->MetsTraitSyntaxique(5, true);
  EXPECT_FALSE(PropageTrait(&c, 6, n));
  EXPECT_TRUE(c.traitsAAjouter.EstVide());
  // Trait 9 needs trait 7 too.
  n->MetsTraitSyntaxique(9, true);
  EXPECT_FALSE(PropageTrait(&c, 9, n));
  n->MetsTraitSyntaxique(7, true);
  EXPECT_TRUE(PropageTrait(&c, 9, n));
  EXPECT_THROW(PropageTrait(&c, 127, n), std::out_of_range);
  EXPECT_THROW(c.AjouteTrait(127), std::out_of_range);
}

}  // namespace
