// The vocative tests of the shared predicates that are not written yet, with
// their least answers.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_apostrophes.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// This one refuses until written: accepting, it takes any noun group before
// a verb for a vocative («Les enfants, joue…», «…, plus grandes seront vos
// chances» → serez).
bool EstApostropheAdmise(SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(EstApostropheAdmise);
  return false;
}

bool EstApostropheReconnue(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstApostropheReconnue);
  return false;
}

bool SArbre::EstNomPropreOuTitre() {
  VERBULE_A_ECRIRE(EstNomPropreOuTitre);
  return false;
}
