// Free functions over nodes that go with the node's navigation operations.
#pragma once

#include <cstdint>

#include "analyse/predicats_arbre.h"

class SArbre;

// Some right dependant of the node, or a node below one, passes p
// (parenthetical links skipped; a coordination's links walked like any node's).
bool ChercheDependantDroiteRecursif(SArbre* noeud, PredicatArbre p);
// Along the node's chain of last right dependants (links inside the tree
// excluded, incident links skipped with `saufIncidents`), a dependant that is
// no coordination passes p with its relation.
bool ChaineDroiteSelonCode(SArbre* noeud, bool (*p)(SArbre*, std::uint16_t), bool saufIncidents);

// Follows the last non-parenthetical right links down the tree and answers
// the end of the word reached (a node without links: its own end).
int DonneFinNoyauDroit(SArbre* noeud);
