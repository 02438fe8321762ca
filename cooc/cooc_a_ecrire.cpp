// Least bodies of the co-occurrence checks written later.
#include "cooc/cooc_dico.h"
#include "kdt/a_ecrire.h"

void CoocDico::EvalueAlertesRegime(ContexteAnalyse*, Maman*, Mot*) const {
  VERBULE_A_ECRIRE(CoocDico::EvalueAlertesRegime);
}

void CoocDico::EvalueAlertesCooc(ContexteAnalyse*, std::size_t, Maman*, Mot*, const EtatConditionCooc&) const {
  VERBULE_A_ECRIRE(CoocDico::EvalueAlertesCooc);
}
