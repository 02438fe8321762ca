// The neural homophone proposals, driven by predictions the test stores on
// the segment (no model is packaged): «ou» typed where «où» is predicted gets
// an «où» reading with its detection; its score decides whether the typed
// word is set aside or the proposal weighs less.
#include <set>
#include <tuple>

#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"
#include "constantes/table_mots_fixes.h"
#include "detecteur_installe_test.h"
#include "mots/mots_fixes.h"
#include "reglages/reglages_fr.h"
#include "verbule/reglages_ling.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"ou", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeOuConj)), "", 164},
    {"où", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeOuAdvInterr)), "", 35},
    {"ces", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeCeDet)), "ce", 53, {18, 20}},
    {"ses", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeSonDet)), "son", 53, {18, 20}},
});

// «les enfants ou mangent des pommes .» (or another third word) with one
// prediction for the third word.
struct Prediction {
  Prediction(ContextePerso& contexte, int classe, std::uint8_t alternative, float score, const char* tape = "ou")
      : relais(&ctrl), analex(&contexte) {
    const std::vector<const char*> textes = {"les", "enfants", tape, "mangent", "des", "pommes", "."};
    std::vector<JetonPhrase> jetons(textes.size());
    for (std::size_t k = 0; k < jetons.size(); ++k) {
      jetons[k].texte = kdt::ChaineN(textes[k]);
      jetons[k].nbBlancsApres = k + 2 >= jetons.size() ? 0 : 1;
    }
    phrase = std::make_unique<PhraseImpl>(jetons);
    segment = Segment(phrase.get(), 0, phrase->NbJetons());
    AnalyseNeuronale::Jeton j;
    j.decalage = phrase->DebutJetonDansTexteOrigAnalyse(2);
    j.classe = classe;
    j.alternative = alternative;
    j.score = score;
    j.texte = kdt::ChaineN(tape);
    segment.MetsResultatsMotsManquants({j});
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
  }
  // The readings over the third word as (form, origin, active).
  std::set<std::tuple<std::string, int, bool>> SurOu() const {
    std::set<std::tuple<std::string, int, bool>> r;
    for (Mot* m : analex.LecturesParDebut(2))
      if (m->DonneFin() == 3) r.emplace(m->DonneChaine().PreteUTF8(), m->DonneOrigine(), m->EstNonElimine());
    return r;
  }
  Mot* Proposition() const {
    for (Mot* m : analex.LecturesParDebut(2))
      if (m->DonneOrigine() == 4) return m;
    return nullptr;
  }
  std::unique_ptr<PhraseImpl> phrase;
  Segment segment;
  CtrlCorrTest ctrl;
  RelaisAnalyseurSimple relais;
  Analex analex;
};

struct PropositionsNeuronales : ::testing::Test {
  PropositionsNeuronales() : dico(kFormes), detecteur({"rien"}, {{"ce", "ses", "ces", "c'est"}, {"ou", "où"}, {}}) {
    dico.contexte.InstalleReglages(1, std::make_shared<ReglagesFR>(dico.contexte), true);
    ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, true);
  }
  ~PropositionsNeuronales() override { ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, false); }
  DicoAnalexTest dico;
  DetecteurInstalle detecteur;
};

using Lectures = std::set<std::tuple<std::string, int, bool>>;

}  // namespace

TEST_F(PropositionsNeuronales, OuPourOuSelonLeScore) {
  // At 0.7 and above the typed «ou» is set aside; below (a single-precision
  // 0.7 is just below it) the typed word stays and the proposal is taken
  // out again, its detection kept.
  struct Cas {
    float score;
    bool ouGarde;
  };
  for (const Cas& c : {Cas{0.75f, false}, Cas{0.69f, true}, Cas{0.7f, true}}) {
    Prediction p(dico.contexte, 2, 1, c.score);
    ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0);
    EXPECT_EQ(p.SurOu(), (Lectures{{"ou", 0, c.ouGarde}, {"où", 4, !c.ouGarde}})) << c.score;
    Mot* ou = p.Proposition();
    ASSERT_NE(ou, nullptr) << c.score;
    EXPECT_TRUE(ADetectionLexicale(*ou, "Conf_Conj_Ou_Adv_Ou_Pron_Ou")) << c.score;
    EXPECT_TRUE(ou->EstDrapeau25()) << c.score;
  }
}

TEST_F(PropositionsNeuronales, RienSansAlternativeNiCorrectionNeuronale) {
  // Alternative 0 keeps the typed word; a class-1 token must be typed as
  // «c», «s», «ces» or «ses»; without neural correction nothing runs.
  Prediction garde(dico.contexte, 2, 0, 0.99f), autreClasse(dico.contexte, 1, 1, 0.99f);
  for (Prediction* p : {&garde, &autreClasse}) {
    ASSERT_EQ(p->analex.Analyse(nullptr, &p->segment), 0);
    EXPECT_EQ(p->SurOu(), (Lectures{{"ou", 0, true}}));
  }
  ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, false);
  Prediction sans(dico.contexte, 2, 1, 0.99f);
  ASSERT_EQ(sans.analex.Analyse(nullptr, &sans.segment), 0);
  EXPECT_EQ(sans.SurOu(), (Lectures{{"ou", 0, true}}));
}

TEST_F(PropositionsNeuronales, SesPourCes) {
  // Class 1: «ses» over the typed «ces», which it marks as set aside.
  Prediction p(dico.contexte, 1, 1, 0.95f, "ces");
  ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0);
  Mot* ses = p.Proposition();
  ASSERT_NE(ses, nullptr);
  EXPECT_EQ(ses->DonneChaine().PreteUTF8(), "ses");
  EXPECT_TRUE(ADetectionLexicale(*ses, "Conf_CorrNeuronaleCes"));
  EXPECT_EQ(p.SurOu(), (Lectures{{"ces", 0, false}, {"ses", 4, true}}));
}
