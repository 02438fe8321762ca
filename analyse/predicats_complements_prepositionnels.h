// Prepositional, place and time complements: node predicates and checks of the shared predicate
// library (plain functions of tree nodes, readings and the analysis context). The predicates have
// no effect; a check says what it changes. The parser's thread.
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

// bool
bool ArbreIntroducteurAdmisPourNom(SArbre* i, SArbre* x);
// The government frames of the node's word admit `autre` (a preposition)
// under the code the word selects for it, strictly or not, for the kind and
// construction given (regimes.h).
bool AdmetRegimeAvec(SArbre* noeud, SArbre* autre, bool strict, int sorte, std::uint16_t construction);
