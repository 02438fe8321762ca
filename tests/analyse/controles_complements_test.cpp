// A dictionary trait's byte value read as a percentage of the weight.
#include <gtest/gtest.h>

#include "analyse/controles_complements.h"

#include "analyse/arbres_test.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

TEST(ValeurDeTrait, FacteurDuPourcentage) {
  const struct {
    unsigned valeur;
    unsigned facteur;
  } cas[] = {{96, 96}, {100, 99}, {64, 64}, {115, 113}, {128, 128}, {255, 254}, {0, 0}};
  for (const auto& c : cas) EXPECT_EQ(FacteurDeValeurDeTrait(c.valeur), c.facteur) << c.valeur;
}

namespace {

class ComplementDeVerbe : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // «Dans ce cas» (a group of category 436) starting at token `debut`, its preposition with the traits.
  SArbre* Groupe(int debut, std::initializer_list<std::uint16_t> traits) {
    SArbre* preposition = Noeud("Dans", 4, debut, 0, traits);
    return arbres_.Noeud(Lecture("cas", 436, debut + 2), {essai::Gauche(preposition, 244)});
  }
};

// A group whose introducer has trait 1260 (without 421) only opens the sentence, at half weight.
// Before a verb without subject a group keeps 90 %, then 60 % at the sentence
// start and 85 % further (90 % more with an introducer of trait 421).
TEST_F(ComplementDeVerbe, IntroducteurDeTrait1260EnTete) {
  const struct {
    int debut;
    std::initializer_list<std::uint16_t> traits;
    bool accepte;
    std::uint8_t poids;
  } cas[] = {{0, {}, true, 68},
             {5, {}, true, 97},
             {0, {1260}, true, 34},
             {5, {1260}, false, 128},
             {5, {1260, 421}, true, 86}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* verbe = Noeud("faut", 151, 9, 1);
    EXPECT_EQ(c_.EvalueComplementDeVerbe(verbe, Groupe(k.debut, k.traits), true), k.accepte) << k.debut;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.debut;
    }
  }
}

// «ici» after a head whose left dependent 292 is a noun group is refused.
TEST_F(ComplementDeVerbe, IciApresUnGroupeNominal) {
  SArbre* ici = Noeud("ici", 403, 3, 0, {}, MotFixeIci);
  SArbre* verbe = Noeud("vient", 151, 2, 1);
  EXPECT_TRUE(c_.EvalueComplementDeVerbe(verbe, ici, true));
  SArbre* avecGroupe = arbres_.Noeud(Lecture("vient", 151, 2, 1), {essai::Gauche(Noeud("chat", 510, 1), 292)});
  EXPECT_FALSE(c_.EvalueComplementDeVerbe(avecGroupe, ici, true));
}

}  // namespace

namespace {

// A complement in «dans»: the head's own trait 2548, else the general trait
// 2560, else no construction (the attachment is refused, not weighed by the
// missing trait's nil value).
TEST_F(ComplementDeVerbe, ConstructionEnDansSelonLesTraitsDeLaTete) {
  const struct {
    std::initializer_list<std::uint16_t> traits;
    bool admis;
    std::uint16_t trait;
  } cas[] = {{{2548}, true, 2548}, {{2560}, true, 2560}, {{2548, 2560}, true, 2548}, {{}, false, 0}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* adjectif = Noeud("abondante", 51, 0, 0, k.traits);
    SArbre* dans = Noeud("dans", 4, 1, 0, {}, MotFixeDans);
    SArbre* groupe = arbres_.Noeud(Lecture("régions", 436, 3), {essai::Gauche(dans, 244)});
    std::uint16_t t = 0;
    EXPECT_EQ(c_.ChoisitTraitConstructionPrepositionnelle(adjectif, groupe, dans, &t, true), k.admis) << k.trait;
    if (k.admis) {
      EXPECT_EQ(t, k.trait);
    }
  }
}

}  // namespace
