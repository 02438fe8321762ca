// The plural messages: which component of a compound word takes the «s».
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_remplissage.h"
#include "verbule/guides.h"

namespace messages {

namespace {

// A compound's plural: the corrected word and where its «s» goes (a
// no-break space before «\vGs»).
ResultatMessage* MotCompose(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele) {
  return RemplisLigne(out, o,
                      {modele, EB_Pluriel, 67, ArborescenceGuide::LienDicoDef(), ePrismeFR::ErreursOrthographeFlexion});
}

}  // namespace

ResultatMessage* MessagePluriel_MotCompose_DernierMotAvecS(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MotCompose(out, o,
                    "Le pluriel correct est {forme} (avec\u00A0\vGs\vg final sur la dernière composante du mot).");
}

ResultatMessage* MessagePluriel_MotCompose_PremierMotAvecS(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MotCompose(out, o,
                    "Le pluriel correct est {forme} (avec\u00A0\vGs\vg final sur la première composante du mot).");
}

ResultatMessage* MessagePluriel_MotCompose_PremierMotSansS(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MotCompose(out, o,
                    "Le pluriel correct est {forme} (sans\u00A0\vGs\vg final sur la première composante du mot).");
}

}  // namespace messages
