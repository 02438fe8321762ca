// Least bodies of the relative-clause checks: refuse nothing, accept unchanged.
#include "analyse/controles_libres.h"
#include "analyse/controles_relatives.h"
#include "kdt/a_ecrire.h"

bool EstPropositionComplementRefusee(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionComplementRefusee);
  return false;
}
bool AdmetRelativeApresAdjectif(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AdmetRelativeApresAdjectif);
  return true;
}
bool VerifieRelativeDeLAntecedent(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieRelativeDeLAntecedent);
  return true;
}
bool VerifieDemonstratifAvecRelative(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieDemonstratifAvecRelative);
  return true;
}
bool VerifieDemonstratifAvecProposition(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieDemonstratifAvecProposition);
  return true;
}
bool AdmetRegimeCode(SArbre*, std::uint16_t, SArbre*, bool, int, std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::AdmetRegimeCode);
  return false;
}
