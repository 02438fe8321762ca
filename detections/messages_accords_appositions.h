// Message builders of the apposition agreement family that other families call.
#pragma once

#include "mots/message_detection.h"

class CorrectionCandidateFR;

namespace messages {

// "Quand il suit le nom, ‹first node› a une valeur d’adjectif; il s’accorde
// donc en genre et en nombre avec ‹related node›."; the empty result without
// the related node.
ResultatMessage* MessageAdjectifApresNom(ResultatMessage* out, CorrectionCandidateFR& occurrence);

}  // namespace messages
