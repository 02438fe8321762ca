// Tests of the epithet refusals not written yet: the class-code test answers
// false.
#include "analyse/controles_epithetes_refus.h"
#include "kdt/a_ecrire.h"

bool EstFormeParticipeAmbigue(SArbre*) {
  VERBULE_A_ECRIRE(EstFormeParticipeAmbigue);
  return false;
}
