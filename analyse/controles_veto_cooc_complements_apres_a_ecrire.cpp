// Least body of a weighting of the vetoes of complements after their head.
#include "analyse/veto_cooc_complements_apres.h"
#include "kdt/a_ecrire.h"

void PenaliseComplementSansCooc(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplementSansCooc);
}
