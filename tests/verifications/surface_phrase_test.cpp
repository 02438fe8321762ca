// The final-punctuation tests of the sentence-level check: whether the
// rightmost word already closes the sentence, and whether a missing final
// point may be reported after it.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "verifications/surface_phrase.h"

namespace {

using essai::Lectures;

TEST(SurfacePhrase, PhraseDejaTerminee) {
  Lectures l({"voir", ".", ")", "mot", ")"});
  SArbre* point = l.Noeud(l.Ajoute({.categorie = 180, .position = 1}));
  SArbre* apresPoint = l.Noeud(l.Ajoute({.categorie = 179, .position = 2}));
  SArbre* apresMot = l.Noeud(l.Ajoute({.categorie = 179, .position = 4}));
  l.Ajoute({.categorie = 45, .position = 3});
  SArbre* mot = l.Noeud(l.Ajoute({.categorie = 45}));
  EXPECT_TRUE(EstTermineeParPonctuation(point));
  EXPECT_TRUE(EstTermineeParPonctuation(apresPoint));  // «(voir p. 3.)»
  EXPECT_FALSE(EstTermineeParPonctuation(apresMot));
  EXPECT_FALSE(EstTermineeParPonctuation(mot));
}

TEST(SurfacePhrase, PointFinalPossible) {
  Lectures l({"il", "part", "etc.", ":", ",", "le", "demain"});
  ContexteAnalyse c(nullptr, nullptr);
  const struct {
    std::uint16_t categorie;
    int position;
    const char* forme;
    bool attendu;
  } cas[] = {{151, 1, "part", true}, {35, 2, "etc.", false}, {185, 3, ":", false},
             {184, 4, ",", false},   {53, 5, "le", false},   {35, 6, "demain", true}};
  for (const auto& k : cas) {
    SArbre* droite = l.Noeud(l.Ajoute({.categorie = k.categorie, .position = k.position, .texte = k.forme}));
    EXPECT_EQ(c.PeutRecevoirPointFinal(nullptr, droite, false), k.attendu) << k.forme;
  }
  // A leftmost word in lower case that follows no sentence end.
  SArbre* gauche = l.Noeud(l.Ajoute({.categorie = 45}));
  SArbre* droite = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}));
  EXPECT_FALSE(c.PeutRecevoirPointFinal(gauche, droite, false));
  EXPECT_TRUE(c.PeutRecevoirPointFinal(gauche, droite, true));
}

}  // namespace
