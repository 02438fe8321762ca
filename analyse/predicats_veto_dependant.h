// Dependent-side attachment veto: node predicates and checks of the shared predicate library
// (plain functions of tree nodes, readings and the analysis context). The predicates have no
// effect; a check says what it changes. The parser's thread.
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

// the node's word has category 45 and the node has trait 1197
bool ArbreEstCategNom45EtTrait1197(SArbre* n);
// the node's word has category 45 and the node has trait 1114, 1117 or 1118
bool ArbreEstCategNom45EtTrait1114Ou1117Ou1118(SArbre* n);
