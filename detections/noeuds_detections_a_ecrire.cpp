// Tree-node answers for the occurrences, written with the parse tree.
#include "detections/noeuds_detections.h"

#include "kdt/a_ecrire.h"

Mot* MotDeTete(const SArbre*) {
  VERBULE_A_ECRIRE(MotDeTete);
  return nullptr;
}
SArbre* NoeudCourant(SArbre* noeud) {
  VERBULE_A_ECRIRE(NoeudCourant);
  return noeud;
}
SArbre* NoeudPrecedantMot(const Mot*) {
  VERBULE_A_ECRIRE(NoeudPrecedantMot);
  return nullptr;
}
SArbre* NoeudSuivantMot(const Mot*) {
  VERBULE_A_ECRIRE(NoeudSuivantMot);
  return nullptr;
}
SArbre* NoeudSuivant(const SArbre*) {
  VERBULE_A_ECRIRE(NoeudSuivant);
  return nullptr;
}
int DebutMotDuNoeud(const SArbre*) {
  VERBULE_A_ECRIRE(DebutMotDuNoeud);
  return 0;
}
int FinMotDuNoeud(const SArbre*) {
  VERBULE_A_ECRIRE(FinMotDuNoeud);
  return 0;
}
