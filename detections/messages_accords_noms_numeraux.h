// Message builders of the noun, determiner and numeral agreement family that
// other families call.
#pragma once

#include "mots/message_detection.h"

class CorrectionCandidateFR;

namespace messages {

// "⟨first node⟩ est habituellement au singulier dans l’expression «en»
// ⟨first node⟩.": the error form, or with `alerte` the alert form that asks
// to check the plural and proposes the singular of the first node's head word.
ResultatMessage* MessageSingulierApresEn(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool alerte);

// "⟨first node⟩ est invariable quand il suit une unité …": the error form,
// or with `alerte` the alert form («préférablement») that proposes the
// masculine singular of the first node's head word. The kind of unit comes
// from the related node's inflection information; the empty result without it.
ResultatMessage* RemplisMessageInvariableApresUnite(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                    bool alerte);

}  // namespace messages
