// Least bodies of the relative-clause checks: refuse nothing, accept unchanged.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_relatives.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::AdmetRelativeApresAdjectif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AdmetRelativeApresAdjectif);
  return true;
}
