// Node tests of the apposition checks. Pure tests of one node; any thread.
#pragma once

class SArbre;

// The dependant's right dependant 40 has its own complement
// (SArbre::EstAvecComplementDroit40).
bool AAppositionAvecComplement40(SArbre* dependant);
// A coordination of kind 1, or a node of syntactic trait 24.
bool EstCoordinationGenre1OuTrait24(SArbre* noeud);
