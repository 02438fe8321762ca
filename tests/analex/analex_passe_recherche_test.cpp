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
