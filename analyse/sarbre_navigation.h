// Free functions over nodes that go with the node's navigation operations.
#pragma once

class SArbre;

// Follows the last non-parenthetical right links down the tree and answers
// the end of the word reached (a node without links: its own end).
int DonneFinNoyauDroit(SArbre* noeud);
