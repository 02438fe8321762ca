// Nominal groups, apposition and resumption pronouns: node predicates and checks of the shared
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

// the node is an adjective (category 51 or a probable adjective reading) without left epithet 151 …
bool ArbreEstAdjectifSuiviDeNomAccorde(SArbre* n, SArbre* y);
// the word is «temps» (1313) with a determiner of trait 1066 that is exactly singular
bool ArbreEstTempsAvecDeterminant1066Singulier(SArbre* n);
