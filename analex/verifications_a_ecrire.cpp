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

// A pass of state 7 not written yet: it leaves the readings as they are.
// Written and measured (body in the history): setting aside the readings
// under a dominant locution makes a run of capitalised words one unknown
// word («Développeur Debian», «Microsoft Internet Explorer») and gives
// «Section 8.9.2» a capital alert, on correct text.
void Analex::ArbitreLecturesSousLocution(int, int) { VERBULE_A_ECRIRE(Analex::ArbitreLecturesSousLocution); }
