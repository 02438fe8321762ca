// The anglicism alerts that the anglicism setting governs.
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

// An anglicism alert's fixed text, error type EB_Anglic, nature 6, guide
// article G_Anglic, under the anglicism setting.
ResultatMessage* AlerteAnglicisme(ResultatMessage* out, const char* texte, std::uint32_t niveau, ePrismeFR prisme) {
  typContexte c;
  c.AjouteTexte(texte);
  return RemplisResultatMessage(out, 6, niveau, EB_Anglic, c, guides::G_Anglic, IdPrisme{prisme},
                                IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterAnglicismes),
                                kSansSuggestion);
}

}  // namespace

ResultatMessage* MessageAlerteAnglicSelf(ResultatMessage* out, CorrectionCandidateFR&) {
  return AlerteAnglicisme(out,
                          "Ceci semble être un mot en anglais commençant par le préfixe \vGself\vg. Envisagez de le "
                          "remplacer par un mot en français commençant par le préfixe \vGauto\vg.",
                          2, ePrismeFR::ErreursLexiqueAnglicismes);
}

}  // namespace messages
