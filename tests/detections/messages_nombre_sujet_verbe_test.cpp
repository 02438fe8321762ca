// The number alerts of a verb and its doubtful subject, written from
// templates that cite the occurrence's nodes: the render codes given, the
// empty result when the cited subject is missing, the verb suggested in the
// other number.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_remplissage.h"
#include "message_essai.h"
#include "mots/message_detection.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

class MessagesNombreSujetVerbe : public essai::AvecReglagesFR {
 protected:
  MessagesNombreSujetVerbe() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesNombreSujetVerbe, ModelesCitantLesNoeuds) {
  Lectures l{{"beaucoup", "vient"}, &perso_};
  SArbre* beaucoup = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 0}));
  SArbre* vient = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  CorrectionCandidateFR o(vient, nullptr);
  // The subject is cited: without it, no message.
  EXPECT_EQ(Message(&messages::MessageAlerteSujetAdvDeQuantitay_HabituellementPlur, o).texte, "");
  // A message that cites only the verb needs nothing else.
  const Message qui(&messages::MessageAlerteSujetQuiInterro_HabituellementSing, o);
  EXPECT_EQ(qui.resultat.nature, 5);
  EXPECT_EQ(qui.resultat.typeErreur, EB_HabituellementSing);
  o.noeudReferent = beaucoup;
  const Message m(&messages::MessageAlerteSujetAdvDeQuantitay_HabituellementPlur, o);
  EXPECT_EQ(m.texte,
            "Avec le sujet \vGbeaucoup\vg, le verbe est généralement pluriel. Assurez-vous que le singulier est "
            "justifié ici.");
  EXPECT_EQ(m.resultat.niveau, 2u);
  ASSERT_EQ(m.resultat.motsReferences.size(), 1u);
  EXPECT_EQ(m.resultat.texte.U16()[m.resultat.texte.U16().find(u'\x07') + 1], u'\x08');  // the render code given
}

TEST_F(MessagesNombreSujetVerbe, ReferencesDuModele) {
  Lectures l{{"il", "vient"}, &perso_};
  Mot* il = l.Ajoute(Lu{.categorie = 108, .position = 0});
  SArbre* vient = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  CorrectionCandidateFR o(vient, nullptr);
  o.premierMot = il;
  typContexte c;
  EXPECT_TRUE(messages::AjouteGabarit(c, o, "⟨premierMot:1⟩ puis ⟨premierNoeud:7⟩."));
  const std::u16string& t = c.texte.U16();
  // A word reference gets bit 0x2000, a node reference its code alone.
  EXPECT_EQ(t, std::u16string(u"\x07") + char16_t(0x2001) + u" puis \x07" + char16_t(0x7) + u".");
  typContexte d;
  EXPECT_FALSE(messages::AjouteGabarit(d, o, "avec ⟨noeudLie:1⟩"));     // missing
  EXPECT_FALSE(messages::AjouteGabarit(d, o, "avec ⟨inconnu:1⟩"));      // unknown object
  EXPECT_FALSE(messages::AjouteGabarit(d, o, "avec ⟨premierMot:zz⟩"));  // bad code
}

}  // namespace
