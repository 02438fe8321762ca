// The numeral a noun cannot take and the numeral apposition admitted.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_numeraux_exclus.h"

namespace {

using essai::Droite;
using essai::Gauche;

class AppositionsNumerales : public ::testing::Test, protected essai::ArbresDeRegles {};

// The flag keeps «un» out and lets it in without; a right dependant 147
// blocks only without the flag; a quantifier or comparative before the
// numeral always does.
TEST_F(AppositionsNumerales, NumeralExclu) {
  SArbre* page = Noeud("page", 45, 0);
  SArbre* un = Noeud("un", 71, 1, 0, {}, 1385);
  EXPECT_TRUE(EstComplementNumeralExclu(&c_, un, page, true));
  EXPECT_FALSE(EstComplementNumeralExclu(&c_, un, page, false));
  SArbre* douze = Noeud("12", 69, 1);
  EXPECT_FALSE(EstComplementNumeralExclu(&c_, douze, page, true));
  EXPECT_FALSE(EstComplementNumeralExclu(&c_, douze, page, false));
  SArbre* suivi = arbres_.Noeud(Lecture("12", 69, 1), {Droite(Noeud("x", 45, 2), 147)});
  EXPECT_FALSE(EstComplementNumeralExclu(&c_, suivi, page, true));
  EXPECT_TRUE(EstComplementNumeralExclu(&c_, suivi, page, false));
  for (std::uint16_t r : {283, 194, 255}) {
    SArbre* d = arbres_.Noeud(Lecture("12", 69, 2), {Gauche(Noeud("x", 35, 1), r)});
    EXPECT_TRUE(EstComplementNumeralExclu(&c_, d, page, true)) << r;
  }
}

// A determined apposition needs trait 1137 on it or 3957 on the head (a bare
// determiner, or a cardinal one with a 135 dependant); «an» takes a «mois»
// with a number.
TEST_F(AppositionsNumerales, AppositionDeterminee) {
  SArbre* chambre = Noeud("chambre", 45, 0);
  auto groupe = [&](std::initializer_list<std::uint16_t> traits, std::uint16_t categorieDet) {
    return arbres_.Noeud(Lecture("étage", 45, 2, 0, traits), {Gauche(Noeud("le", categorieDet, 1), 122)});
  };
  EXPECT_TRUE(EstAppositionNumeraleAdmise(&c_, chambre, groupe({1137}, 53)));
  EXPECT_FALSE(EstAppositionNumeraleAdmise(&c_, chambre, groupe({}, 53)));
  EXPECT_TRUE(EstAppositionNumeraleAdmise(&c_, Noeud("chambre", 45, 0, 0, {3957}), groupe({}, 53)));
  SArbre* avecIncise = arbres_.Noeud(Lecture("étages", 45, 3, 0, {1137}),
                                     {Gauche(Noeud("2", 69, 1), 122), Gauche(Noeud("x", 35, 2), 135)});
  EXPECT_TRUE(EstAppositionNumeraleAdmise(&c_, chambre, avecIncise));
  SArbre* mois = arbres_.Noeud(Lecture("mois", 45, 2, 0, {}, 1102), {Gauche(Noeud("six", 71, 1), 122)});
  EXPECT_TRUE(EstAppositionNumeraleAdmise(&c_, Noeud("an", 45, 0, 0, {}, 744), mois));
  EXPECT_FALSE(EstAppositionNumeraleAdmise(&c_, chambre, mois));
}

}  // namespace
