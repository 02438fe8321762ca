// The separator test of the shared predicates, on readings placed in a sentence.
#include "analyse/predicats_ponctuation_limites.h"

#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"

namespace {

using essai::Lectures;
using essai::Lu;

TEST(PredicatsSeparateur, SignesEtPaires) {
  const struct {
    const char* signe;
    std::uint16_t categorie;
    bool separateur;
  } cas[] = {{".", 180, true},  {":", 185, true}, {";", 187, true}, {"–", 188, true}, {",", 184, false},
             {"(", 179, false}, {")", 179, true}, {"]", 177, true}, {"x", 45, false}};
  for (const auto& c : cas) {
    Lectures l({"Il", c.signe, "part"});
    l.Ajoute({.categorie = 45, .position = 2});
    EXPECT_EQ(DonneEstSeparateurMemorise(nullptr, l.Ajoute({.categorie = c.categorie, .position = 1})), c.separateur)
        << c.signe;
  }
}

// A closing quotation mark separates at the end of its segment, or before a separator; the answer
// is kept when the readings after it change.
TEST(PredicatsSeparateur, GuillemetFermant) {
  Lectures fin({"mot", "»"});
  EXPECT_TRUE(DonneEstSeparateurMemorise(nullptr, fin.Ajoute({.categorie = 176, .position = 1})));
  Lectures point({"mot", "»", "»", "."});
  point.Ajoute({.categorie = 176, .position = 2});
  point.Ajoute({.categorie = 180, .position = 3});
  EXPECT_TRUE(DonneEstSeparateurMemorise(nullptr, point.Ajoute({.categorie = 176, .position = 1})));
  Lectures milieu({"mot", "»", "dit", "."});
  Mot* guillemet = milieu.Ajoute({.categorie = 176, .position = 1});
  Mot* verbe = milieu.Ajoute({.categorie = 151, .position = 2});
  EXPECT_FALSE(DonneEstSeparateurMemorise(nullptr, guillemet));
  verbe->MetsCategorie(180);
  EXPECT_FALSE(DonneEstSeparateurMemorise(nullptr, guillemet));
  Lectures ouvrant({"«", "dit"});
  EXPECT_FALSE(DonneEstSeparateurMemorise(nullptr, ouvrant.Ajoute({.categorie = 176, .position = 0})));
}

}  // namespace
