// Least bodies of the checks and node tests under the noun-group, number and
// adverb checks, written later: a check accepts (a refusing one answers
// false) and leaves the weight, a node test answers false, a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_adverbes_groupes.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// False until written: with its body (commit af8e4b5c) «C'est la règle
// numéro un.» falls back: «numéro» lacks trait 1120 in our lexicon, and with
// it the apposition rules refuse «règle» + «numéro un».
bool ContexteAnalyse::RefuseNomDate(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseNomDate);
  return false;
}

bool ContexteAnalyse::VerifieComparaison(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComparaison);
  return true;
}

