// Verb readings the dictionary makes for the analyser: one reading per form of
// a word, however many entries spell it.
#include "analex_test_commun.h"

namespace {

TEST(LecturesDico, UneLectureVerbaleParFormeDuMot) {
  DicoAnalexTest dico(AvecFormesDeBase({{"mangent", 30, "manger", 151, {50}}}));
  AnalyseTest a(dico.contexte, "Les enfants mangent des pommes.");
  ASSERT_EQ(a.Analyse(), 0);
  int verbes = 0;
  for (auto& [forme, categorie] : a.Lectures(2)) verbes += forme == "mangent" && categorie == 151;
  EXPECT_EQ(verbes, 1);
}

}  // namespace
