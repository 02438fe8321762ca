// Message builders whose texts are written with their families: each gives
// the empty message result for now.
#include "detections/messages.h"

#include <new>

#include "kdt/a_ecrire.h"
#include "mots/message_detection.h"

namespace messages {

#define VERBULE_MESSAGE_A_ECRIRE(nom)                                  \
  ResultatMessage* nom(ResultatMessage* out, CorrectionCandidateFR&) { \
    VERBULE_A_ECRIRE(nom);                                             \
    return new (out) ResultatMessage();                                \
  }

VERBULE_MESSAGE_A_ECRIRE(MessageConf_CorrNeuronaleEstMemeEntree)
VERBULE_MESSAGE_A_ECRIRE(MessageOrtho_Rectif)
VERBULE_MESSAGE_A_ECRIRE(MessageTDUDeTrop_SurClitEnOuYPrecedayDUnClitEliday)

#undef VERBULE_MESSAGE_A_ECRIRE

}  // namespace messages
