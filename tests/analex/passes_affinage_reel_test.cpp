// Refinement passes of the lexical analyser on real sentences read with the
// built dictionary: a day number glued to a hyphen between calendar nouns,
// a word typed twice, the repairs of words not read as typed.
#include <memory>

#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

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

TEST_F(AnalexDicoReel, JetonsReparesDansLOrdre) {
  // In the order the repairs are tried: a capital «A» heading an «à»
  // locution, a missing hyphen after a corrected word, a word cut at its
  // apostrophe (blank after, before or around the sign). Each gives one
  // correction over the typed tokens with its detection; correct twins and
  // an elided word cut from a real word give none.
  struct Cas {
    const char* phrase;
    int debut, fin;
    const char* forme;  // null: no repair over the span
    const char* detection;
  };
  const char* const general = kOrthoGeneral;
  for (const Cas& c : {Cas{"A côté de la gare, il y a un café.", 0, 2, "à côté", "Ortho_AccentSurA"},
                       Cas{"A cause de la pluie, nous restons.", 0, 2, "à cause", "Ortho_AccentSurA"},
                       Cas{"A priori, c'est une bonne idée.", 0, 2, nullptr, nullptr},
                       Cas{"À côté de la gare, il y a un café.", 0, 2, nullptr, nullptr},
                       Cas{"J'ai perdu mon porte monaie hier.", 4, 6, "porte-monnaie", general},
                       Cas{"C'est un porte parolle du parti.", 3, 5, "porte-parole", general},
                       // Only the missing hyphen is told.
                       Cas{"J'ai perdu mon porte monnaie hier.", 4, 6, "porte-monnaie", "TDURequis_MotCompose"},
                       Cas{"Il fait beau aujourd' hui.", 3, 5, "aujourd’hui", general},
                       Cas{"Il fait beau aujourd’ hui.", 3, 5, "aujourd’hui", general},
                       Cas{"Il fait beau aujourd 'hui.", 3, 6, "aujourd’hui", general},
                       Cas{"Il fait beau aujourd ' hui.", 3, 6, "aujourd’hui", general},
                       Cas{"L' homme est venu.", 0, 2, nullptr, nullptr}}) {
    AnalyseTest a(contexte_, c.phrase);
    ASSERT_EQ(a.Analyse(), 0) << c.phrase;
    std::vector<Mot*> reparees;
    for (Mot* m : a.analex.LecturesParDebut(c.debut))
      if (m->DonneFin() == c.fin && m->EstNonElimine() && m->EstDrapeau25()) reparees.push_back(m);
    if (!c.forme) {
      EXPECT_TRUE(reparees.empty()) << c.phrase;
      continue;
    }
    ASSERT_FALSE(reparees.empty()) << c.phrase;
    for (Mot* m : reparees) {
      EXPECT_EQ(m->DonneChaine().PreteUTF8(), c.forme) << c.phrase;
      EXPECT_TRUE(ADetectionLexicale(*m, c.detection)) << c.phrase;
    }
  }
}

TEST_F(AnalexDicoReel, AMajusculeToleree) {
  // Unaccented capitals tolerated: the capital «A» is no error to repair.
  auto r = std::make_shared<ReglagesFR>(contexte_);
  r->Mets(reglages_fr::pos::kMajusculesTolererMajusculesNonAccentuees, true);
  contexte_.InstalleReglages(1, r, true);
  AnalyseTest a(contexte_, "A côté de la gare, il y a un café.");
  ASSERT_EQ(a.Analyse(), 0);
  for (Mot* m : a.analex.LecturesParDebut(0))
    EXPECT_FALSE(m->EstNonElimine() && ADetectionLexicale(*m, "Ortho_AccentSurA")) << m->DonneChaine().PreteUTF8();
}
