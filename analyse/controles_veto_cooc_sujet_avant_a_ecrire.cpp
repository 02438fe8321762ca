// Least body of the quantity check the subject refusals before the head read.
#include "analyse/contexte_analyse.h"
#include "kdt/a_ecrire.h"

// One line of summary only: «quantified-group check of an object». Its
// callers read its answer only to refuse a subject («la plupart des élèves
// ont …» with «avoir» plural and a singular determiner), so a guessed test
// would refuse correct subjects: the least body finds no quantified group.
bool ContexteAnalyse::VerifieGroupeQuantifieObjet(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeQuantifieObjet);
  return false;
}
