// Least bodies of the sentence tests that the long-clause highlight calls:
// until they are written no sentence is short, fixed or set apart.
#include "kdt/a_ecrire.h"
#include "verifications/style/style_interne.h"

bool EstPhraseCourteOuFigee(ContexteAnalyse*, const Maman&, SArbre*, bool*) {
  VERBULE_A_ECRIRE(EstPhraseCourteOuFigee);
  return false;
}

bool EstPhraseExclue(const Maman&, bool*) {
  VERBULE_A_ECRIRE(EstPhraseExclue);
  return false;
}
