// Least bodies of the node and reading tests of the subject veto before the
// head written later.
#include "analyse/veto_cooc_sujet_avant.h"
#include "kdt/a_ecrire.h"

// The two fixed trait masks are not given.
bool ATraitsMasqueB(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::ATraitsMasqueB);
  return false;
}

bool ATraitsMasqueC(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::ATraitsMasqueC);
  return false;
}

bool EstAdjectifAccordableAvec(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstAdjectifAccordableAvec);
  return false;
}

bool ATraitAvecValeurs(Mot*, int) {
  VERBULE_A_ECRIRE(Mot::ATraitAvecValeurs);
  return false;
}

bool EstNomProbableEtNombreBit2SaufOrigine1A5NiOrigine1A6NiX(Mot*) {
  VERBULE_A_ECRIRE(EstNomProbableEtNombreBit2SaufOrigine1A5NiOrigine1A6NiX);
  return false;
}
