// The look-up pass of state 6 on the test dictionary.
#include "analex_test_commun.h"

TEST(AnalexPasseRecherche, NomPropreDeduitNeCompteePasCommeConnu) {
  // The presumed proper noun filed for «Zorglubs» leaves the position
  // without a known reading, as it was before the noun was presumed.
  DicoAnalexTest dico(AvecFormesDeBase({}));
  AnalyseTest a(dico.contexte, "les Zorglubs mangent");
  ASSERT_EQ(a.Analyse(), 0);
  ASSERT_FALSE(a.analex.LecturesParDebut(1).empty());
  EXPECT_EQ(a.analex.LecturesParDebut(1).front()->DonneCategorie(), 68);
  EXPECT_EQ(a.analex.DonneInfoPos(1)->drapeaux[0], 0);
  EXPECT_NE(a.analex.DonneInfoPos(0)->drapeaux[0], 0);  // «les» is known
}

namespace {

// The spans of the proper-noun and identifier readings starting at a position.
std::vector<std::pair<int, int>> NomsPropres(AnalyseTest& a, int p) {
  std::vector<std::pair<int, int>> r;
  for (Mot* m : a.analex.LecturesParDebut(p))
    if (m->DonneCategorie() == 68 || m->DonneCategorie() == 84) r.emplace_back(m->DonneDebut(), m->DonneFin());
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

// A word joined by underscores is one proper noun or one identifier (with a
// digit, or read as a special form).
TEST(AnalexPasseRecherche, MotsAvecSoulignes) {
  DicoAnalexTest dico(AvecFormesDeBase({}));
  struct Cas {
    const char* texte;
    int position;
    std::vector<std::pair<int, int>> noms;
  };
  // «fichier», unknown here, gets only the weaker proper noun of a
  // lower-case word, over itself.
  for (const Cas& c : {Cas{"les mon_fichier", 1, {{1, 4}}}, Cas{"les mon_beau_fichier", 1, {{1, 6}}},
                       Cas{"les _fichier", 1, {}}, Cas{"les _fichier", 2, {{2, 3}}},
                       Cas{"les fichier_2", 1, {{1, 4}}}}) {
    AnalyseTest a(dico.contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(NomsPropres(a, c.position), c.noms) << c.texte;
  }
}

TEST(AnalexPasseRecherche, NomPresumePlusCourt) {
  DicoAnalexTest dico(AvecFormesDeBase({}));
  struct Cas {
    const char* texte;
    std::vector<std::pair<int, int>> noms;  // at position 1
  };
  for (const Cas& c : {Cas{"les Bois-Joli Carrefour", {{1, 4}, {1, 5}}}, Cas{"les Bois-Joli", {{1, 2}, {1, 4}}},
                       Cas{"les Bois-Joli,", {{1, 4}}}}) {
    AnalyseTest a(dico.contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(NomsPropres(a, 1), c.noms) << c.texte;
  }
}
