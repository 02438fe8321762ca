// The pleonasm alerts: the threshold that makes an error or a milder alert,
// the related node the message needs, «que … juste» certain or not by the
// adverbs' positions, and the pronominal infinitive without «auto».
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Fixture whose base supplies perso_, which the tests hand to their Lectures. The constructor
// installs the node renderer before a test body runs, because the messages quote words by
// reference to nodes. GoogleTest builds a new fixture object for each test, so the installation is
// repeated for both.
class MessagesAlertesPleonasmes : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesPleonasmes() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAlertesPleonasmes, SeuilEtNoeudLie) {
  Lectures l{{"répéter", "encore"}, &perso_};
  SArbre* repeter = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 0}));
  SArbre* encore = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 1}));
  CorrectionCandidateFR o(repeter, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlertePleonasmePossibilitay, o).texte, "");  // needs the related node
  // Completing the same candidate, instead of building another, shows that the related node alone
  // separates the empty text from the messages below.
  o.noeudReferent = encore;
  const Message max(&messages::MessageAlertePleonasmeIteratifMax, o);
  EXPECT_EQ(max.resultat.niveau, 0u);
  EXPECT_EQ(max.resultat.reglage, IdReglage(2, 4, 35));
  EXPECT_NE(max.texte.find(" et le complément "), std::string::npos) << max.texte;
  // Same candidate, other threshold: Max gives level 0 under setting index 35, Moyen gives level 2
  // under index 34.
  const Message moyen(&messages::MessageAlertePleonasmeIteratifMoyen, o);
  EXPECT_EQ(moyen.resultat.niveau, 2u);
  EXPECT_EQ(moyen.resultat.reglage, IdReglage(2, 4, 34));
  EXPECT_EQ(moyen.resultat.typeErreur, EB_Pleonasme);
  EXPECT_EQ(moyen.resultat.nature, 73);
}

TEST_F(MessagesAlertesPleonasmes, QueJusteSelonLaPlaceDesAdverbes) {
  Lectures l{{"que", "juste", "ici", "seulement"}, &perso_};
  SArbre* que = l.Noeud(l.Ajoute(Lu{.categorie = 32, .position = 0}));
  SArbre* juste = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 1}));
  SArbre* seulement = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 3}));
  // Positions 0 and 1 touch, so the wording is affirmative and the level is 2. With «seulement» at
  // position 3, two places further on, the wording becomes «semblent ici exprimer» and the level
  // falls to 1.
  CorrectionCandidateFR colles(que, juste, nullptr);
  const Message certain(&messages::MessageAlertePleonasmeQueJuste, colles);
  EXPECT_EQ(certain.texte,
            "Les adverbes \vGjuste\vg et \vGque\vg expriment tous les deux la restriction. Supprimez l’un des deux.");
  EXPECT_EQ(certain.resultat.niveau, 2u);
  CorrectionCandidateFR ecartes(que, seulement, nullptr);
  const Message doute(&messages::MessageAlertePleonasmeQueJuste, ecartes);
  EXPECT_EQ(doute.resultat.niveau, 1u);
  EXPECT_NE(doute.texte.find("semblent ici exprimer"), std::string::npos) << doute.texte;
  // Both nodes have category 35 here and neither is the «que» of category 32, so no text comes
  // out.
  CorrectionCandidateFR sansRestrictif(juste, seulement, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlertePleonasmeQueJuste, sansRestrictif).texte, "");
}

}  // namespace
