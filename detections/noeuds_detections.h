// What detection occurrences ask of tree nodes: head words, the current
// member of a coordination, neighbours in text order, spans. Answered by the
// parse tree; a null node or word gives none.
#pragma once

class Mot;
class SArbre;

Mot* MotDeTete(const SArbre* noeud);
// The current member of a coordination visited member by member, else the node.
SArbre* NoeudCourant(SArbre* noeud);
// The nodes before and after a word's node in text order (recorded in the word).
SArbre* NoeudPrecedantMot(const Mot* mot);
SArbre* NoeudSuivantMot(const Mot* mot);
// The node after a node in text order.
SArbre* NoeudSuivant(const SArbre* noeud);
// Token span of the node's head word.
int DebutMotDuNoeud(const SArbre* noeud);
int FinMotDuNoeud(const SArbre* noeud);
