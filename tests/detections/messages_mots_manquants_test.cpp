// The missing-word messages: the proposed word cleaned of its blanks or the
// word cited, and the tolerated «ne» that is shown only while absent «ne»
// are not reported.
#include <gtest/gtest.h>

#include <memory>

#include "../mots/lectures_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;
namespace pos = reglages_fr::pos;

namespace {

// Checks the messages for a missing word: which word is cited, when the tolerated «ne» is
// mentioned, and the levels, natures and prisms that separate an alert from an error. No nodes are
// built: each occurrence wraps a reading taken straight from a Lectures. Where settings matter,
// they are installed in a ContextePerso before the Lectures that uses it, then toggled between
// calls on the same occurrence.
TEST(MessagesMotsManquants, MotPropose) {
  Lectures l{{"pense", "«"}};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 151}), nullptr);
  EXPECT_EQ(Message(&messages::MessageMotsManquants_General_Apres, o).texte,
            "Il semble manquer un mot, possiblement \vGpense\vg.");
  // With no correction the word itself was cited; once set, the correction takes its place. The
  // two leading blanks and the trailing one go, and the inner run of three becomes one, giving
  // "que je".
  o.texteCorrection = kdt::ChaineN(u"  que   je ");
  const Message propose(&messages::MessageMotsManquants_General_Apres, o);
  EXPECT_EQ(propose.texte, "Il semble manquer un mot, possiblement \vGque je\vg.");
  EXPECT_EQ(propose.resultat.typeErreur, EB_MotManquantNeuronal);
  EXPECT_EQ(propose.resultat.prisme.Numero(), 163);
  CorrectionCandidateFR guillemet(l.Ajoute(Lu{.categorie = 176, .position = 1}), nullptr);
  EXPECT_EQ(Message(&messages::MessageMotsManquants_General_Apres, guillemet).texte, "Il semble manquer un guillemet.");
}

TEST(MessagesMotsManquants, NeToleraySelonLeReglage) {
  ContextePerso perso;
  auto r = std::make_shared<ReglagesFR>(perso);
  // The test keeps its own shared pointer to the installed settings, so a later r->Mets changes
  // what the builders read without installing anything again.
  perso.InstalleReglages(1, r, true);
  Lectures l{{"mange"}, &perso};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 151}), nullptr);
  // With this setting on, both variants give an empty result, not merely an empty text.
  r->Mets(pos::kGeneralNeManquant, true);
  EXPECT_TRUE(Message(&messages::MessageMotsManquants_Ne_MalgreReglageTolerance, o).resultat.EstVide());
  EXPECT_TRUE(Message(&messages::MessageMotsManquants_Ne_Fam_MalgreReglageTolerance, o).resultat.EstVide());
  r->Mets(pos::kGeneralNeManquant, false);
  const Message alerte(&messages::MessageMotsManquants_Ne_MalgreReglageTolerance, o);
  const Message erreur(&messages::MessageMotsManquants_Ne_Fam_MalgreReglageTolerance, o);
  // rfind with position 0 can only match at the start, so 0 means the text begins with this prefix
  // and any other text gives npos.
  EXPECT_EQ(alerte.texte.rfind("Vos réglages demandent de tolérer le «ne» manquant, mais il pourrait ici s'agir", 0),
            0u);
  // The two builders share their sentence and differ in what follows: level 0 and nature 15 for
  // the alert, level 2 and nature 40 for the error.
  EXPECT_EQ(alerte.texte, erreur.texte);
  EXPECT_EQ(alerte.resultat.niveau, 0u);
  EXPECT_EQ(alerte.resultat.nature, 15);
  EXPECT_EQ(alerte.resultat.prisme.Numero(), 199);
  EXPECT_EQ(erreur.resultat.niveau, 2u);
  EXPECT_EQ(erreur.resultat.nature, 40);
  EXPECT_EQ(erreur.resultat.prisme.Numero(), 159);
  EXPECT_EQ(erreur.resultat.reglage, IdReglage(2, 0, 6));
}

TEST(MessagesMotsManquants, NeRequisSiYDevientIl) {
  Lectures l{{"y", "a"}};
  // The occurrence is on "y", the word the message cites, and no settings are installed for this
  // case.
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 150}), nullptr);
  const Message m(&messages::MessageAlerteFamNeRequisSiYDevientIl, o);
  EXPECT_EQ(m.texte,
            "Si vous modifiez \vGy\vg pour \vGil(s)\vg, prenez soin d’ajouter également le \vGne\vg manquant.");
  EXPECT_EQ(m.resultat.typeErreur, EB_Fam);
  EXPECT_EQ(m.resultat.nature, 15);
  EXPECT_EQ(m.resultat.niveau, 0u);
  EXPECT_EQ(m.resultat.article, guides::G_NeManquantOuDeTrop);
  EXPECT_EQ(m.resultat.prisme.Numero(), 199);
  EXPECT_EQ(m.resultat.reglage, IdReglageFR(pos::kNiveauxAlerterFamiliersMoyen));
}

}  // namespace
