// Checks and node tests of the reprises not written yet: each check accepts
// (a Refuse… check answers false) and leaves the weight unchanged; a node
// test answers false, a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_sujets_repris.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// Its conditions are not known yet: no pronoun is admitted.
bool EstPronomAdmis(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(EstPronomAdmis);
  return false;
}
