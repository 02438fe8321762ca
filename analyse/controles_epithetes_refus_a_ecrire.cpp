// Tests of the epithet refusals not written yet: the class-code test answers
// false, the coordination test accepts.
#include "analyse/controles_epithetes_refus.h"
#include "kdt/a_ecrire.h"

bool EstFormeParticipeAmbigue(SArbre*) {
  VERBULE_A_ECRIRE(EstFormeParticipeAmbigue);
  return false;
}

bool EvalueCoordinationPossible(ContexteAnalyse*, SArbre*, SArbre*, SArbre*, bool, SArbre**, int, int) {
  VERBULE_A_ECRIRE(EvalueCoordinationPossible);
  return true;
}
