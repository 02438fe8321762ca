// The co-occurrence rule tests on hand-made trees: the order of the clitics
// before the verb, «c'est», a year after the verb, coordinated adjectives.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/regles_tests.h"
#include "analyse/table_regles.h"
#include "analyse/coordonnant.h"
#include "constantes/table_mots_fixes.h"

namespace {

class RegleCooc : public ::testing::Test, protected essai::ArbresDeRegles {};

// A clitic attaches to a verb whose left dependants are the clitics that
// follow it: me/te/se/nous/vous < le/la/les < lui/leur < y < en.
TEST_F(RegleCooc, OrdreDesClitiquesAvantLeVerbe) {
  struct Cas {
    const char* exemple;
    FonctionRegle regle;
    std::uint16_t categorieClitique;
    std::uint16_t categorieDejaLa;  // 0: the verb has no left dependant yet
    bool admis;
  };
  const Cas cas[] = {
      {"le donne", RegleCoocAvantPronomLe, 148, 0, true},
      {"le lui donne", RegleCoocAvantPronomLe, 148, 149, true},
      {"l'y met", RegleCoocAvantPronomLe, 148, 150, true},
      {"il le donne: le sujet est déjà là", RegleCoocAvantPronomLe, 148, 113, false},
      {"lui le donne", RegleCoocAvantPronomLui, 149, 148, false},
      {"lui en donne", RegleCoocAvantPronomLui, 149, 146, true},
      {"y en a", RegleCoocAvantPronomY, 150, 146, true},
      {"y le met", RegleCoocAvantPronomY, 150, 148, false},
      {"en donne", RegleCoocAvantPronomEn, 146, 0, true},
      {"en y a", RegleCoocAvantPronomEn, 146, 150, false},
  };
  for (const Cas& k : cas) {
    SArbre* clitique = Noeud("pr", k.categorieClitique, 0);
    SArbre* verbe = k.categorieDejaLa ? arbres_.Noeud(Lecture("donne", 151, 2, 1),
                                                      {essai::Gauche(Noeud("x", k.categorieDejaLa, 1), 64)})
                                      : Noeud("donne", 151, 1, 1);
    c_.ReinitialiseEtat();
    EXPECT_EQ(k.regle(&c_, verbe, clitique), k.admis) << k.exemple;
  }
}

TEST_F(RegleCooc, CeSujetDEtre) {
  SArbre* ce = Noeud("c'", 122, 0);
  SArbre* est = Noeud("est", 151, 1, 1, {}, MotFixeEtreV);
  EXPECT_TRUE(RegleCoocAvantPronomCe(&c_, est, ce));
  // A verb that already stands reflexive takes no «ce».
  est->MetsTraitSyntaxique(2, true);
  EXPECT_FALSE(RegleCoocAvantPronomCe(&c_, est, ce));
  // Another verb needs «être» as its auxiliary.
  EXPECT_FALSE(RegleCoocAvantPronomCe(&c_, Noeud("mange", 151, 1, 1), ce));
}

TEST_F(RegleCooc, AnneeApresLeVerbe) {
  // A leaf year of four digits after a verb with trait 2037.
  SArbre* naitre = Noeud("naître", 151, 0, 16, {2037});
  EXPECT_TRUE(RegleCoocApresCategorie386(&c_, naitre, Noeud("1999", 100, 1)));
  EXPECT_FALSE(RegleCoocApresCategorie386(&c_, naitre, Noeud("199", 100, 1)));
  EXPECT_FALSE(RegleCoocApresCategorie386(&c_, Noeud("manger", 151, 0, 16), Noeud("1999", 100, 1)));
  // Before the verb's word.
  EXPECT_FALSE(RegleCoocApresCategorie386(&c_, Noeud("naître", 151, 1, 16, {2037}), Noeud("1999", 100, 0)));
}

// «reste calme et X» under the adjective rule: coordinated adjectives with a
// member of category 390 cost 70 / 128, unless that group opens the
// coordination («est aux anges et content»); «aller» is never the adjective.
TEST(RegleCoocAdjectifs, AdjectifsCoordonnesApresLeVerbe) {
  essai::PhraseDeRegles p({"reste", "calme", "et", "serein"});
  SArbre* reste = p.Feuille({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .personnes = 4});
  const auto coordination = [&](std::uint16_t premier, std::uint16_t second) {
    SArbre* et = p.Attache(p.Noeud(premier, 1), p.Noeud(157, 2), 3);
    return p.Attache(et, p.Noeud(second, 3), 2, 354);
  };
  struct Cas {
    const char* exemple;
    std::uint16_t premier, second;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"calme et serein", 51, 51, 128},
      {"calme et aux aguets", 51, 390, 70},
      {"aux aguets et calme", 390, 51, 128},
  };
  for (const Cas& k : cas) {
    SArbre* d = coordination(k.premier, k.second);
    ASSERT_TRUE(d->EstCoordination()) << k.exemple;
    p.Prepare(646, reste);
    EXPECT_TRUE(RegleCoocApresCategorie631(&p.contexte, reste, d)) << k.exemple;
    EXPECT_EQ(p.contexte.poids, k.poids) << k.exemple;
  }
  p.Prepare(646, reste);
  EXPECT_FALSE(RegleCoocApresCategorie631(&p.contexte, reste, p.Noeud(208, 1, {}, MotFixeAller)));
}

}  // namespace
