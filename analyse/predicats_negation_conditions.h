// Negation marks, dictionary conditions and the missing «ne»: node predicates and checks of the
// shared predicate library (plain functions of tree nodes, readings and the analysis context). The
// predicates have no effect; a check says what it changes. The parser's thread.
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

// Side effects only for codes 2572, 2577 (detection and tree weight) and 2587 …
bool ArbreSatisfaitCondition(SArbre* n, Maman* maman, std::uint16_t code, bool option);
// The co-occurrence state of subsystem 22 calls it to filter its pending conditions …
bool MamanSatisfaitCondition(std::uint16_t code, Maman* maman);
// trait 1177 with trait 1127 or 1247; or trait 1202; or trait 1206 or 1207 with trait 1127 or 1247
bool ArbreATraitsNegationOu1202(SArbre* n);
// trait 1206 or trait 1207
bool ArbreEstTrait1206OuTrait1207(SArbre* n);
