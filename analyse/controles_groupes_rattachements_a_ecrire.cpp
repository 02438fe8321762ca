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

// Written and measured (its body is in the history of
// controles_complements_numeriques.cpp): «C'est la règle numéro un.» falls
// back. Its step 10 rightly refuses «un» on «règle» once «numéro» is
// apposed to «règle» (the only tree we build), while «règle» + «numéro un»
// is refused by the apposition rules. And «né en mille neuf cent
// quatre-vingt-dix» still gets a false «neufs»: our lexical passes do not
// make one numeral of «mille neuf cent quatre-vingt-dix».
bool ContexteAnalyse::EstComplementNumeriqueDuNomRefuse(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementNumeriqueDuNomRefuse);
  return false;
}

bool ContexteAnalyse::VerifieComparaison(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComparaison);
  return true;
}

