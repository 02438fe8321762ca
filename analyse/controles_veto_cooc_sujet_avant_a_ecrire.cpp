// Least body of the subject refusals before the head written later.
#include "analyse/veto_cooc_sujet_avant.h"
#include "kdt/a_ecrire.h"

bool RefuseSujetAvant(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseSujetAvant);
  return false;
}
