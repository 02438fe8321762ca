// The messages of the prepositions before place names and of the negation:
// the place named twice (three times for the city or the province), the
// empty result without the place, and the negative imperative rewritten
// with its pronoun before the verb.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_remplissage.h"
#include "message_essai.h"

using essai::Droite;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks the messages on prepositions before place names and on negation by running each message
// function on a small hand-built sentence. Nodes made from the readings go into a
// CorrectionCandidateFR, and Message gives back the rendered text and the result's fields. A
// function that lacks the context it needs, such as noeudReferent or a syntactic trait, is
// expected to give an empty text, so several tests call the same function with and without it.
class MessagesLieuxNegation : public essai::AvecReglagesFR {
 protected:
  MessagesLieuxNegation() { InstalleRenduNoeuds(); }
};

// The candidate stands on the preposition and the place comes through noeudReferent. The same
// candidate then serves all the functions, so the differences in wording come from the function
// called.
TEST_F(MessagesLieuxNegation, PrepositionDevantUnNomDeLieu) {
  Lectures l{{"en", "Japon"}, &perso_};
  SArbre* prep = l.Noeud(l.Ajoute(Lu{.categorie = 12, .position = 0}));
  SArbre* lieu = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 1}));
  CorrectionCandidateFR o(prep, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteNPDetEtPrepPrepA, o).texte, "");  // no place given
  o.noeudReferent = lieu;
  const Message au(&messages::MessageAlerteNPDetEtPrepPrepA, o);
  EXPECT_EQ(au.texte, "Pour introduire \vGJapon\vg, on écrit habituellement \vGau\vg \vGJapon\vg.");
  EXPECT_EQ(au.resultat.typeErreur, EB_ARequis);
  EXPECT_EQ(au.resultat.niveau, 1u);
  EXPECT_EQ(au.resultat.article, 264);
  // The city and province wording appears even with «Japon»: this function does not look at which
  // place it is given.
  EXPECT_EQ(Message(&messages::MessageAlerteNPDetEtPrepPrepAQuebec, o).texte,
            "Pour introduire \vGJapon\vg, on écrit habituellement \vGà\vg \vGJapon\vg, pour la ville, ou \vGau\vg "
            "\vGJapon\vg, pour la province.");
  EXPECT_EQ(Message(&messages::MessageAlerteNPDetEtPrepPrepAuxManqueDet, o).texte,
            "Il manque un déterminant. Pour introduire \vGJapon\vg, on écrit normalement \vGaux\vg \vGJapon\vg.");
  // The lambda adapts a function of three arguments to the two that Message passes. The place is
  // set here, so the empty text comes from the value 10 and not from a missing node.
  EXPECT_EQ(Message([](ResultatMessage* out,
                       CorrectionCandidateFR& c) { return messages::RemplisMessagePrepositionNomDeLieu(out, c, 10); },
                    o)
                .texte,
            "");
}

TEST_F(MessagesLieuxNegation, NegationsSimples) {
  Lectures l{{"ne"}, &perso_};
  SArbre* ne = l.Noeud(l.Ajoute(Lu{.categorie = 21}));
  CorrectionCandidateFR o(ne, nullptr);
  const Message m(&messages::MessageAlerteNegIncomplete, o);
  EXPECT_EQ(m.texte,
            "Il semble manquer un mot négatif pour accompagner l’adverbe \vGne\vg\u00A0: \vGpas\vg, \vGplus\vg, "
            "\vGque\vg, etc.");
  EXPECT_EQ(m.resultat.typeErreur, EB_NegIncomplete);
  EXPECT_EQ(m.resultat.nature, 31);
  // The proposal is to delete the word, expressed by a constant in place of a replacement text.
  const Message compar(&messages::MessageAlerteNeExpletifSurpefluAvecAdvCompar, o);
  EXPECT_EQ(compar.resultat.suggestion, kSuggereSuppression);
  EXPECT_EQ(Message(&messages::MessageAlerteNeExpletifSurpefluAvecSansQue, o).texte, "");  // «sans que» not given
}

TEST_F(MessagesLieuxNegation, ImperatifNegatifAvecLePronomApresLeVerbe) {
  // «donne-moi pas»: «moi» becomes «me», before the verb, after «ne».
  Lectures l{{"donne", "-moi", "pas"}, &perso_};
  // The fixed word identifies the pronoun that the message rewrites as «me»; the citation keeps
  // the typed form with its hyphen, «-moi».
  SArbre* moi = l.Noeud(l.Ajoute(Lu{.categorie = 108, .position = 1, .fixe = MotFixeMoiPronPers451, .nombre = 1}));
  SArbre* pas = l.Noeud(l.Ajoute(Lu{.categorie = 21, .position = 2}));
  // The verb's node is built last because it takes its two right-hand dependents as arguments: the
  // pronoun by relation 48 and «pas» by relation 26.
  SArbre* donne =
      l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 0, .modes = 8}), {Droite(moi, 48), Droite(pas, 26)});
  // Trait 8 opens the way to this message; the end of the test clears it on the same tree and
  // expects an empty text.
  donne->MetsTraitSyntaxique(8, true);
  CorrectionCandidateFR o(donne, nullptr);
  const Message m(&messages::MessageAlerteNegImperMalFaite, o);
  // Typed «donne», «-moi», «pas» comes out as «ne me donne pas…»: the pronoun moves to the left of
  // the verb and «ne», absent from the sentence, is added.
  EXPECT_EQ(m.texte,
            "En tournure négative, le pronom complément \vG-moi\vg devrait plutôt s’écrire \vGme\vg et se situer à "
            "gauche de l’impératif\u00A0: \vGne\vg \vGme\vg \vGdonne\vg \vGpas\vg\vG…\vg");
  EXPECT_EQ(m.resultat.typeErreur, EB_Negation);
  // Without the trait of a negative imperative, nothing.
  donne->MetsTraitSyntaxique(8, false);
  EXPECT_EQ(Message(&messages::MessageAlerteNegImperMalFaite, o).texte, "");
}

}  // namespace
