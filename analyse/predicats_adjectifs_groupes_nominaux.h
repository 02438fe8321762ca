// Adjective and noun-group checks: node predicates and checks of the shared predicate library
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

// ContexteAnalyse::EvalueNomEnApposition(node, 0, 0)
bool ArbreEvalueNomEnApposition(ContexteAnalyse* c, SArbre* n);
// see table below
bool ArbreDonneComplementDroit(SArbre* n, SArbre** sortie);
// see table below
bool ArbreEstDeNombreuxSuiviDe(SArbre* a, SArbre* b, SArbre* c);
