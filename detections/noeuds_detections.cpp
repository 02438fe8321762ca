// Tree-node answers for the occurrences, from the parse tree.
#include "detections/noeuds_detections.h"

#include "analyse/sarbre.h"
#include "mots/mot.h"

Mot* MotDeTete(const SArbre* noeud) { return noeud ? noeud->mot : nullptr; }
SArbre* NoeudCourant(SArbre* noeud) { return noeud ? noeud->DonneNoeudPorteur() : nullptr; }
SArbre* NoeudPrecedantMot(const Mot* mot) { return mot ? mot->DonneNoeudPrecedent() : nullptr; }
SArbre* NoeudSuivantMot(const Mot* mot) { return mot ? mot->DonneNoeudSuivant() : nullptr; }
SArbre* NoeudSuivant(const SArbre* noeud) { return NoeudSuivantMot(MotDeTete(noeud)); }
int DebutMotDuNoeud(const SArbre* noeud) { return noeud && noeud->mot ? noeud->mot->DonneDebut() : 0; }
int FinMotDuNoeud(const SArbre* noeud) { return noeud && noeud->mot ? noeud->mot->DonneFin() : 0; }
