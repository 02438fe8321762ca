// The neural homophone proposals, driven by predictions the test stores on
// the segment (no model is packaged): «ou» typed where «où» is predicted gets
// an «où» reading with its detection; its score decides whether the typed
// word is set aside or the proposal weighs less. The same for «est» over a
// typed «et», and for the forms of «aller» and «avoir».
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
    {"et", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeEt)), "", 157},
    // «est»: 3rd singular present indicative; «aille», «ait»: 3rd singular present subjunctive.
    {"est", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeEtreV)), "être", 151, {23}},
    {"aille", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeAller)), "aller", 151, {47}},
    {"ait", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeAvoir)), "avoir", 151, {47}},
    {"que", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeQueConj)), "", 170},
    {"Paul", 70, "", 68},
    {"hier", 71, "", 35},
    {"faim", 72, "", 45},
    {"-ci", 73, "", 34},
});

// «les enfants ou mangent des pommes .» (or other third and fourth words)
// with one prediction for the third word.
struct Prediction {
  Prediction(ContextePerso& contexte, int classe, std::uint8_t alternative, float score, const char* tape = "ou",
             const char* suite = "mangent")
      : Prediction(contexte, classe, alternative, score, {"les", "enfants", tape, suite, "des", "pommes", "."}) {}
  // The prediction is for the third of `textes`.
  Prediction(ContextePerso& contexte, int classe, std::uint8_t alternative, float score,
             const std::vector<const char*>& textes)
      : relais(&ctrl), analex(&contexte) {
    const char* tape = textes[2];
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
  PropositionsNeuronales()
      : dico(kFormes),
        detecteur({"rien"}, {{"ce", "ses", "ces", "c'est"}, {"ou", "où"}, {"et", "est", "ait", "aille"}}) {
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
  // «ses» over a typed «ces» whose noun has «-ci» within reach is vetoed:
  // neither proposal nor alert.
  Prediction ci(dico.contexte, 1, 1, 0.95f, {"les", "enfants", "ces", "pommes", "-ci", "."});
  ASSERT_EQ(ci.analex.Analyse(nullptr, &ci.segment), 0);
  EXPECT_EQ(ci.SurOu(), (Lectures{{"ces", 0, true}}));
  for (Mot* m : ci.analex.LecturesParDebut(2)) EXPECT_FALSE(ADetectionLexicale(*m, "AlerteConfCesSesNeuronal"));
}

TEST_F(PropositionsNeuronales, EstPourEtSelonLeScore) {
  // «est» predicted over a typed «et»: its detection always; from 0.95 its
  // weight stays, from 0.9 it keeps 90 %, from 0.6 40 % (a single-precision
  // 0.9 is just below 0.9), below that the proposal is set aside again.
  struct Cas {
    float score;
    int pourcentage;  // of the proposal's first weight; -1: set aside
  };
  for (const Cas& c : {Cas{0.97f, 100}, Cas{0.92f, 90}, Cas{0.9f, 40}, Cas{0.7f, 40}, Cas{0.5f, -1}}) {
    Prediction p(dico.contexte, 3, 1, c.score, "et");
    ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0);
    Mot* est = p.Proposition();
    ASSERT_NE(est, nullptr) << c.score;
    EXPECT_TRUE(est->EstMotFixe(MotFixeEtreV)) << c.score;
    EXPECT_TRUE(ADetectionLexicale(*est, "Conf_Conj_Et_V_Etre")) << c.score;
    EXPECT_EQ(p.SurOu(), (Lectures{{"et", 0, true}, {"est", 4, c.pourcentage >= 0}})) << c.score;
    if (c.pourcentage >= 0) {
      Prediction reference(dico.contexte, 3, 1, 0.99f, "et");
      ASSERT_EQ(reference.analex.Analyse(nullptr, &reference.segment), 0);
      ASSERT_NE(reference.Proposition(), nullptr);
      EXPECT_EQ(est->DonnePourcentage(), reference.Proposition()->DonnePourcentage() * c.pourcentage / 100)
          << c.score;
    }
  }
}

TEST_F(PropositionsNeuronales, FormesDAllerEtSubjonctif) {
  // A typed «aille» is left alone when «est» is predicted; «ait» over it is
  // proposed after a «que», refused without one (a subjunctive needs it).
  struct Cas {
    std::uint8_t alternative;
    const char* premier;
    bool propose;
  };
  for (const Cas& c : {Cas{1, "que", false}, Cas{2, "que", true}, Cas{2, "hier", false}}) {
    Prediction p(dico.contexte, 3, c.alternative, 0.97f, {c.premier, "Paul", "aille", "faim", "."});
    ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0);
    Mot* propose = p.Proposition();
    ASSERT_EQ(propose != nullptr, c.propose) << int(c.alternative) << " " << c.premier;
    if (propose) {
      EXPECT_TRUE(propose->EstMotFixe(MotFixeAvoir));
      EXPECT_TRUE(ADetectionLexicale(*propose, "Conf_V_Aller_V_Avoir"));
    }
  }
}

TEST_F(PropositionsNeuronales, CesOuSesSansContexteNiNom) {
  // «ces» predicted over a typed «ses» is neither proposed nor turned into an
  // alert when the next word takes no determiner (a proper noun) or when the
  // typed word stands alone between signs; before «dernier» it is proposed.
  const std::vector<std::vector<const char*>> phrases = {{"les", "enfants", "ses", "Paul", "."},
                                                         {"les", ".", "ses", "."}};
  for (const std::vector<const char*>& textes : phrases) {
    Prediction p(dico.contexte, 1, 2, 0.95f, textes);
    ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0) << textes[3];
    EXPECT_EQ(p.SurOu(), (Lectures{{"ses", 0, true}})) << textes[1] << " " << textes[3];
    for (Mot* m : p.analex.LecturesParDebut(2)) EXPECT_FALSE(ADetectionLexicale(*m, "AlerteConfCesSesNeuronal"));
  }
}
