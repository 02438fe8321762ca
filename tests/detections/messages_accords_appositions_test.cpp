// The agreement messages of appositions and set expressions: the empty
// result without the cited node, the wording chosen by the related node,
// the error and alert forms of the singular in a set expression.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_accords_appositions.h"
#include "message_essai.h"
#include "mots/message_detection.h"
#include "verbule/guides.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

class MessagesAccordsAppositions : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsAppositions() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsAppositions, SingulierDansExpressionErreurOuAlerte) {
  Lectures l{{"atteint", "de", "Rougeoles"}, &perso_};
  SArbre* atteint = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 0}));
  SArbre* rougeoles = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .nombre = 2, .forme = "rougeoles"}));
  CorrectionCandidateFR o(rougeoles, nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordAtteintDeSemMaladie_Singulier, o).texte, "");
  o.noeudReferent = atteint;
  const Message e(&messages::MessageAccordAtteintDeSemMaladie_Singulier, o);
  // The noun as written (case kept), the related node's reading form.
  EXPECT_EQ(e.texte, "\vGRougeoles\vg s’écrit généralement au singulier dans cette expression avec \vGatteint\vg.");
  EXPECT_EQ(e.resultat.niveau, 2u);
  EXPECT_EQ(e.resultat.nature, 15);
  EXPECT_TRUE(e.resultat.suggestion.texte.EstVide());
  const Message a(&messages::MessageAlerteAtteintDeSemMaladie_HabituellementSing, o);
  EXPECT_EQ(a.texte, e.texte);
  EXPECT_EQ(a.resultat.niveau, 0u);
  EXPECT_EQ(a.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::AlertesGrammaireNom));
}

TEST_F(MessagesAccordsAppositions, ReferencesEtConstantes) {
  Lectures l{{"sans", "enfant", "jour"}, &perso_};
  SArbre* enfant = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* jour = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  CorrectionCandidateFR o(enfant, nullptr);
  // The first node cited twice.
  const Message s(&messages::MessageAccordNombreApresSans_Singulier, o);
  EXPECT_EQ(s.texte, "Dans l’expression \vGsans\vg \vGenfant\vg, \vGenfant\vg est toujours singulier.");
  EXPECT_EQ(s.resultat.article, guides::G_NombreApresSans);
  // A row that cites the related node has no message without it.
  EXPECT_EQ(Message(&messages::MessageAccordApposSurTemporelLeLundiSoir_Singulier, o).texte, "");
  EXPECT_EQ(Message(&messages::MessageAdjectifApresNom, o).texte, "");
  o.noeudReferent = jour;
  const Message r(&messages::MessageAccordApposReference_Pluriel, o);
  EXPECT_NE(r.texte.find(" est singulier quand il précède \vGjour\vg."), std::string::npos) << r.texte;
  EXPECT_EQ(r.resultat.typeErreur, EB_AccEnNbreFautif);
  const Message g(&messages::MessageAccordAuxGoutsDuJour_Singulier, o);
  EXPECT_EQ(g.resultat.article, ArborescenceGuide::LienDicoLoc());
  EXPECT_EQ(g.resultat.nature, 47);
}

}  // namespace
