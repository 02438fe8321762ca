// Quantity expressions: node predicates and checks of the shared predicate library (plain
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

// class 2536 of X is 2275 and SArbre::EstComplementDeQuantiteAdmis(Y, 2275); else …
bool EstExpressionDeQuantiteAvec2275(SArbre* x, SArbre* y, bool option);
// the node's number has the plural bit (2); or, for a coordination, unless it is of kind 8 …
bool ArbreEstPluriel(SArbre* n);
// a coordination of kind 8 whose Coordonnant::CalculeNombreSem has the singular bit …
bool ArbreEstSingulierOuDetermineSingulier(SArbre* n);
