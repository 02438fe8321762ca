// Least bodies of the co-occurrence veto tests and their checks not written
// yet: each test and admission check accepts unchanged, each refusal and predicate answers false.
#include "analyse/veto_cooc.h"

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_groupe632_avant.h"
#include "analyse/veto_cooc_outils.h"
#include "kdt/a_ecrire.h"

// ---- Checks and predicates the veto tests call, not written yet ----

bool ContexteAnalyse::VerifiePronomYAvecVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePronomYAvecVerbe);
  return true;
}


bool ContexteAnalyse::VerifieGroupeCirconstanciel(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeCirconstanciel);
  return true;
}
