// Refinement passes of the lexical analyser on real sentences read with the
// built dictionary: a day number glued to a hyphen between calendar nouns,
// a word typed twice.
#include "analex_test_commun.h"

namespace {

// The active readings of the category starting at the position, as forms.
std::vector<std::string> FormesActives(const AnalyseTest& a, int p, int categorie) {
  std::vector<std::string> r;
  for (Mot* m : a.analex.LecturesParDebut(p))
    if (m->DonneCategorie() == categorie && m->EstNonElimine()) r.push_back(m->DonneChaine().PreteUTF8());
  return r;
}

}  // namespace

TEST_F(AnalexDicoReel, TiretDevantUnNumeroDeJour) {
  // Between a day and a month the hyphen is no minus sign: the number is
  // read alone after it; before another noun «-12» stays one number.
  struct Cas {
    const char* phrase;
    int position;
    std::vector<std::string> nombres;
  };
  for (const Cas& c : {Cas{"Il vient lundi -12 mars.", 3, {}}, Cas{"Il vient lundi -12 mars.", 4, {"12"}},
                       Cas{"Il a vu mars -12 jours.", 4, {"-12"}}}) {
    AnalyseTest a(contexte_, c.phrase);
    ASSERT_EQ(a.Analyse(), 0) << c.phrase;
    EXPECT_EQ(FormesActives(a, c.position, 69), c.nombres) << c.phrase << " " << c.position;
  }
}

TEST_F(AnalexDicoReel, MotsRepetes) {
  // The second of two same words is marked, whatever its capital; a word
  // followed by its own hyphenated compound, a hyphenated doubled name and
  // a single word are not.
  struct Cas {
    const char* phrase;
    int position;
    bool repete;
  };
  for (const Cas& c : {Cas{"Il mange le le gâteau.", 3, true}, Cas{"Le le chat dort.", 1, true},
                       Cas{"Il mange le gâteau.", 3, false}, Cas{"Elle elle-même le dit.", 1, false},
                       Cas{"Il part à Bora-Bora.", 5, false}}) {
    AnalyseTest a(contexte_, c.phrase);
    ASSERT_EQ(a.Analyse(), 0) << c.phrase;
    bool repete = false;
    for (Mot* m : a.analex.LecturesParDebut(c.position)) repete |= m->EstNonElimine() && m->EstRepete();
    EXPECT_EQ(repete, c.repete) << c.phrase;
  }
}
