// Least bodies of the tests the verb-complement checks read and that are written later.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complement_de_verbe.h"
#include "kdt/a_ecrire.h"

// The one value returned here is false, whatever the nodes, and the same holds for each test
// below. No body reads its arguments, hence the unnamed parameters. For a caller this means that
// EstMotAvant279 refuses no word, that EstComplementDeVerbe279 admits no complement, and that
// EstLieuAdmis admits no place.
bool SArbre::EstComplementLieAuVerbe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstComplementLieAuVerbe);
  return false;
}

bool SArbre::AAuxiliaireSelon() {
  VERBULE_A_ECRIRE(SArbre::AAuxiliaireSelon);
  return false;
}

bool SArbre::EstSemblerBonPourPronom(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSemblerBonPourPronom);
  return false;
}

bool ContexteAnalyse::EstInfinitifIntroduit(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstInfinitifIntroduit);
  return false;
}

bool EstConjonctionQueLecture(Mot*) {
  VERBULE_A_ECRIRE(EstConjonctionQueLecture);
  return false;
}

bool EstComplementDeVerbe279(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstComplementDeVerbe279);
  return false;
}

bool EstMotAvant279(Mot*) {
  VERBULE_A_ECRIRE(EstMotAvant279);
  return false;
}

bool SArbre::EstLieuAdmis() {
  VERBULE_A_ECRIRE(SArbre::EstLieuAdmis);
  return false;
}
