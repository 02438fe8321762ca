// Node tests and one check that the noun-group and determiner checks call
// and that are not written yet: a test answers false (an admission test
// true), the check leaves the weight unchanged.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// Written and measured: «besoin» with its
// clause complement 94 is no group of complements and epithets, and «Et vous
// n'avez pas besoin de nous rétribuer.» then reads «rétribué»: the pair
// «avoir besoin de» needs its co-occurrence first.
bool SArbre::AdmetDeterminantPartage(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::AdmetDeterminantPartage);
  return true;
}

bool SArbre::EstOrdinalOuAutreDetermine(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstOrdinalOuAutreDetermine);
  return false;
}

// Checks whose written bodies let wrong trees win on correct sentences while
// the rules around them are incomplete; they keep their least answers for now.
bool VerifieConjonctionEnTete(ContexteAnalyse*, SArbre*, SArbre*, bool*) {
  VERBULE_A_ECRIRE(VerifieConjonctionEnTete);
  return true;
}

bool EstAdverbeTrait1053Isole(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstAdverbeTrait1053Isole);
  return true;
}

bool ContexteAnalyse::VerifiePrepositionModifieeIsolee(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePrepositionModifieeIsolee);
  return true;
}
