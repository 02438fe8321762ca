// Least bodies of the per-position checks: the steps and passes written
// later answer "nothing to do".
#include "analex/analex.h"
#include "analex/formes_erronees.h"
#include "kdt/a_ecrire.h"

// Anglicisms wait on their proper-noun and replacement tests.
void VerifieAnglicisme(Analex&, ContexteAnalyse*, Mot*) { VERBULE_A_ECRIRE(VerifieAnglicisme); }
