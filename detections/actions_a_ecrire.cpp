// Correction actions applied with the node features and word operations
// written later: each keeps its occurrence and changes nothing for now.
#include "detections/actions.h"

#include "kdt/a_ecrire.h"

namespace actions {

#define VERBULE_ACTION_A_ECRIRE(nom) \
  bool nom(CorrectionCandidateFR&) { \
    VERBULE_A_ECRIRE(nom);           \
    return true;                     \
  }

VERBULE_ACTION_A_ECRIRE(DeplaceClitique)
VERBULE_ACTION_A_ECRIRE(DeplaceDetDeLaDate)
VERBULE_ACTION_A_ECRIRE(DeplaceSymboleMonetaire)
VERBULE_ACTION_A_ECRIRE(RemplaceParFormeLongue)
VERBULE_ACTION_A_ECRIRE(RemplaceParFormeLongueEnMinuscule)

#undef VERBULE_ACTION_A_ECRIRE

}  // namespace actions
