// Erroneous forms, abbreviations to avoid, impertinent agreements and
// plural misuses: the typed reading gives way to the correct word, which
// carries the detection that explains the error.
#include <memory>

#include "analex/detections_lexicales.h"
#include "analex/formes_erronees.h"
#include "analex_test_commun.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

namespace pos = reglages_fr::pos;

// Typed words (their traits name the correct one) and the correct words.
const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"sourcil", 100, "", 45, {19}, {971}, {{58, "sourcils"}}},
    {"sourcils", 101, "", 45, {20}},
    {"eczèma", 102, "", 45, {19}, {958}, {{58, "eczéma"}}},
    {"eczéma", 103, "", 45, {19}},
    {"tiquet", 104, "", 45, {19}, {}, {{58, "ticket"}}},
    {"ticket", 105, "", 45, {19}},
    {"ca", 106, "", 119, {}, {}, {{58, "ça"}}},
    {"ça", 107, "", 119},
    {"quelque", 108, "", 51, {20}, {}, {{58, "quelques"}}},
    {"quelques", 109, "", 52, {20}},
    {"h.", 110, "", 90, {}, {1416}, {{58, "heure"}}},
    {"heure", 111, "", 90},
    {"h", 122, "", 45},  // the letter: the position is not left bare
    {"1ère", 112, "", 73, {}, {1082}, {{58, "1re"}}},
    {"2ème", 113, "", 73, {}, {1082}, {{58, "2e"}}},
    {"1re", 114, "", 73},
    {"2e", 115, "", 73},
    {"fonct.", 116, "", 45, {19}, {3552}, {{337, "fonction"}}},
    {"fonction", 117, "", 45, {19}},
    {"soirs", 118, "", 45, {20}, {}, {{57, "soir"}}},
    {"soir", 119, "", 45, {19}},
    {"dentiste", 120, "", 45, {19}, {}, {{3153, "dentistes"}}},
    {"dentistes", 121, "", 45, {20}},
});

struct FormesErronees : ::testing::Test {
  FormesErronees() {
    auto r = std::make_shared<ReglagesFR>(dico.contexte);
    reglages = r.get();
    dico.contexte.InstalleReglages(1, r, true);
  }
  // The active reading of `forme` at position 1 of «les <tape> enfants .».
  struct Resultat {
    std::unique_ptr<AnalyseTest> analyse;
    Mot* tape = nullptr;     // the typed reading
    Mot* correct = nullptr;  // the active reading of the correct word
  };
  Resultat Analyse(const std::string& tape, const std::string& correct, int categorie) {
    Resultat r;
    r.analyse = std::make_unique<AnalyseTest>(dico.contexte, "les " + tape + " enfants .");
    EXPECT_EQ(r.analyse->Analyse(), 0);
    for (Mot* m : r.analyse->analex.LecturesParDebut(1)) {
      if (m->DonneCategorie() != categorie) continue;
      if (rdico::ChainesEgales(m->DonneChaine(), kdt::ChaineN(tape), 4) && !r.tape) r.tape = m;
      if (rdico::ChainesEgales(m->DonneChaine(), kdt::ChaineN(correct), 4) && m->EstNonElimine()) r.correct = m;
    }
    return r;
  }
  DicoAnalexTest dico{kFormes};
  ReglagesFR* reglages = nullptr;
};

}  // namespace

