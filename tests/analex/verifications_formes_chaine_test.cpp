// The form checks that settle readings by markers the built lexicon gives no
// word (unit words, enumerators), on small dictionaries: each case tells
// which readings stay active after the chain, with its twin where the check
// does not apply.
#include "analex_test_commun.h"

namespace {

// Units «m2» and «h» (inflection information 1703), an enumerator «1», a
// noun homograph of «mangent» so that a corrected verb has a rival reading.
std::vector<FormeTest> Formes(bool unites) {
  const std::vector<std::uint16_t> unite = unites ? std::vector<std::uint16_t>{1703} : std::vector<std::uint16_t>{};
  return AvecFormesDeBase({
      {"mangent", 36, "", 45, {20}},
      {"m2", 90, "", 45, {17, 18}, {}, {}, 50, unite},
      {"h", 91, "", 45, {17, 18}, {}, {}, 50, unite},
      {"/", 92, "", 196},
      {"1", 93, "", 85},
  });
}

// Whether an active reading of that category covers [debut, fin).
bool Active(const AnalyseTest& a, int debut, int fin, int categorie) {
  for (Mot* m : a.analex.LecturesParDebut(debut))
    if (m->DonneFin() == fin && m->DonneCategorie() == categorie && m->EstNonElimine()) return true;
  return false;
}

}  // namespace

TEST(VerificationsFormes, LecturesEcarteesParLesMarques) {
  DicoAnalexTest avecUnites(Formes(true)), sansUnites(Formes(false));
  struct Cas {
    bool unites;
    const char* texte;
    int debut, fin, categorie;
    bool active;
  };
  for (const Cas& c : {
           // A corrected verb at the sentence start gives way to its rival
           // reading; inside the sentence both stay.
           Cas{true, "mangen des pommes", 0, 1, 151, false},
           Cas{true, "mangen des pommes", 0, 1, 45, true},
           Cas{true, "les mangen des pommes", 1, 2, 151, true},
           // Units on both sides of «/»: the identifier over the three tokens
           // goes, the words stay; without the marks an identifier stays.
           Cas{true, "les m2/h mangent", 1, 4, 84, false},
           Cas{true, "les m2/h mangent", 1, 2, 45, true},
           Cas{true, "les m2/h mangent", 3, 4, 45, true},
           Cas{false, "les m2/h mangent", 1, 4, 84, true},
           // Before a unit the enumerator goes and the number stays; before
           // another noun the number goes.
           Cas{true, "les 1 m2 mangent", 1, 2, 85, false},
           Cas{true, "les 1 m2 mangent", 1, 2, 69, true},
           Cas{true, "les 1 pommes mangent", 1, 2, 85, true},
           Cas{true, "les 1 pommes mangent", 1, 2, 69, false},
       }) {
    AnalyseTest a((c.unites ? avecUnites : sansUnites).contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(Active(a, c.debut, c.fin, c.categorie), c.active)
        << c.texte << " [" << c.debut << "," << c.fin << ") " << c.categorie;
  }
}
