// Least body of the fixed-structure attachment of one co-occurrence kind:
// it builds nothing.
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

void SArbre::RattacheStructureFigeePourGenre(ContexteAnalyse*, SArbre*, unsigned, const Regle*, Tas*, int) {
  VERBULE_A_ECRIRE(SArbre::RattacheStructureFigeePourGenre);
}
