// Checks of the rule tests of highlighted elements, not written yet: they
// leave the weight unchanged; a Refuse… check answers false.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// This one refuses until written: accepting, it would take a subject or
// any group before a verb for an element put forward.
bool ContexteAnalyse::VerifieMiseEnEvidence(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieMiseEnEvidence);
  return false;
}
