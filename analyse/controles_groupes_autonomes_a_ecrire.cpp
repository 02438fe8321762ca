// Least bodies of the tests the lone-group checks read and that are written later.
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool SArbre::EstLieuAdmis() {
  VERBULE_A_ECRIRE(SArbre::EstLieuAdmis);
  return false;
}
