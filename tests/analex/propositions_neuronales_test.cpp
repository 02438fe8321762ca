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
    {"dernier", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeDernierN)), "", 51},
});

// «les enfants ou mangent des pommes .» (or other third and fourth words)
// with one prediction for the third word.
struct Prediction {
  Prediction(ContextePerso& contexte, int classe, std::uint8_t alternative, float score, const char* tape = "ou",
             const char* suite = "mangent")
      : relais(&ctrl), analex(&contexte) {
    const std::vector<const char*> textes = {"les", "enfants", tape, suite, "des", "pommes", "."};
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
  // «c», «s», «ces» or «ses»; no stored prediction (no model ran) gives
  // nothing; without neural correction nothing runs.
  Prediction garde(dico.contexte, 2, 0, 0.99f), autreClasse(dico.contexte, 1, 1, 0.99f),
      aucune(dico.contexte, 2, 1, 0.99f);
  aucune.segment.MetsResultatsMotsManquants({});
  for (Prediction* p : {&garde, &autreClasse, &aucune}) {
    ASSERT_EQ(p->analex.Analyse(nullptr, &p->segment), 0);
    EXPECT_EQ(p->SurOu(), (Lectures{{"ou", 0, true}}));
  }
  ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, false);
  Prediction sans(dico.contexte, 2, 1, 0.99f);
  ASSERT_EQ(sans.analex.Analyse(nullptr, &sans.segment), 0);
  EXPECT_EQ(sans.SurOu(), (Lectures{{"ou", 0, true}}));
}

TEST_F(PropositionsNeuronales, CesOuSesPourUnDeterminantPluriel) {
  // A plural determiner proposed over the other typed plural determiner
  // becomes an alert on the typed word and is not kept; «ces» before
  // «dernier» with no noun after it is kept, over the typed «ses» it sets
  // aside.
  struct Cas {
    const char* tape;
    std::uint8_t alternative;
    const char* suite;
    Lectures lectures;
  };
  for (const Cas& c : {Cas{"ces", 1, "mangent", {{"ces", 0, true}}}, Cas{"ses", 2, "mangent", {{"ses", 0, true}}},
                       Cas{"ses", 2, "dernier", {{"ses", 0, false}, {"ces", 4, true}}}}) {
    Prediction p(dico.contexte, 1, c.alternative, 0.95f, c.tape, c.suite);
    ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0);
    EXPECT_EQ(p.SurOu(), c.lectures) << c.tape << " " << c.suite;
    Mot* propose = p.Proposition();
    Mot* tape = nullptr;
    for (Mot* m : p.analex.LecturesParDebut(2))
      if (m->DonneOrigine() == 0) tape = m;
    ASSERT_NE(tape, nullptr);
    const bool garde = c.lectures.size() == 2;
    EXPECT_EQ(ADetectionLexicale(*tape, "AlerteConfCesSesNeuronal"), !garde) << c.tape << " " << c.suite;
    ASSERT_EQ(propose != nullptr, garde) << c.tape << " " << c.suite;
    if (propose) {
      EXPECT_TRUE(ADetectionLexicale(*propose, "Conf_CorrNeuronaleCes"));
    }
  }
}
