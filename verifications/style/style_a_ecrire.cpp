// Least body of the short-or-fixed sentence test that the long-clause
// highlight calls: until it is written no sentence is short or fixed.
#include "kdt/a_ecrire.h"
#include "verifications/style/style_interne.h"

bool EstPhraseCourteOuFigee(ContexteAnalyse*, const Maman&, SArbre*, bool*) {
  VERBULE_A_ECRIRE(EstPhraseCourteOuFigee);
  return false;
}