TEST_F(FormesErronees, LaFormeCorrecteRemplaceLaFauteAvecSaDetection) {
  struct Cas {
    const char* tape;
    const char* correct;
    int categorie;
    const char* detection;
  };
  for (const Cas& c : {
           Cas{"sourcil", "sourcils", 45, "Erreur_Accent"},        // by the form trait
           Cas{"eczèma", "eczéma", 45, "Erreur_Morpho"},           // form traits in the table's order
           Cas{"tiquet", "ticket", 45, "Erreur_General"},          // no form trait
           Cas{"ca", "ça", 119, "Ortho_CedilleRequise_Ca"},        // by the correct word's category
           Cas{"quelque", "quelques", 51, "Pluriel_QuelquesAdj"},  // the correct word is an adjective 52
           Cas{"soirs", "soir", 45, "Erreur_MauvaisUsagePlur"},    // plural misuse
           Cas{"dentiste", "dentistes", 45, "Erreur_General"},     // outside Québec/Canada
       }) {
    Resultat r = Analyse(c.tape, c.correct, c.categorie);
    ASSERT_NE(r.tape, nullptr) << c.tape;
    EXPECT_FALSE(r.tape->EstNonElimine()) << c.tape;
    ASSERT_NE(r.correct, nullptr) << c.tape;
    EXPECT_TRUE(ADetectionLexicale(*r.correct, c.detection)) << c.tape;
    EXPECT_EQ(r.correct->DonneChaineTexte().PreteUTF8(), c.tape);  // the typed text kept
  }
}

TEST_F(FormesErronees, CasParticuliers) {
  // «CA» in capitals among lower-case words: no «ça», no detection.
  {
    Resultat r = Analyse("CA", "ça", 119);
    ASSERT_NE(r.tape, nullptr);
    EXPECT_FALSE(r.tape->EstNonElimine());
    EXPECT_EQ(r.correct, nullptr);
  }
  // «h.» is taken out at the end of the segment, replaced before a word.
  {
    AnalyseTest a(dico.contexte, "les enfants h.");
    ASSERT_EQ(a.Analyse(), 0);
    Mot* h = a.Lecture(2, "h.", 90);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->EstNonElimine());
    EXPECT_EQ(a.Lecture(2, "heure", 90), nullptr);
    Resultat r = Analyse("h.", "heure", 90);
    ASSERT_NE(r.correct, nullptr);
    EXPECT_TRUE(ADetectionLexicale(*r.correct, "Erreur_General"));
  }
  // Ordinals: with «2ème pour 2e» off, «1ère» stays and «2ème» is replaced;
  // with it on, both are.
  for (const bool deuxieme : {false, true}) {
    reglages->Mets(pos::kGeneral2emePour2e, deuxieme);
    Resultat premiere = Analyse("1ère", "1re", 73), seconde = Analyse("2ème", "2e", 73);
    ASSERT_NE(premiere.tape, nullptr);
    EXPECT_EQ(premiere.tape->EstNonElimine(), !deuxieme);
    EXPECT_EQ(premiere.correct != nullptr, deuxieme);
    EXPECT_NE(seconde.correct, nullptr) << deuxieme;
  }
}

TEST_F(FormesErronees, AbreviationAEviterSelonLeReglage) {
  reglages->Mets(pos::kGeneralAbrevAEviter, false);
  Resultat r = Analyse("fonct.", "fonction", 45);
  ASSERT_NE(r.tape, nullptr);
  EXPECT_TRUE(r.tape->EstNonElimine());
  EXPECT_EQ(r.correct, nullptr);
  reglages->Mets(pos::kGeneralAbrevAEviter, true);
  r = Analyse("fonct.", "fonction", 45);
  ASSERT_NE(r.tape, nullptr);
  EXPECT_FALSE(r.tape->EstNonElimine());
  ASSERT_NE(r.correct, nullptr);
  EXPECT_TRUE(ADetectionLexicale(*r.correct, "Ortho_AbrevAEviter"));
  EXPECT_TRUE(r.correct->ATraitLexical56());
}

TEST(FormesErroneesType, DetectionSelonLaLecture) {
  // The difference byte and the categories come before the form traits.
  struct Cas {
    std::uint16_t categorie;
    std::uint8_t ecart;
    const char* attendu;
  };
  for (const Cas& c : {Cas{45, 1, "Erreur_Graphie"}, Cas{52, 0, "Erreur_QuelquesMorpho"},
                       Cas{31, 0, "Erreur_QuelquesOral"}, Cas{8, 0, "Erreur_PrepVoiciOral"},
                       Cas{45, 0, "Erreur_General"}}) {
    Mot m;
    m.MetsCategorie(c.categorie);
    m.MetsAttributOctet(c.ecart);
    EXPECT_STREQ(m.DonneTypeErreurForme(), c.attendu) << c.categorie;
  }
}
