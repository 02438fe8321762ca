// Least bodies of the operations the prism writers call that are not
// written yet: each answers false and marks nothing.
#include "verifications/prismes/prismes_a_ecrire.h"

#include "kdt/a_ecrire.h"

bool VerifieConditionsTrait(ContexteAnalyse*, Maman&, const ValeurTrait&) {
  VERBULE_A_ECRIRE(VerifieConditionsTrait);
  return false;
}

bool VerifieTonVexant(ContexteAnalyse*, SArbre*, Maman&, PassePrismes&, bool&) {
  VERBULE_A_ECRIRE(VerifieTonVexant);
  return false;
}

bool TrouveMentionPieceJointe(ContexteAnalyse*, Maman&, SArbre**, SArbre**, SArbre**, bool*, bool*) {
  VERBULE_A_ECRIRE(TrouveMentionPieceJointe);
  return false;
}
