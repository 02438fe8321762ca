// Capital-word dictionary readings (the built lexicon gives no word the
// capital-word traits, so a small dictionary does): a name of several words
// takes out the shorter capital-word readings it doubles, at its start and
// two tokens on.
#include "analex_test_commun.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"la", 12, "", 53, {17, 19}},
    {"ferme", 13, "fermer", 151, {26}},
    {"de", 14, "", 6},
    {"Banque", 70, "", 68, {}, {1318}},
    {"France", 71, "", 68, {}, {1318}},
    {"Banque de France", 72, "", 68, {}, {1318}},
    {"banque", 73, "", 45, {17}},
});

bool Presente(const AnalyseTest& a, int p, const char* forme) {
  for (Mot* m : a.analex.LecturesParDebut(p))
    if (m->DonneChaine() == kdt::ChaineN(forme) && m->EstNonElimine()) return true;
  return false;
}

}  // namespace

TEST(LecturesEnDouble, NomDePlusieursMotsRetireLesMorceaux) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "la Banque de France ferme");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* nom = a.Lecture(1, "Banque de France", 68);
  ASSERT_NE(nom, nullptr);
  EXPECT_TRUE(nom->ATraitLexical69());
  EXPECT_TRUE(nom->EstNonElimine());
  EXPECT_FALSE(Presente(a, 1, "Banque"));
  EXPECT_FALSE(Presente(a, 3, "France"));
  // Alone, each piece stays.
  for (const char* texte : {"la Banque ferme", "la France ferme"}) {
    AnalyseTest b(dico.contexte, texte);
    ASSERT_EQ(b.Analyse(), 0) << texte;
    EXPECT_TRUE(Presente(b, 1, texte[3] == 'B' ? "Banque" : "France")) << texte;
  }
}
