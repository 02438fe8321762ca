// The analysis result's readers on real sentences: the words of the retained
// tree, every reading of the segment, the result words, the cost of a
// candidate under a reduced result, the attached-document extracts.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/mot_analyse_fr.h"
#include "analyse/res_analyse_fr.h"
#include "commun/analyse_donnees_test.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

class CtrlReduit : public CtrlCorr {
 public:
  bool DemandeResultatReduit() override { return reduit; }
  bool DemandeExtraitsPiecesJointes() override { return extraits; }
  bool reduit = false;
  bool extraits = false;
};

class ResAnalyseMotsTest : public AnalyseDonneesTest {
 protected:
  // The result of the first segment of `texte`; the parser stays on it.
  ResAnalyseFR* Analyse(const char* texte, CtrlCorr& ctrl) {
    analyseur_.TermineSegment();
    resultat_.reset();
    phrase_ = PhraseImpl::Jetonise(kdt::ChaineN(texte));
    segments_ = DecoupeEnSegments(*phrase_);
    if (segments_.empty()) return nullptr;
    resultat_.reset(analyseur_.Analyse(&ctrl, &segments_.front()));
    return dynamic_cast<ResAnalyseFR*>(resultat_.get());
  }
  void SetUp() override {
    analyseur_.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
  }
  void TearDown() override {
    analyseur_.TermineSegment();
    resultat_.reset();
    ResAnalyseFR::InstalleFabriqueMotsResultats(nullptr);
    ResAnalyseFR::InstalleFabriqueMotDico(nullptr);
  }
  Analyseur analyseur_{*contexte_};
  std::unique_ptr<PhraseImpl> phrase_;
  std::vector<Segment> segments_;
  std::unique_ptr<ResultatAnalyseur> resultat_;
};

// Each record's span cuts its word out of the sentence (accented text, an
// elision), in text order, with the word's dictionary number; the records
// own a copy of their reading.
TEST_F(ResAnalyseMotsTest, MotsDeLArbreRetenu) {
  CtrlCorr ctrl;
  const char16_t* texte = u"L’élève mange une crêpe.";
  ResAnalyseFR* r = Analyse("L’élève mange une crêpe.", ctrl);
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  std::vector<MotAnalyse*> mots;
  r->DonneMotsArbreRetenu(mots);
  std::vector<std::unique_ptr<MotAnalyse>> proprietaires(mots.begin(), mots.end());
  const std::u16string phrase(texte);
  const char16_t* attendus[] = {u"L’", u"élève", u"mange", u"une", u"crêpe", u"."};
  ASSERT_EQ(mots.size(), std::size(attendus));
  for (std::size_t i = 0; i < mots.size(); ++i) {
    SCOPED_TRACE(i);
    const auto* m = dynamic_cast<const MotAnalyseFR*>(mots[i]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneTexte().U16(), attendus[i]);
    ASSERT_LE(m->DonneFin(), static_cast<int>(phrase.size()));
    EXPECT_EQ(phrase.substr(m->DonneDebut(), m->DonneFin() - m->DonneDebut()), attendus[i]);
    EXPECT_GE(m->DonneFinAvecBlancs(), m->DonneFin());
    ASSERT_NE(m->DonneMot(), nullptr);
    EXPECT_EQ(m->DonneNoMot(), m->DonneMot()->DonneNoMot());
    EXPECT_FALSE(m->DonneDrapeau(5)) << "not the fallback tree";
  }
  const auto* mange = dynamic_cast<const MotAnalyseImpl*>(mots[2]);
  EXPECT_EQ(mange->DonneFinAvecBlancs(), mange->DonneFin() + 1);
  EXPECT_EQ(mange->DonneCategorie(), 151);
  EXPECT_GT(dynamic_cast<const MotAnalyseImpl*>(mots[1])->DonneNoMot(), 0);

  // Every reading of the segment: at least the retained ones, with no span.
  std::vector<MotAnalyse*> lectures;
  r->DonneToutesLesLectures(lectures);
  std::vector<std::unique_ptr<MotAnalyse>> proprietairesLectures(lectures.begin(), lectures.end());
  EXPECT_GE(lectures.size(), mots.size());
  for (const MotAnalyse* m : lectures) EXPECT_EQ(m->DonneFin(), 0);

  // Result words need the module's maker.
  std::list<InterfaceAnalex_MotResultat*> resultats;
  r->DonneMotsResultat(resultats);
  EXPECT_TRUE(resultats.empty());
  ResAnalyseFR::InstalleFabriqueMotsResultats(
      [](const Mot& lecture) -> InterfaceAnalex_MotResultat* { return new MotResultatFR(&lecture); });
  r->DonneMotsResultat(resultats);
  std::vector<std::unique_ptr<InterfaceAnalex_MotResultat>> proprietairesResultats(resultats.begin(), resultats.end());
  ASSERT_EQ(resultats.size(), mots.size());
  EXPECT_EQ((*std::next(resultats.begin(), 4))->ChaineMot().U16(), u"crêpe");
  // A result word holds its form alone: the host may keep it past the analysis.
  for (InterfaceAnalex_MotResultat* m : resultats) {
    const std::weak_ptr<rdico::InfoFormeDicoFrancais> forme = dynamic_cast<MotResultatFR*>(m)->FormeFR();
    if (!forme.expired()) {
      EXPECT_EQ(forme.use_count(), 1) << m->ChaineMot().PreteUTF8();
    }
  }
}

