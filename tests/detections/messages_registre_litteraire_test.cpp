// The literary-register alerts: two distinct nodes where the message needs
// them, a cited node the occurrence lacks named as no object.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

class MessagesRegistreLitteraire : public essai::AvecReglagesFR {
 protected:
  MessagesRegistreLitteraire() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesRegistreLitteraire, AlertesDeStyleLitteraire) {
  Lectures l{{"tous", "deux"}, &perso_};
  SArbre* tous = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 0}));
  SArbre* deux = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1}));
  CorrectionCandidateFR seul(tous, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteLittTousDeux, seul).texte, "");  // one node only
  CorrectionCandidateFR o(tous, deux, nullptr);
  const Message m(&messages::MessageAlerteLittTousDeux, o);
  EXPECT_EQ(m.texte,
            "La tournure \vGtous\vg \vGdeux\vg relève d’un style soutenu. Dans la langue courante, on écrit plutôt "
            "\vGtous\vg \vG\vSles\vs\vg \vGdeux\vg.");
  EXPECT_EQ(m.resultat.nature, 55);
  EXPECT_EQ(m.resultat.typeErreur, EB_LittSynt);
  // A node the template cites but the occurrence lacks is cited as no object; the text goes on.
  CorrectionCandidateFR mot(l.Ajoute(Lu{.categorie = 12, .position = 0}), nullptr);
  EXPECT_NE(Message(&messages::MessageAlerteLittEnLe, mot).texte.find("est soutenue"), std::string::npos);
  const Message nombre(&messages::MessageAlerteLittEtVxUniteFormantRarementUnNbre, o);
  EXPECT_EQ(nombre.texte, "L’emploi de \vGtous\vg dans la composition d’un nombre est de style soutenu et vieilli.");
  EXPECT_EQ(nombre.resultat.typeErreur, EB_LittEtVx);
}

}  // namespace
