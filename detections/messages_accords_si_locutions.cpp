// The agreement messages of verbs after «si» and of a few fixed
// constructions: the tense and mood that «si» asks for, «international» in
// a neutral construction, «à la toute fin», the ordinal articles («10e et
// suivants»), «aucun» before a noun.
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

using namespace guides;

namespace {
using Accord = LigneMessage;
}  // namespace

ResultatMessage* MessageAccordALImparfaitDeLIndicAvecSi(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Accord tense 4 selects the wording for the future. If the first node or its word is missing,
  // the flag is false and the text speaks of the conditional. The error type, guide and prism do
  // not depend on it.
  const bool futur = o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->DonneTempsAccord() == 4;
  return RemplisLigne(out, o,
                      {futur ? "Le «si» demande l’imparfait ici." : "Le «si» demande l’imparfait, pas le conditionnel.",
                       EB_TempsFautif, 59, G_ModeTempsAvecSi, ePrismeFR::ErreursGrammaireVerbe});
}

// The stored text keeps its straight apostrophe.
ResultatMessage* MessageAccordArticles10EtSuivants_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence names the word that the ordinal agrees with, so the result is empty when there is
  // no related node.
  if (!o.noeudReferent) return MessageVide(out);
  return RemplisLigne(out, o,
                      {"⟨premierNoeud:801⟩ s'accorde en genre avec ⟨noeudLie:801⟩.", EB_AccEnGenreFautif, 43,
                       G_ApposNumerale, ePrismeFR::ErreursGrammaireNumeral});
}

// Only the number flag is set, so gender plays no part in the message; what is particular to
// «aucun» is the guide article.
ResultatMessage* MessageAccordDetNom_NomAuSing_Aucun(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageMemeGenreNombre(out, o, false, true, G_DeterAucun, ePrismeFR::ErreursGrammaireNom, IdReglage());
}

// Each use defines one public builder called Message followed by `nom`. The remaining arguments
// fill an Accord in field order, so a text split over several literals still counts as one
// argument. The macro is removed after the last row to keep the name free.
#define VERBULE_MESSAGE_ACCORD(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, Accord{__VA_ARGS__});                             \
  }

// This text and the next are fixed and cite no word, whereas the last two rows name the first
// node. The difference between the first two lies in the fault reported: a wrong tense here, a
// wrong mood in the next.
VERBULE_MESSAGE_ACCORD(AccordALImparfaitAvecSi,
                       "Avec «si», on exprime une condition au présent ou à l’imparfait, et non au futur.",
                       EB_TempsFautif, 90, G_ModeTempsAvecSi, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordALIndicatifAvecSi, "Le «si» demande le mode indicatif.", EB_ModeFautif, 58,
                       G_ModeTempsAvecSi, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordALInternational_MascSing,
                       "⟨premierNoeud:1⟩ reste neutre (masculin singulier) dans cette construction.", EB_MascSing, 48,
                       0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordALaTouteFin_Singulier,
                       "Dans l’expression\vG à la toute fin \vg, ⟨premierNoeud:1⟩ est toujours au singulier.",
                       EB_AccEnNbreFautif, 63, 0, ePrismeFR::ErreursGrammaireNom)

#undef VERBULE_MESSAGE_ACCORD

}  // namespace messages
