// Least bodies of the co-occurrence checks written later.
#include "cooc/cooc_dico.h"
#include "kdt/a_ecrire.h"

bool typCondCooc::Verifie(ContexteAnalyse*, SArbre*, SArbre*, int, ResultatCooc*, bool*) const {
  VERBULE_A_ECRIRE(typCondCooc::Verifie);
  return true;
}

void CoocDico::EvalueAlertesRegime(ContexteAnalyse*, Maman*, Mot*) const {
  VERBULE_A_ECRIRE(CoocDico::EvalueAlertesRegime);
}

void CoocDico::EvalueAlertesCooc(ContexteAnalyse*, std::size_t, Maman*, Mot*, const EtatConditionCooc&) const {
  VERBULE_A_ECRIRE(CoocDico::EvalueAlertesCooc);
}
