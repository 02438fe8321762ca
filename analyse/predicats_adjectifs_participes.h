// Adjective and past-participle word predicates: node predicates and checks of the shared
// predicate library (plain functions of tree nodes, readings and the analysis context). The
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

// category 45 and Mot::ATraitEtenduAvecNoyau(node, 255): the word's relation table lists code 255 for the node's …
bool EstNomLieAuNoyauParTrait255(Mot* m, SArbre* n);