// The dictionary word of the retained tree at a text position: a word
// under the range or touching a position of length 0, its span written
// back; nothing where no single word of the dictionary lies.
TEST_F(ResAnalyseMotsTest, MotDicoAPosition) {
  ResAnalyseFR::InstalleFabriqueMotDico([](const ContextePerso& contexte,
                                           std::shared_ptr<rdico::InfoFormeDicoFrancais> forme,
                                           const kdt::ChaineN& texte) -> InterfaceAnalex_MotResultat* {
    InterfaceAnalexFR interface(contexte, nullptr);
    kdt::UniChaine copie(texte);
    return interface.CreeMotResultatPourInfoForme(std::move(forme), 0, &copie);
  });
  CtrlCorr ctrl;
  // «L’élève mange une crêpe.»: «élève» 2-7, «mange» 8-13, «une» 14-17, «crêpe» 18-23.
  ResAnalyseFR* r = Analyse("L’élève mange une crêpe.", ctrl);
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  struct Cas {
    int position, longueur;
    const char16_t* lemme;  // null: no word
    int debut, fin;
  };
  const Cas cas[] = {
      {8, 0, u"manger", 8, 13},    // touching its start
      {13, 0, u"manger", 8, 13},   // touching its end
      {20, 2, u"crêpe", 18, 23},   // inside the word
      {3, 1, u"élève", 2, 7},      // an accented word after an elision
      {10, 6, nullptr, 10, 6},     // two words under the range
      {7, 1, nullptr, 7, 1},       // the blank between two words
      {24, 0, nullptr, 24, 0},     // past the analysed text
      {-1, 3, nullptr, -1, 3},     // before it
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.position << "+" << c.longueur);
    int position = c.position, longueur = c.longueur;
    std::unique_ptr<InterfaceAnalex_MotResultat> m(r->ChercheMotDicoAPosition(&position, &longueur));
    EXPECT_EQ(position, c.debut);
    EXPECT_EQ(longueur, c.fin - (c.lemme ? c.debut : 0));
    if (!c.lemme) {
      EXPECT_EQ(m, nullptr);
      continue;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_GT(m->NoMot(), 0);
    EXPECT_EQ(m->ChaineMot().U16(), c.lemme);
  }
  // The participle of a compound tense gives its verb's entry.
  r = Analyse("Il a mangé la tarte.", ctrl);
  ASSERT_NE(r, nullptr);
  {
    int position = 5, longueur = 0;
    std::unique_ptr<InterfaceAnalex_MotResultat> m(r->ChercheMotDicoAPosition(&position, &longueur));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ChaineMot().U16(), u"manger");
    EXPECT_TRUE(m->EstVerbe());
    EXPECT_EQ(position, 5);
    EXPECT_EQ(longueur, 5);
  }
  // A misspelt word has no dictionary form: nothing is found there.
  r = Analyse("Il mange une crpêe.", ctrl);
  ASSERT_NE(r, nullptr);
  int position = 14, longueur = 0;
  EXPECT_EQ(std::unique_ptr<InterfaceAnalex_MotResultat>(r->ChercheMotDicoAPosition(&position, &longueur)), nullptr);
  EXPECT_EQ(position, 14);
}

