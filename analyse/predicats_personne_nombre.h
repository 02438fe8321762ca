// Person and number between subjects and verbs: node predicates and checks of the shared predicate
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

// V1 or V2 absent, V1's mode exactly 32 or 16, or V1 a participle without auxiliary: true. Numbers and persons …
bool VerbesConcordants(SArbre* v1, SArbre* v2);
// the conjugated verb (DonneNoeudVerbeConjugue) exists, its word passes Mot::EstCategorie151Ou206Filtre …
bool ArbreEstVerbeConjugableSansForme(SArbre* n);
// the node has a subject (relation 295, either side), a conjugated verb …
bool ArbreEstDependant295EtConditionSaufComparaison(SArbre* n);
