// The sentence graph of an analysis built from its words: display groups
// follow the spans of the words' findings.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analex/detections_lexicales.h"
#include "analyse/res_analyse_fr.h"
#include "mots/fabrique_mots_test.h"
#include "verbule/phrase.h"

namespace {

using essai::Lecture;

TEST(GrapheResultat, GroupesSelonLesDetections) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("le zorglub bleu dort ici ."));
  Segment segment(phrase.get(), 0, 6);
  std::unique_ptr<Mot> le(Lecture(nullptr, "le", 53, {}, 0, 1)), zorglub(Lecture(nullptr, "zorglub", 45, {}, 1, 2)),
      bleu(Lecture(nullptr, "bleu", 51, {}, 2, 3)), dort(Lecture(nullptr, "dort", 151, {}, 3, 4)),
      ici(Lecture(nullptr, "ici", 35, {}, 4, 5));
  // A finding over «zorglub bleu» raised on the first word, one on «ici».
  AjouteDetectionLexicale(*zorglub, kOrthoMotInconnu);
  zorglub->Detections(0).back()->dernierMot = bleu.get();
  AjouteDetectionLexicale(*ici, kCasseCasse);
  ResAnalyseFR r(&segment, nullptr, nullptr);
  // Words in any order; the period has no word.
  const GraPhrase* g = r.ConstruisGrapheDesMots({ici.get(), le.get(), bleu.get(), zorglub.get(), dort.get()});
  ASSERT_NE(g, nullptr);
  for (int j = 0; j < 6; ++j) ASSERT_NE(g->DonneAffiche(j), nullptr) << j;
  EXPECT_FALSE(g->DonneAffiche(0)->AErreurs());
  EXPECT_EQ(g->DonneAffiche(1), g->DonneAffiche(2)) << "one group over the finding's words";
  ASSERT_EQ(g->DonneAffiche(1)->Erreurs().size(), 1u);
  const ErreurAffichee* e = g->DonneAffiche(1)->Erreurs()[0];
  EXPECT_EQ(e->debut, 1);
  EXPECT_EQ(e->fin, 3);
  EXPECT_EQ(e->debutGroupe, 1);
  EXPECT_EQ(e->finGroupe, 3);
  EXPECT_EQ(e->info->DonneNomDetection().PreteUTF8(), "Ortho_MotInconnu");
  EXPECT_GT(e->info->DonneNoDetection(), 0);
  EXPECT_FALSE(g->DonneAffiche(3)->AErreurs());
  EXPECT_NE(g->DonneAffiche(3), g->DonneAffiche(1));
  ASSERT_EQ(g->DonneAffiche(4)->Erreurs().size(), 1u);
  EXPECT_EQ(g->DonneAffiche(4)->Erreurs()[0]->info->DonneNomDetection().PreteUTF8(), "Casse_Casse");
  EXPECT_FALSE(g->DonneAffiche(5)->AErreurs()) << "a token without a word gets a plain display";
}

// The findings of a word the error-list validation refused are not shown;
// the other words keep theirs.
TEST(GrapheResultat, MotRefuseSansDetections) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("le zorglub dort ici ."));
  Segment segment(phrase.get(), 0, 5);
  std::unique_ptr<Mot> zorglub(Lecture(nullptr, "zorglub", 45, {}, 1, 2)), ici(Lecture(nullptr, "ici", 35, {}, 3, 4));
  AjouteDetectionLexicale(*zorglub, kOrthoMotInconnu);
  AjouteDetectionLexicale(*ici, kCasseCasse);
  ResAnalyseFR r(&segment, nullptr, nullptr);
  const GraPhrase* g = r.ConstruisGrapheDesMots({zorglub.get(), ici.get()}, false, {ici.get()});
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->DonneAffiche(1)->AErreurs());
  EXPECT_FALSE(g->DonneAffiche(3)->AErreurs());
}

// A reading proposed by the verb-form confusion pass shows its finding in a
// complete analysis only; an unknown word keeps its finding in both.
TEST(GrapheResultat, PropositionDeConfusionSelonLArbre) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il va au marcher zorglub ."));
  Segment segment(phrase.get(), 0, 6);
  std::unique_ptr<Mot> marcher(Lecture(nullptr, "marcher", 151, {}, 3, 4)),
      zorglub(Lecture(nullptr, "zorglub", 45, {}, 4, 5));
  marcher->MetsOrigine(1);
  marcher->MetsDrapeau25(true);
  marcher->MetsPrecisionOrigine(1);
  AjouteDetectionLexicale(*marcher, "Conjug_Infinitif_PasPP_1erGroupe");
  AjouteDetectionLexicale(*zorglub, kOrthoMotInconnu);
  ResAnalyseFR r(&segment, nullptr, nullptr);
  for (bool secours : {false, true}) {
    const GraPhrase* g = r.ConstruisGrapheDesMots({marcher.get(), zorglub.get()}, secours);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->DonneAffiche(3)->AErreurs(), !secours) << secours;
    ASSERT_TRUE(g->DonneAffiche(4)->AErreurs()) << secours;
  }
  // Without its confusion code the same reading is not a proposal.
  marcher->MetsPrecisionOrigine(0);
  EXPECT_TRUE(r.ConstruisGrapheDesMots({marcher.get()}, true)->DonneAffiche(3)->AErreurs());
}

