// The numeral a noun cannot take after it.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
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

}  // namespace
