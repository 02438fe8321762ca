// Least bodies of the checks that the symbol, interval, correlative and
// «tous» rule tests call: each question about a node answers false and a
// refusal refuses nothing.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// Accepts: a refusal kept every «tous» reprise before a participle out.
bool SArbre::AdmetRepriseParticipe() {
  VERBULE_A_ECRIRE(SArbre::AdmetRepriseParticipe);
  return true;
}

bool SArbre::EstRepriseExclue() {
  VERBULE_A_ECRIRE(SArbre::EstRepriseExclue);
  return false;
}
