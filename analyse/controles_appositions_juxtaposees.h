// Node test of the apposition checks. Pure test of one node; any thread.
#pragma once

class SArbre;

// A coordination of kind 1, or a node of syntactic trait 24.
bool EstCoordinationGenre1OuTrait24(SArbre* noeud);
