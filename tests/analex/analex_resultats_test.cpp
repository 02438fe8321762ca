// Readings made from the main dictionary's answer: the accent correction of
// the look-up pass and the word read only as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analex_test_commun.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({{"Truc", 54545, "", 45}});

}  // namespace

TEST(AnalexResultats, CorrectionDAccents) {
  Analex analex(nullptr);
  struct Cas {
    const char* forme;
    const char* tape;
    int attendu;
  };
  const Cas cas[] = {
      {"mûr", "mur", 1},  // three letters differing by an accent: one correction
      {"mur", "mûr", 1},   {"mur", "mur", 0}, {"Mur", "mur", 0},  // no accent difference
      {"mûre", "mare", 0},                                        // not only accents
      {"dû", "du", -1},    {"çà", "ca", -1},  {"à", "a", -1},     // «du», «ca», one letter
      {"où", "ou", 1},     {"Où", "ou", -1},                      // two letters: case codes must agree
      {"éé", "ee", -1},                                           // two equal letters
      {"l’é", "l'e", 1},                                          // apostrophes compared straight
  };
  for (const Cas& c : cas) {
    rdico::InfoFormeDicoFrancais f;
    f.Forme = kdt::ChaineN(c.forme);
    EXPECT_EQ(analex.CorrectionAccents(f, kdt::ChaineN(c.tape), 0), c.attendu) << c.forme << " / " << c.tape;
  }
  // An affixed two-letter form is dropped.
  rdico::InfoFormeDicoFrancais f;
  f.Forme = kdt::ChaineN("où");
  f.Info = 32;
  EXPECT_EQ(analex.CorrectionAccents(f, kdt::ChaineN("ou"), 0), -1);
}

TEST(AnalexResultats, MotLuSeulementTelQuEcrit) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "des truc.");
  ASSERT_EQ(a.Analyse(), 0);
  // «des» holds an extra token: the word is at 2.
  for (Mot* m : a.analex.LecturesParDebut(2)) EXPECT_NE(m->DonneNoMot(), 54545);
  AnalyseTest b(dico.contexte, "des Truc.");
  ASSERT_EQ(b.Analyse(), 0);
  Mot* m = b.Lecture(2, "Truc", 45);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->DonneNoMot(), 54545);
}
