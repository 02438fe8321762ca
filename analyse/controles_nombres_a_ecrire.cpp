// Node tests and one check that the noun-group and determiner checks call
// and that are not written yet: a test answers false (an admission test
// true), the check leaves the weight unchanged.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes_refus.h"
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

