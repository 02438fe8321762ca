// The weighting of an epithet after its noun, on readings placed in a
// sentence: the weight each cue leaves and the pairs it refuses.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"

namespace {

using essai::Lectures;
using essai::Lu;
using essai::PhraseDeRegles;

TEST(PonderationEpithete, PoidsSelonLesIndices) {
  struct Cas {
    const char* nom;
    Lu nom45;
    Lu adjectif;
    int poids;
  };
  const Cas cas[] = {
      {"accord sans trait 999", {.categorie = 45, .genre = 1, .nombre = 1},
       {.categorie = 51, .position = 1, .genre = 1, .nombre = 1}, 128},
      {"désaccord sans trait 999", {.categorie = 45, .genre = 2, .nombre = 1},
       {.categorie = 51, .position = 1, .genre = 1, .nombre = 1}, 128},
      {"désaccord avec trait 999", {.categorie = 45, .genre = 2, .nombre = 1},
       {.categorie = 51, .position = 1, .traits = {999}, .genre = 1, .nombre = 1}, 108},
      {"«bien»", {.categorie = 45, .genre = 1, .nombre = 1},
       {.categorie = 51, .position = 1, .fixe = MotFixeBienAdj, .genre = 1, .nombre = 1}, 96},
      {"nom de temps, adjectif quelconque", {.categorie = 45, .infos = {1711}, .genre = 1, .nombre = 1},
       {.categorie = 51, .position = 1, .genre = 1, .nombre = 1}, 64},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"nom", "adjectif", "."});
    SArbre* n = p.Feuille(k.nom45);
    SArbre* a = p.Feuille(k.adjectif);
    p.Prepare(45);
    EXPECT_TRUE(p.contexte.EvalueEpithete(n, a)) << k.nom;
    EXPECT_EQ(p.contexte.poids, k.poids) << k.nom;
  }
}

TEST(PonderationEpithete, ComplementPassif225) {
  // A noun carrying a dependant 225 keeps a quarter of the weight for an
  // epithet with no paired marks.
  PhraseDeRegles p({"nom", "x", "adjectif", "."});
  SArbre* n = p.Noeud(45, 0);
  n = p.Attache(n, p.Noeud(45, 1), 225, 45);
  p.Prepare(45);
  EXPECT_TRUE(p.contexte.EvalueEpithete(n, p.Noeud(51, 2)));
  EXPECT_EQ(p.contexte.poids, 32);
}

TEST(PonderationEpithete, ParticipeApresAvoirOuEtre) {
  // A participle right after a noun that also reads «avoir» is refused when
  // a personal pronoun follows the noun; «ils» here.
  PhraseDeRegles p({"as", "fini", "."});
  Lectures& l = p.lectures;
  SArbre* n = p.Feuille({.categorie = 45, .genre = 1, .nombre = 1});
  l.Ajoute({.categorie = 151, .fixe = MotFixeAvoir, .modes = 1});
  SArbre* a = p.Feuille({.categorie = 208, .position = 1, .genre = 1, .nombre = 1});
  p.Prepare(45);
  EXPECT_TRUE(p.contexte.EvalueEpithete(n, a));
  EXPECT_EQ(p.contexte.poids, 64);
  l.Ajoute({.categorie = 113, .position = 1});
  p.Prepare(45);
  EXPECT_FALSE(p.contexte.EvalueEpithete(n, a));
}

}  // namespace
