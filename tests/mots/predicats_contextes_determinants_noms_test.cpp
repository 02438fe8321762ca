// Context word tests around determiners and proper nouns: categories tested
// alone, and the neighbour searches (a determiner after the word, a masculine
// determiner before it).
#include <gtest/gtest.h>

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

}  // namespace
