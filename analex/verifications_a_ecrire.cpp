// Least bodies of the per-position checks: the steps and passes written
// later answer "nothing to do".
#include "analex/analex.h"
#include "kdt/a_ecrire.h"

bool Analex::VerifieAbreviationAEviter(ContexteAnalyse*, Mot*&) {
  VERBULE_A_ECRIRE(Analex::VerifieAbreviationAEviter);
  return true;
}
void Analex::VerifieImproprieteOuSymboleMonetaire(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(Analex::VerifieImproprieteOuSymboleMonetaire);
}
void Analex::VerifieUsagesEtFormesErronees(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(Analex::VerifieUsagesEtFormesErronees);
}

