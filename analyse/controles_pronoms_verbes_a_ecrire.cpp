// Checks of the groups beside a verb not written yet: the attribute test by
// the head's category accepts unchanged.
#include "analyse/controles_pronoms_verbes.h"
#include "kdt/a_ecrire.h"

bool EstAttributAccordable(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(EstAttributAccordable);
  return true;
}
