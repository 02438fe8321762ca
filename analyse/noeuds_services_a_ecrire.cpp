// Least bodies of what the node predicates read of the parser and of the
// gender-number computations, written with their own subsystems: each
// answers as if nothing held.
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool SArbre::ACategorieFlechie() {
  VERBULE_A_ECRIRE(SArbre::ACategorieFlechie);
  return false;
}
