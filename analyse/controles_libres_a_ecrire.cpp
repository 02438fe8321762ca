// Attachment checks that are plain functions, not written yet.
#include "analyse/controles.h"
#include "kdt/a_ecrire.h"

bool EstComplementDeNomAdmis(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstComplementDeNomAdmis);
  return false;
}
