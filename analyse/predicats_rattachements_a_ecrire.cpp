// Least bodies of the shared predicates declared in predicats_rattachements.h
// and predicats_rattachements_sarbre.inc: false.
#include "analyse/predicats_rattachements.h"

#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool SArbre::AdmetVirguleApres() {
  VERBULE_A_ECRIRE(SArbre::AdmetVirguleApres);
  return false;
}

bool AMotLie(Mot*, Mot*, int) {
  VERBULE_A_ECRIRE(AMotLie);
  return false;
}

bool MotEstAdjectifQualifie(Mot*) {
  VERBULE_A_ECRIRE(MotEstAdjectifQualifie);
  return false;
}

bool MotEstConjonctionAvantNom(Mot*) {
  VERBULE_A_ECRIRE(MotEstConjonctionAvantNom);
  return false;
}

