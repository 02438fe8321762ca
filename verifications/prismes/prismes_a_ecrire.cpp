// Least bodies of the operations the prism writers call that are not
// written yet: each answers false and marks nothing.
#include "verifications/prismes/prismes_a_ecrire.h"

#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool VerifieConditionsTrait(ContexteAnalyse*, Maman&, const ValeurTrait&) {
  VERBULE_A_ECRIRE(VerifieConditionsTrait);
  return false;
}

bool VerifieTonVexant(ContexteAnalyse*, SArbre*, Maman&, PassePrismes&, bool&) {
  VERBULE_A_ECRIRE(VerifieTonVexant);
  return false;
}

bool EvalueNomPieceJointe(ContexteAnalyse*, Maman&, SArbre**, SArbre**, SArbre**, bool*, bool*) {
  VERBULE_A_ECRIRE(EvalueNomPieceJointe);
  return false;
}

bool SArbre::TesteFiltrePrisme(ContexteAnalyse*, Maman&, PassePrismes&) {
  VERBULE_A_ECRIRE(SArbre::TesteFiltrePrisme);
  return false;
}
