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
// Waits on data: its real body admits a clause only after a pronoun with
// trait 1434, 1435 or 1436, which no word of our lexicon carries; it would
// refuse «celui qui vient», «ce que tu vois».
bool ContexteAnalyse::VerifieDemonstratifAvecProposition(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieDemonstratifAvecProposition);
  return true;
}
