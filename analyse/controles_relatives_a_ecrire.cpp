// Least bodies of the relative-clause checks: refuse nothing, accept unchanged.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_relatives.h"
#include "kdt/a_ecrire.h"

// Named with no behaviour given («a fixed-word predicate»): false.
bool EstMotSelonCategorie(Mot*) {
  VERBULE_A_ECRIRE(EstMotSelonCategorie);
  return false;
}
bool ContexteAnalyse::AdmetRelativeApresAdjectif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AdmetRelativeApresAdjectif);
  return true;
}
