// The missing-word pass, driven by predictions the test stores on the
// segment (no model is packaged): a predicted word is filed over the empty
// slot after the token it precedes, the typed token moving behind it; a
// predicted comma becomes a detection on the word before the gap.
#include <filesystem>
#include <fstream>
#include <set>

#include "analex/detecteur_mots_manquants.h"
#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"
#include "detecteur_installe_test.h"
#include "commun/fichier_temporaire.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/serialiseurs.h"
#include "mots/mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/reglages_ling.h"

namespace {

namespace fs = std::filesystem;

const std::vector<FormeTest> kFormes = AvecFormesDeBase({{",", 61, "", 184}});

// «les enfants mangent zorglubs .» with an empty slot after the unknown
// word, whose presumed readings cover it, and the network's classes for
// «zorglubs».
struct Lacune {
  Lacune(ContextePerso& contexte, std::vector<std::pair<int, float>> classes, int decalage = -1,
         std::vector<const char*> textes = {"les", "enfants", "mangent", "zorglubs", "", "."})
      : relais(&ctrl), analex(&contexte) {
    // The empty slot follows the fourth token, the one the classes are for.
    std::vector<JetonPhrase> jetons(textes.size());
    for (std::size_t k = 0; k < jetons.size(); ++k) {
      jetons[k].texte = kdt::ChaineN(textes[k]);
      jetons[k].nbBlancsApres = k == 3 || k + 1 == jetons.size() ? 0 : 1;
    }
    jetons[4].extra = true;
    phrase = std::make_unique<PhraseImpl>(jetons);
    segment = Segment(phrase.get(), 0, phrase->NbJetons());
    AnalyseNeuronale::Jeton j;
    j.decalage = decalage >= 0 ? decalage : phrase->DebutJetonDansTexteOrigAnalyse(3);
    j.ClassesCorrection = std::move(classes);
    segment.MetsResultatsMotsManquants({j});
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
  }
  int Analyse() { return analex.Analyse(nullptr, &segment); }
  // The active readings over [debut, fin) as (form, origin), once each.
  std::set<std::pair<std::string, int>> Sur(int debut, int fin) const {
    std::set<std::pair<std::string, int>> r;
    for (Mot* m : analex.LecturesParDebut(debut))
      if (m->DonneFin() == fin && m->EstNonElimine()) r.emplace(m->DonneChaine().PreteUTF8(), m->DonneOrigine());
    return r;
  }
  std::unique_ptr<PhraseImpl> phrase;
  Segment segment;
  CtrlCorrTest ctrl;
  RelaisAnalyseurSimple relais;
  Analex analex;
};

bool UneADetection(const ListeMots& l, const char* nom) {
  return std::any_of(l.begin(), l.end(), [nom](Mot* m) { return ADetectionLexicale(*m, nom); });
}

struct MotsManquants : ::testing::Test {
  MotsManquants() : dico(kFormes), detecteur({"rien", "des", ",", "."}) {
    auto r = std::make_shared<ReglagesFR>(dico.contexte);
    reglages = r.get();
    dico.contexte.InstalleReglages(1, r, true);
    ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, true);
  }
  ~MotsManquants() override { ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, false); }
  DicoAnalexTest dico;
  DetecteurInstalle detecteur;
  ReglagesFR* reglages = nullptr;
};

}  // namespace

TEST_F(MotsManquants, MotProposeDevantLeJeton) {
  Lacune l(dico.contexte, {{0, 0.9f}, {3, 0.8f}, {1, 0.7f}});
  ASSERT_EQ(l.Analyse(), 0);
  using Lus = std::set<std::pair<std::string, int>>;
  // The typed word over its slot stays; a copy of it moves onto the slot
  // behind the proposed «des».
  EXPECT_EQ(l.Sur(3, 5), (Lus{{"zorglubs", 0}}));
  EXPECT_EQ(l.Sur(3, 4), (Lus{{"des", 10}}));
  EXPECT_EQ(l.Sur(4, 5), (Lus{{"zorglubs", 12}}));
  for (Mot* m : l.analex.LecturesParDebut(3))
    if (m->DonneOrigine() == 10) {
      EXPECT_TRUE(ADetectionLexicale(*m, "MotsManquants_General_Devant"));
      EXPECT_TRUE(m->EstDrapeau25());
    }
}

TEST_F(MotsManquants, SansCorrectionNeuronaleNiPrediction) {
  ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, false);
  Lacune sans(dico.contexte, {{1, 0.9f}});
  ASSERT_EQ(sans.Analyse(), 0);
  EXPECT_TRUE(sans.Sur(3, 4).empty());
  ReglagesLing::MetsCorrectionNeuronale(&dico.contexte, true);
  // A prediction at the very start of the text is skipped; the excluded
  // class names and class 0 give nothing.
  Lacune debut(dico.contexte, {{1, 0.9f}}, 0), exclues(dico.contexte, {{0, 0.9f}, {3, 0.9f}});
  for (Lacune* l : {&debut, &exclues}) {
    ASSERT_EQ(l->Analyse(), 0);
    EXPECT_TRUE(l->Sur(3, 4).empty());
    EXPECT_TRUE(l->Sur(4, 5).empty());
  }
}

TEST_F(MotsManquants, VirgulePredite) {
  // The comma is a candidate only while missing commas are to be flagged.
  reglages->Mets(reglages_fr::pos::kPonctuationAlerterVirgulesManquantes, std::int32_t{0});
  Lacune sans(dico.contexte, {{2, 0.9f}});
  ASSERT_EQ(sans.Analyse(), 0);
  EXPECT_FALSE(UneADetection(sans.analex.LecturesParFin(3), "VirguleRequise_General"));
  reglages->Mets(reglages_fr::pos::kPonctuationAlerterVirgulesManquantes, std::int32_t{1});
  Lacune avec(dico.contexte, {{2, 0.9f}, {1, 0.8f}});
  ASSERT_EQ(avec.Analyse(), 0);
  EXPECT_TRUE(UneADetection(avec.analex.LecturesParFin(3), "VirguleRequise_General"));
  // No comma reading and no other proposal is filed.
  EXPECT_TRUE(avec.Sur(3, 4).empty());
}

// On the built dictionary: «que» predicted after «est ce» is refused as a
// word and gives one «est-ce que» reading over «est ce».
TEST(MotsManquantsDicoReel, EstCeQue) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  ContextePerso contexte;
  contexte.InstalleRechercheDico(
      1, rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(DossierDicoConstruit())));
  DetecteurInstalle detecteur({"rien", "que"});
  CacheMotsFixes::Cree(contexte);
  ReglagesLing::MetsCorrectionNeuronale(&contexte, true);
  Lacune l(contexte, {{1, 0.9f}}, -1, {"Alors", "est", "ce", "il", "", "vient", "?"});
  ASSERT_EQ(l.Analyse(), 0);
  ReglagesLing::MetsCorrectionNeuronale(&contexte, false);
  LibereCacheMotsFixes();
  Mot* e = nullptr;
  for (Mot* m : l.analex.LecturesParDebut(1))
    if (m->EstMotFixe(MotFixeEstCeQue) && m->DonneFin() == 3) e = m;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->DonnePourcentage(), 121);
  EXPECT_TRUE(ADetectionLexicale(*e, "Conf_V_Etre_Adv_EstCeQue"));
  EXPECT_TRUE(l.Sur(3, 4).count({"que", 10}) == 0);
}
