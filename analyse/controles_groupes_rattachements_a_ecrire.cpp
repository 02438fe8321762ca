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
// controles_complements_numeriques.cpp); two causes keep it out.
// «C'est la règle numéro un.» falls back: the body rightly refuses «un» on
// «règle» once «numéro» is apposed to it, but no other tree is made. The
// apposition test refuses an apposed noun with a dependant of its own
// («numéro un»), and the number is looked for inside the head only once the
// head's own test has accepted it.
// «né en mille neuf cent quatre-vingt-dix» gets a false «neufs»: «en» takes
// a number written in words only when its word reads as a year or the
// preposition has trait 1101, which no word of our lexicon carries. So the
// noun «mille» (which rightly refuses the number) and «mille» + the noun
// «neuf» are all that is left.
bool ContexteAnalyse::EstComplementNumeriqueDuNomRefuse(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementNumeriqueDuNomRefuse);
  return false;
}

bool ContexteAnalyse::VerifieComparaison(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComparaison);
  return true;
}

