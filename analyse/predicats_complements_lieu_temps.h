// Prepositional complements of place and time: node predicates and checks of the shared predicate
// library (plain functions of tree nodes, readings and the analysis context). The predicates have
// no effect; a check says what it changes. The parser's thread.
#pragma once

#include <cstdint>

#include "analyse/predicats_arbre.h"
#include "analyse/predicats_complements_prepositionnels.h"  // AdmetRegimeAvec

class ContexteAnalyse;
class ContextePerso;
class Mot;
class SArbre;
struct Maman;
namespace kdt {
class ChaineN;
}
using PredicatMot = bool (*)(Mot*);

// node present and its category in category group 635 or equal to 404; with suivre92 …
bool ArbreEstGroupe635OuCateg404(SArbre* n, bool suivre92);
