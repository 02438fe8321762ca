// Least bodies of the relative-clause checks: refuse nothing, accept unchanged.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_relatives.h"
#include "kdt/a_ecrire.h"

// Written and measured twice: our lexicon files «ceux», «celle», «celles»
// under category 120 (that of «celui-ci»), where the demonstrative step
// (VerifieDemonstratifAvecRelative) refuses a bound clause, so «ceux qui
// connaissent…» falls back; filed under 121 with «celui», the clause attaches
// but «celle de Debian», «celles posées par…» find no rule (no 121 + 406 one).
bool ContexteAnalyse::EstPropositionComplementRefusee(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionComplementRefusee);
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
