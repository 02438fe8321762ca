// Subject, verb and agreement checks: node predicates and checks of the shared predicate library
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

// no trait of the node contradicts n (SArbre::ATraitsMasque with the one-bit
// mask); n = 9 also needs trait 7; 76 and 108 refuse a node that starts before
// its subject ends, then ask that subject's category (group 632) or its
// complete determination; the test behind PropageTrait
bool ArbreATraitBitTransmissible(std::uint16_t n, SArbre* n2);
// a subject (dependent 295) whose start token is at or after p
bool ArbreASujetApresPosition(SArbre* n, int p);
// decided step by step in the body
bool ArbreEstPronom2PAdjacentOuEloigne(SArbre* n, SArbre* m);
// «ce» (fixed word 1392) or a determiner with trait 1066, 1072 or 1068 (a word predicate of the
// rule services that had no declaration)
bool EstMotCeOuDeterminantDefini(Mot* m);
