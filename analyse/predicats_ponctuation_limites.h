// Punctuation, paired-sign, separator and clause-boundary predicates: node predicates and checks
// of the shared predicate library (plain functions of tree nodes, readings and the analysis
// context). The predicates have no effect; a check says what it changes. The parser's thread.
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

// decided step by step in the body (indicator bit 1)
bool DonneEstSeparateurMemorise(ContexteAnalyse* c, Mot* m);
// decided step by step in the body
bool EstMotFrontiereSelon(Mot* m, SArbre* n);
