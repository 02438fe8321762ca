// A lone capital letter keeps only the readings a letter may have where it
// stands; an acronym in capitals drives out the ordinary readings of its span.
#include "analex_test_commun.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"b", 40, "", 53},
    {"b", 41, "", 45},
    {"onu", 42, "", 151, {26}},
    {"ONU", 43, "", 45, {}, {345}},
    {"ONU", 44, "", 68},
});

bool Active(const AnalyseTest& a, int p, const char* forme, int categorie) {
  const Mot* m = a.Lecture(p, forme, categorie);
  return m && m->DonneEtat() == 0;
}

}  // namespace

TEST(AnalexCapitales, LettreSeuleSelonSaPlace) {
  DicoAnalexTest dico(kFormes);
  struct Cas {
    const char* texte;
    int position;
    bool determinant, nom;
  };
  for (const Cas& c : {
           Cas{"les enfants B mangent", 2, false, true},  // no noun after: no determiner
           Cas{"les enfants B pommes", 2, true, true},    // a noun follows
           Cas{"B mangent des pommes", 0, true, true},    // the segment's first word
       }) {
    AnalyseTest a(dico.contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(Active(a, c.position, "b", 53), c.determinant) << c.texte;
    EXPECT_EQ(Active(a, c.position, "b", 45), c.nom) << c.texte;
  }
}

TEST(AnalexCapitales, SigleEcarteLesLecturesOrdinaires) {
  DicoAnalexTest dico(kFormes);
  {
    AnalyseTest a(dico.contexte, "les enfants ONU mangent");
    ASSERT_EQ(a.Analyse(), 0);
    EXPECT_TRUE(Active(a, 2, "ONU", 45));
    EXPECT_TRUE(Active(a, 2, "ONU", 68));  // a proper noun stays
    EXPECT_FALSE(Active(a, 2, "onu", 151));
  }
  // A text all in capitals says nothing of acronyms.
  AnalyseTest a(dico.contexte, "LES ENFANTS ONU MANGENT");
  ASSERT_EQ(a.Analyse(), 0);
  EXPECT_TRUE(Active(a, 2, "onu", 151));
}
