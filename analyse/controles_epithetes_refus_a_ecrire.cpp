// Tests of the epithet refusals not written yet: the coordination test accepts.
#include "analyse/controles_epithetes_refus.h"
#include "kdt/a_ecrire.h"

bool EvalueCoordinationPossible(ContexteAnalyse*, SArbre*, SArbre*, SArbre*, bool, SArbre**, int, int) {
  VERBULE_A_ECRIRE(EvalueCoordinationPossible);
  return true;
}
