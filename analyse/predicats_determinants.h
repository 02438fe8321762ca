// Determiner predicates: node predicates and checks of the shared predicate library (plain
// functions of tree nodes, readings and the analysis context). The predicates have no effect; a
// check says what it changes. The parser's thread.
#pragma once

#include <cstdint>

#include "analyse/predicats_arbre.h"

class ContexteAnalyse;
class ContextePerso;
class Mot;
class SArbre;
struct Maman;
namespace kdt {
class ChaineN;
}
using PredicatMot = bool (*)(Mot*);

// category 55, the trait in the name, and a right neighbour passing EstCategPrepositionDeSaufOrigine1A5
bool EstCategDeterminant55EtTrait1083SuiviDeDe(SArbre* n, SArbre* n2, SArbre* n3, SArbre* n4, SArbre* n5, SArbre* n6, SArbre* n7, SArbre* n8, SArbre* n9, SArbre* n10, SArbre* n11, SArbre* n12, SArbre* n13, SArbre* n14);