// A finding joined to its right takes the next word into its group; one
// joined to its left takes its group to the word before; at the same first
// token the finding joined to its left comes first.
TEST(GrapheResultat, DetectionsJointesAuxMotsVoisins) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il zorglub dort bien ici ."));
  Segment segment(phrase.get(), 0, 6);
  std::unique_ptr<Mot> il(Lecture(nullptr, "il", 113, {}, 0, 1)), zorglub(Lecture(nullptr, "zorglub", 45, {}, 1, 2)),
      dort(Lecture(nullptr, "dort", 151, {}, 2, 3)), bien(Lecture(nullptr, "bien", 35, {}, 3, 4)),
      ici(Lecture(nullptr, "ici", 35, {}, 4, 5));
  AjouteDetectionLexicale(*zorglub, kOrthoMotInconnu);
  AjouteDetectionLexicale(*ici, kCasseCasse);
  AjouteDetectionLexicale(*ici, kOrthoMotInconnu);
  ResAnalyseFR r(&segment, nullptr, nullptr);
  const std::vector<Mot*> mots = {il.get(), zorglub.get(), dort.get(), bien.get(), ici.get()};
  const GraPhrase* g = r.ConstruisGrapheDesMots(mots);
  EXPECT_NE(g->DonneAffiche(1), g->DonneAffiche(2)) << "no mark: the finding keeps to its word";
  EXPECT_NE(g->DonneAffiche(3), g->DonneAffiche(4));
  ASSERT_EQ(g->DonneAffiche(4)->Erreurs().size(), 2u);
  EXPECT_EQ(g->DonneAffiche(4)->Erreurs()[0]->info->DonneNomDetection().PreteUTF8(), "Casse_Casse");

  zorglub->Detections(0).back()->etat |= EtatJointADroite;
  ici->Detections(0).back()->etat |= EtatJointAGauche;
  g = r.ConstruisGrapheDesMots(mots);
  EXPECT_EQ(g->DonneAffiche(1), g->DonneAffiche(2));
  EXPECT_NE(g->DonneAffiche(2), g->DonneAffiche(3));
  EXPECT_EQ(g->DonneAffiche(3), g->DonneAffiche(4));
  ASSERT_EQ(g->DonneAffiche(4)->Erreurs().size(), 2u);
  const ErreurAffichee* premiere = g->DonneAffiche(4)->Erreurs()[0];
  EXPECT_EQ(premiere->info->DonneNomDetection().PreteUTF8(), "Ortho_MotInconnu");
  EXPECT_EQ(premiere->debutGroupe, 3);
  EXPECT_EQ(premiere->debut, 4) << "the finding keeps its own span";
}

}  // namespace

namespace {

// A word shown through the one before it (contracted into it) takes that
// word's display unless it is joined to its right.
TEST(GrapheResultat, MotMontreParLePrecedentDansSonGroupe) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il parle de le chat ."));
  Segment segment(phrase.get(), 0, 6);
  std::unique_ptr<Mot> de(Lecture(nullptr, "de", 14, {}, 2, 3)), le(Lecture(nullptr, "le", 53, {}, 3, 4)),
      chat(Lecture(nullptr, "chat", 45, {}, 4, 5));
  AjouteDetectionLexicale(*de, kCasseCasse);
  le->MetsDrapeauMorpho1(true);
  ResAnalyseFR r(&segment, nullptr, nullptr);
  const std::vector<Mot*> mots = {de.get(), le.get(), chat.get()};
  const GraPhrase* g = r.ConstruisGrapheDesMots(mots);
  EXPECT_EQ(g->DonneAffiche(3), g->DonneAffiche(2));
  EXPECT_NE(g->DonneAffiche(4), g->DonneAffiche(2));
  le->MetsTraitsLexicauxEtDrapeau1(kMasqueTrait17);
  g = r.ConstruisGrapheDesMots(mots);
  EXPECT_NE(g->DonneAffiche(3), g->DonneAffiche(2)) << "joined to its right";
  EXPECT_FALSE(g->DonneAffiche(3)->AErreurs());
}

}  // namespace
