// Least bodies of the node and reading tests of the subject veto before the
// head written later.
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_sujet_avant.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"

// The second fixed trait mask is not given (the word-level test it forwards
// to is itself a least body).
bool SArbre::ATraitsMasqueC() {
  VERBULE_A_ECRIRE(SArbre::ATraitsMasqueC);
  return false;
}
