// The compound-plural messages (the corrected word and where its «s» goes)
// and the «self» anglicism alert.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks the messages on the plural of compound words and the alert on words beginning with
// «self», under the French settings supplied by the fixture's base class. Each test creates its
// readings with perso_, wraps one of them in a candidate and compares the built message with
// literal text and result fields. The plural builders share one table, since they differ in the
// proposed word and in the sentence about the «s» but not in error type, nature, level, article or
// prism.
class MessagesPlurielAnglicismes : public essai::AvecReglagesFR {};

TEST_F(MessagesPlurielAnglicismes, PlurielMotCompose) {
  struct Cas {
    // Every builder in the table has this signature, so one loop can run them all.
    ResultatMessage* (*f)(ResultatMessage*, CorrectionCandidateFR&);
    const char* propose;
    const char* texte;
  } cas[] = {
      {&messages::MessagePluriel_MotCompose_PremierMotSansS, "grand-mères",
       "Le pluriel correct est \vGgrand-mères\vg (sans\u00A0\vGs\vg final sur la première composante du mot)."},
      {&messages::MessagePluriel_MotCompose_PremierMotAvecS, "grands-mères",
       "Le pluriel correct est \vGgrands-mères\vg (avec\u00A0\vGs\vg final sur la première composante du mot)."},
      {&messages::MessagePluriel_MotCompose_DernierMotAvecS, "arcs-en-ciel",
       "Le pluriel correct est \vGarcs-en-ciel\vg (avec\u00A0\vGs\vg final sur la dernière composante du mot)."},
  };
  for (const Cas& c : cas) {
    // Readings and candidate are rebuilt on each turn, so no proposed text carries over. The typed
    // word is «grands-mère» in all three cases, which shows that the cited plural comes from
    // texteCorrection: the last case cites «arcs-en-ciel».
    Lectures l{{"les", "grands-mère"}, &perso_};
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45, .position = 1}), nullptr);
    o.texteCorrection = kdt::ChaineN(c.propose);
    const Message m(c.f, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.typeErreur, EB_Pluriel);
    EXPECT_EQ(m.resultat.nature, 67);
    EXPECT_EQ(m.resultat.niveau, 2u);
    EXPECT_EQ(m.resultat.article, ArborescenceGuide::LienDicoDef());
    EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursOrthographeFlexion));
  }
  // Without a proposed text the corrected word is the reading itself.
  Lectures l{{"les", "grand-mères"}, &perso_};
  // texteCorrection is left untouched here, unlike in the loop.
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45, .position = 1}), nullptr);
  const Message m(&messages::MessagePluriel_MotCompose_PremierMotSansS, o);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text.
  EXPECT_EQ(m.texte.rfind("Le pluriel correct est ", 0), 0u) << m.texte;
  EXPECT_NE(m.texte.find("grand-mères"), std::string::npos) << m.texte;
}

TEST_F(MessagesPlurielAnglicismes, AlerteAnglicSelf) {
  Lectures l{{"self-made"}, &perso_};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45, .position = 0}), nullptr);
  const Message m(&messages::MessageAlerteAnglicSelf, o);
  EXPECT_EQ(m.texte,
            "Ceci semble être un mot en anglais commençant par le préfixe \vGself\vg. Envisagez de le remplacer par "
            "un mot en français commençant par le préfixe \vGauto\vg.");
  EXPECT_EQ(m.resultat.typeErreur, EB_Anglic);
  EXPECT_EQ(m.resultat.nature, 6);
  EXPECT_EQ(m.resultat.niveau, 2u);
  EXPECT_EQ(m.resultat.article, guides::G_Anglic);
  EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursLexiqueAnglicismes));
  // The alert must carry the identifier of the anglicism setting, compared by its raw value.
  EXPECT_EQ(m.resultat.reglage.valeur,
            IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterAnglicismes).valeur);
}

}  // namespace
