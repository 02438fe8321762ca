// Least bodies of the per-position checks: the steps and passes written
// later answer "nothing to do".
#include "analex/analex.h"
#include "analex/formes_erronees.h"
#include "kdt/a_ecrire.h"

void Analex::VerifieImproprieteOuSymboleMonetaire(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(Analex::VerifieImproprieteOuSymboleMonetaire);
}
// Anglicisms wait on their proper-noun and replacement tests, calques and
// pleonasms on the usage-alert builder.
void VerifieAnglicisme(Analex&, ContexteAnalyse*, Mot*) { VERBULE_A_ECRIRE(VerifieAnglicisme); }
void VerifieCalque(Analex&, ContexteAnalyse*, Mot*) { VERBULE_A_ECRIRE(VerifieCalque); }
void VerifiePleonasme(Analex&, ContexteAnalyse*, Mot*) { VERBULE_A_ECRIRE(VerifiePleonasme); }

