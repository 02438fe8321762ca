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

// Passes of state 7 not written yet: each leaves the readings as they are.
void Analex::AjoutePropositionsNeuronales(ContexteAnalyse*) { VERBULE_A_ECRIRE(Analex::AjoutePropositionsNeuronales); }
// Written and measured (body in the history): setting aside the readings
// under a dominant identifier («RAID-1») leaves its unknown-word alert on
// correct text.
void Analex::ArbitreLecturesSousLocution(int, int) { VERBULE_A_ECRIRE(Analex::ArbitreLecturesSousLocution); }
