// The plural, substitution, hyphen and diacritic messages made of pieces:
// the row's values, the nodes cited through their carriers, and the empty
// result when an object the message cites is missing.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

TEST(MessagesSubstitutionsTraitsUnion, MorceauxEtValeurs) {
  InstalleRenduNoeuds();
  Lectures l{{"naif", "mange"}};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51})), nullptr);
  const Message trema(&messages::MessageOrtho_TremaRequis, o);
  EXPECT_EQ(trema.texte, "Ce mot s’écrit avec un tréma.");
  EXPECT_EQ(trema.resultat.typeErreur, EB_Trema);
  EXPECT_EQ(trema.resultat.article, 657);
  EXPECT_EQ(trema.resultat.prisme.Numero(), 132);
  EXPECT_EQ(trema.resultat.nature, 29);

  // «ne … par»: the verb is cited by its canonical form; without it, no message.
  EXPECT_TRUE(Message(&messages::MessageSubstitue_ParPas, o).resultat.EstVide());
  Mot* verbe = l.Ajoute(Lu{.categorie = 151, .position = 1});
  verbe->MetsFormeCanonique(kdt::ChaineN(u"manger"));
  o.noeudReferent = l.Noeud(verbe);
  const Message par(&messages::MessageSubstitue_ParPas, o);
  EXPECT_EQ(par.texte,
            "La présence de \vGne\vg à gauche du verbe \vGmanger\vg semble indiquer qu’on voulait écrire \vGpas\vg "
            "(adverbe négatif) plutôt que \vGpar\vg (préposition).");
  EXPECT_EQ(par.resultat.typeErreur, EB_MotMalEcrit);

  const Message critique(&messages::MessageSubstitue_TelQueComme, o);
  EXPECT_EQ(critique.resultat.reglage, IdReglage(2, 4, 28));
  EXPECT_EQ(critique.resultat.typeErreur, EB_Critiquay);
}

}  // namespace
