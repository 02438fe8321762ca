// The alerts on agreements left for the user to check: the empty result
// without the related node, the question chosen by the participle, the
// related node cited twice.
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

// Checks two alerts on one candidate, the participle «dormi», whose related node is «heures». The
// first alert is silent until that node is set, then both cite it. The rendering is installed in
// the constructor, before a message is built.
class MessagesAccordsAVerifier : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsAVerifier() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsAVerifier, AccordsAVerifier) {
  Lectures l{{"les", "heures", "dormi"}, &perso_};
  SArbre* heures = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 2, .nombre = 2}));
  SArbre* dormi = l.Noeud(l.Ajoute(Lu{.categorie = 205, .position = 2}));
  CorrectionCandidateFR o(dormi, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlertePartPasseAvecComplDeMesure_AccAVerifier, o).texte, "");
  // No link joins the two nodes in the tree, so this field is the builders' way to reach «heures».
  o.noeudReferent = heures;
  const Message m(&messages::MessageAlertePartPasseAvecComplDeMesure_AccAVerifier, o);
  EXPECT_EQ(m.texte.rfind("S’il répond à la question \vIcombien de temps?\vi, ", 0), 0u) << m.texte;
  EXPECT_NE(m.texte.find(" est un complément de mesure, et le participe passé doit être invariable."),
            std::string::npos);
  EXPECT_EQ(m.resultat.typeErreur, EB_AccAVerifier);
  EXPECT_EQ(m.resultat.niveau, 0u);
  EXPECT_EQ(Message(&messages::MessageAlerteSorteDeNEpitPost_AccAVerifier, o).texte,
            "Dans cette construction avec \vGheures\vg, l’adjectif est plus souvent accordé avec le complément en "
            "\vGde\vg. Vérifiez si l’accord avec \vGheures\vg correspond au sens visé.");
}

}  // namespace