// Without a retained analysis nothing is read.
TEST_F(ResAnalyseMotsTest, SansAnalyseRetenue) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il dort ."));
  Segment segment(phrase.get(), 0, 3);
  ResAnalyseFR r(&segment, nullptr, nullptr);
  std::vector<MotAnalyse*> mots;
  r.DonneMotsArbreRetenu(mots);
  r.DonneToutesLesLectures(mots);
  std::list<InterfaceAnalex_MotResultat*> resultats;
  r.DonneMotsResultat(resultats);
  int position = 3, longueur = 0;
  EXPECT_EQ(r.ChercheMotDicoAPosition(&position, &longueur), nullptr);
  EXPECT_TRUE(mots.empty());
  EXPECT_TRUE(resultats.empty());
}

// Under a reduced result each candidate's cost is its number of shown words
// that its evaluation marked as replaced (the verb of «Il mange la tarte.»
// is), and the parser keeps the cheapest; no readability data is computed.
TEST_F(ResAnalyseMotsTest, CoutDesCandidatsEnResultatReduit) {
  CtrlReduit ctrl;
  ctrl.reduit = true;
  for (const char* phrase : {"Il mange la tarte.", "Il a manger la tarte."}) {
    SCOPED_TRACE(phrase);
    ResAnalyseFR* r = Analyse(phrase, ctrl);
    ASSERT_NE(r, nullptr);
    const AnalyseCandidate* retenue = r->DonneAnalyseRetenue();
    ASSERT_NE(retenue, nullptr);
    EXPECT_EQ(r->DonneLisibilite().NbMots, 0);
    int plusCher = 0;
    for (const AnalyseCandidate* a : r->DonneAlternatives()) {
      EXPECT_GE(a->cout, retenue->cout);
      plusCher = std::max(plusCher, a->cout);
    }
    if (std::string(phrase) == "Il mange la tarte.") {
      EXPECT_EQ(plusCher, 1);
    }
  }
}

// The first accepted candidate gives the texts of the phrases that announce
// an attached document.
TEST_F(ResAnalyseMotsTest, ExtraitsPiecesJointes) {
  CtrlReduit ctrl;
  ctrl.extraits = true;
  ResAnalyseFR* r = Analyse("Vous trouverez ci-joint le rapport.", ctrl);
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->extraits.empty());
  for (const kdt::ChaineN& e : r->extraits) EXPECT_NE(e.U16().find(u"ci-joint"), std::u16string::npos) << e.PreteUTF8();
  ctrl.extraits = false;
  r = Analyse("Vous trouverez ci-joint le rapport.", ctrl);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->extraits.empty());
}

// The retained graph is completed once the choice is made: its display
// groups show the functions of their words and it holds the prism bounds,
// whether or not the retained candidate was the first one recorded.
TEST_F(ResAnalyseMotsTest, GrapheRetenuComplete) {
  struct Cas {
    const char* texte;
    const char* mot;       // a word of the retained tree
    const char* fonction;  // part of the function its group shows
  };
  const Cas cas[] = {
      {"L’élève mange une crêpe.", "crêpe", "\vGmange\vg"},
      {"Il est content, et nous aussi.", "aussi", "(sous-entendu)"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.texte);
    CtrlCorr ctrl;
    ResAnalyseFR* r = Analyse(k.texte, ctrl);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
    const GraPhrase* graphe = r->DonneGraPhraseRetenue();
    ASSERT_NE(graphe, nullptr);
    EXPECT_FALSE(graphe->Detections().empty());
    std::vector<Mot*> mots;
    CollecteMotsArbre(r->DonneAnalyseRetenue()->arbre, mots, 0);
    const auto mot = std::find_if(mots.begin(), mots.end(),
                                  [&](const Mot* m) { return m->DonneChaine() == kdt::ChaineN(k.mot); });
    ASSERT_NE(mot, mots.end());
    const Affiche* affiche = graphe->DonneAffiche((*mot)->DonneDebut());
    ASSERT_NE(affiche, nullptr);
    ASSERT_NE(affiche->DonneDescrFonction(), nullptr);
    const std::string texte = affiche->DonneDescrFonction()->DonneTexte().PreteUTF8();
    EXPECT_NE(texte.find(k.fonction), std::string::npos) << texte;
  }
}

}  // namespace
