// Least bodies of the co-occurrence attachments' shared checks written later.
#include "analyse/coocs_partages.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::VerifieRepriseSujet(SArbre*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieRepriseSujet);
  return true;
}

bool ContexteAnalyse::VerifieAdverbeComparatifAvant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieAdverbeComparatifAvant);
  return true;
}

bool ContexteAnalyse::VerifieComplementNominalApres(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementNominalApres);
  return true;
}

bool ContexteAnalyse::VerifieSujetApresQue(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieSujetApresQue);
  return true;
}

bool SArbre::EstAvoirAvecDependantSpecial() {
  VERBULE_A_ECRIRE(SArbre::EstAvoirAvecDependantSpecial);
  return false;
}

// The state's condition test for one kind (the co-occurrence agreement
// subsystem) is not written: no condition answers.
int SArbre::EvalueConditionsCooc(ContexteAnalyse*, int, Maman*, SArbre*, std::uint8_t*) {
  VERBULE_A_ECRIRE(SArbre::EvalueConditionsCooc);
  return 0;
}
