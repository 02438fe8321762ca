// The numeral a noun cannot take after it.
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

// A capitalised apposed noun: accepted at once after a capitalised head
// when hyphenated and glued to it; never for a lower-case word, a word of
// trait 345 or a hyphenated one elsewhere.
TEST(AppositionDeNomPropre, Majuscules) {
  using essai::Lu;
  struct Cas {
    const char* nom;
    const char* tete;
    const char* appose;
    std::vector<std::uint16_t> traits;
    std::uint32_t morpho;
    bool accepte;
  };
  const Cas cas[] = {
      {"deux capitales jointes par un trait d'union", "Saint", "Jean", {}, 1u << 4, true},
      {"même jonction, trait 345", "Saint", "Jean", {345}, 1u << 4, false},
      {"apposé en minuscule", "mode", "expert", {}, 0, false},
      {"trait d'union après une tête en minuscule", "mode", "Expert", {}, 1u << 4, false},
  };
  for (const Cas& k : cas) {
    essai::PhraseDeRegles p({k.tete, k.appose, "."});
    SArbre* tete = p.Feuille({.categorie = 45, .texte = k.tete});
    SArbre* x = p.Feuille({.categorie = 68, .position = 1, .traits = k.traits, .morpho = k.morpho, .texte = k.appose});
    EXPECT_EQ(EstAppositionDeNomPropre(&p.contexte, tete, x), k.accepte) << k.nom;
  }
}

}  // namespace
