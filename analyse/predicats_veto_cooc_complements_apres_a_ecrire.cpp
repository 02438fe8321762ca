// Least bodies of the node tests of the vetoes of complements after their head.
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_complements_apres.h"
#include "kdt/a_ecrire.h"

// Its comparison of the user's context with 1 names no setting.
bool ArbreEstMotTempsEtDependantGauche122EtTrait1066EtContextePersoEgal1(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotTempsEtDependantGauche122EtTrait1066EtContextePersoEgal1);
  return false;
}

// The word test numbered 731 is not given.
bool SArbre::TesteMot731(bool) {
  VERBULE_A_ECRIRE(SArbre::TesteMot731);
  return false;
}
