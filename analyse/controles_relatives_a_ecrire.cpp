// Least bodies of the relative-clause checks: refuse nothing, accept unchanged.
#include "analyse/controles_relatives.h"
#include "kdt/a_ecrire.h"

bool RefuseRelativeDeNom(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseRelativeDeNom);
  return false;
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
