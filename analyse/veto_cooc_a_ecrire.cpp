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


bool SArbre::EstInfinitifAvecSuite() {
  VERBULE_A_ECRIRE(SArbre::EstInfinitifAvecSuite);
  return false;
}

bool ContexteAnalyse::VerifieGroupeCirconstanciel(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeCirconstanciel);
  return true;
}

bool SArbre::EstAdjectifDeClasseVerbe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstAdjectifDeClasseVerbe);
  return false;
}

// ---- The veto of a nominal group before its head (analyse/veto_cooc_groupe632_avant.h) ----

bool VerifieComplementAvantVerbe(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementAvantVerbe);
  return true;
}

