// Checks and node tests of the adverb, negation, auxiliary and parenthetical
// rule tests, not written yet: each check accepts (a Refuse… one answers
// false) and leaves the weight; a node test answers false (true where true
// keeps the caller's weight), a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"





bool SArbre::TesteMasqueMot() {
  VERBULE_A_ECRIRE(SArbre::TesteMasqueMot);
  return false;
}
