// Least bodies of the node tests of the vetoes of complements after their head.
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// The word test numbered 731 is not given: only its arguments (0, a) are.
bool SArbre::TesteMot731(bool) {
  VERBULE_A_ECRIRE(SArbre::TesteMot731);
  return false;
}
