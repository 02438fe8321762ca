// Checks of the complement rule tests not written yet: a check accepts
// unchanged (but the vocative checks, see below), a Refuse… check and a
// node test answer false.
#include "analyse/controles_complements.h"
#include "kdt/a_ecrire.h"

bool MotALecturesPour(Mot*) {
  VERBULE_A_ECRIRE(MotALecturesPour);
  return false;
}
