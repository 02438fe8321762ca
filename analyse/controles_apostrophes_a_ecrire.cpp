// The vocative tests of the shared predicates that are not written yet, with
// their least answers.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_apostrophes.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// This one refuses until written: accepting, it takes any noun group before
// a verb for a vocative («Les enfants, joue…», «…, plus grandes seront vos
// chances» → serez).
// Its steps are not given (a test of clause predicates, the region setting,
// persons and numbers and the sentence start, no more).
bool EstApostropheAdmise(SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(EstApostropheAdmise);
  return false;
}

// Its steps are not given (a proper noun, or a noun of trait 1177, «with
// further tests»).
bool SArbre::EstNomPropreOuTitre() {
  VERBULE_A_ECRIRE(EstNomPropreOuTitre);
  return false;
}
