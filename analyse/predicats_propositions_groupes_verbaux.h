// Clause and verb-group checks: node predicates and checks of the shared predicate library (plain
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

// bool; out receives the subject or object that decided; may scale the weight by 108/128
bool EvalueSujetApresVerbe(ContexteAnalyse* c, SArbre* v, Maman* maman, SArbre* o, SArbre** sortie, bool option);
