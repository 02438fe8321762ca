// The detection of a faulty inflected form that a kept reading explains,
// chosen by the reading's category, word and number; none in the single-word
// modes or for the traits 56 and 57.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analex/detections_lexicales.h"
#include "constantes/table_mots_fixes.h"

using essai::Lectures;
using essai::Lu;

TEST(FormesFautives, DetectionSelonLaLecture) {
  struct Cas {
    Lu lu;
    const char* detection;
  } cas[] = {
      {Lu{.categorie = 45, .position = 1, .fixe = MotFixeCheval, .nombre = 2, .texte = "chevals"},
       "Pluriel_ChevalsJournals"},
      {Lu{.categorie = 45, .position = 1, .nombre = 2, .texte = "travails"}, "Flexion_FormeFautive"},
      {Lu{.categorie = 35, .position = 1, .texte = "biens"}, "Pluriel_MotInvariable_Adv"},
      {Lu{.categorie = 35, .position = 1, .fixe = MotFixeQuelqueAdv, .texte = "quelques"},
       "Pluriel_MotInvariable_AdvQuelque"},
      {Lu{.categorie = 20, .position = 1, .texte = "ens"}, "Pluriel_MotInvariable_CategInvariable"},
  };
  for (const Cas& c : cas) {
    Lectures l{{"les", c.lu.texte, "."}};
    Mot* m = l.Ajoute(c.lu);
    EXPECT_TRUE(m->SignaleFormeFautive()) << c.detection;
    EXPECT_TRUE(ADetectionLexicale(*m, c.detection)) << c.detection;
    EXPECT_TRUE(m->EstDrapeau25()) << c.detection;
  }
  // Traits 56 and 57 keep the reading free of any detection.
  for (std::uint16_t t : {56, 57}) {
    Lectures l{{"les", "chevals", "."}};
    Mot* m = l.Ajoute(Lu{.categorie = 45, .position = 1, .traits = {t}, .fixe = MotFixeCheval, .nombre = 2});
    EXPECT_FALSE(m->SignaleFormeFautive());
    EXPECT_FALSE(ADetectionLexicale(*m, "Pluriel_ChevalsJournals"));
  }
}
