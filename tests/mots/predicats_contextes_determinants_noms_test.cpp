// Context word tests around determiners and proper nouns: categories tested
// alone, and the neighbour searches (a determiner after the word, a masculine
// determiner before it).
#include <gtest/gtest.h>

#include <vector>

#include "lectures_essai.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "table_predicats_essai.h"

namespace {

using essai::Lectures;
using essai::VerifieSeul;

TEST(ContextesDeterminantsNoms, MotSeul) {
  VerifieSeul({
      {P(EstCategLocutionPrepositiveOuConjonctive), {.categorie = 14}, true},
      {P(EstCategLocutionPrepositiveOuConjonctive), {.categorie = 10}, true},
      {P(EstCategLocutionPrepositiveOuConjonctive), {.categorie = 11}, false},
      {P(EstNiDeterminantNiConjonctionNiPlus), {.categorie = 53}, false},
      {P(EstNiDeterminantNiConjonctionNiPlus), {.categorie = 35, .texte = "plus"}, false},
      {P(EstNiDeterminantNiConjonctionNiPlus), {.categorie = 35, .texte = "moins"}, true},
      {P(EstMotInfoFlexion1783OuTraits1183), {.categorie = 45, .traits = {4202}}, true},
      {P(EstMotInfoFlexion1783OuTraits1183), {.categorie = 45, .traits = {1183}}, true},
      {P(EstMotInfoFlexion1783OuTraits1183), {.categorie = 45}, false},
      {P(EstMotInfoFlexion1783OuTraits1183), {.categorie = 68, .infos = {1692}}, true},
  });
}

// «même» is a determiner's forerunner only when a determiner follows it; the
// masculine determiner is searched before the word.
TEST(ContextesDeterminantsNoms, Voisins) {
  Lectures l({"a", "b", "c"});
  Mot* meme = l.Ajoute({.categorie = 34, .position = 0});
  Mot* mot = l.Ajoute({.categorie = 45, .position = 1});
  Mot* dernier = l.Ajoute({.categorie = 45, .position = 2});
  EXPECT_FALSE(EstDeterminantOuAdjectifAvantDeterminant(meme));
  EXPECT_FALSE(EstApresDeterminantMasculin(mot));
  l.Ajoute({.categorie = 53, .position = 1, .genre = 1});
  EXPECT_TRUE(EstDeterminantOuAdjectifAvantDeterminant(meme));
  EXPECT_TRUE(EstApresDeterminantMasculin(dernier));
}

// «le» before a noun of class 1645, past a determiner of trait 1072; any
// other determiner between stops it.
TEST(ContextesDeterminantsNoms, MasculinSingulierAvantNom1645) {
  struct Cas {
    const char* quoi;
    std::vector<std::uint16_t> traitsDeterminant;  // empty: no determiner between
    bool nomDeClasse, attendu;
  };
  const Cas cas[] = {
      {"déterminant 1072 puis nom 1645", {1072}, true, true},
      {"nom 1645 juste après", {}, true, true},
      {"déterminant sans 1066 ni 1072", {1064}, true, false},
      {"nom sans 1645", {1072}, false, false},
  };
  for (const Cas& c : cas) {
    Lectures l({"le", "même", "docteur"});
    Mot* le = l.Ajoute({.categorie = 53, .position = 0, .genre = 1, .nombre = 1});
    const int nom = c.traitsDeterminant.empty() ? 1 : 2;
    if (!c.traitsDeterminant.empty()) l.Ajoute({.categorie = 53, .position = 1, .traits = c.traitsDeterminant});
    l.Ajoute({.categorie = 45, .position = nom, .infos = c.nomDeClasse ? std::vector<std::uint16_t>{1645}
                                                                        : std::vector<std::uint16_t>{}});
    EXPECT_EQ(EstMasculinSingulierAvantNom1645(le), c.attendu) << c.quoi;
  }
  Lectures l({"la", "docteure"});
  Mot* la = l.Ajoute({.categorie = 53, .position = 0, .genre = 2, .nombre = 1});
  l.Ajoute({.categorie = 45, .position = 1, .infos = {1645}});
  EXPECT_FALSE(EstMasculinSingulierAvantNom1645(la));
}

}  // namespace
