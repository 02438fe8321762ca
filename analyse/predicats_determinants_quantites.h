// Determiner, number and quantity predicates: node predicates and checks of the shared predicate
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

// a determiner with trait 1066 whose node category is not 254
bool ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(SArbre* n);
// a dependent of relation 199 on either side (SArbre::DonneDependant), or a determiner passing EstCardinalSansUn
bool ArbreADependant199OuDeterminantCardinal(SArbre* n);
// the node's word is fixed word 1502 (MotFixeChacun, «chacun») …
bool ArbreEstChacunOuDeterminantIndefini(SArbre* n);
// word category 129 (CategPronomIndefini129) with node trait 1418; or a determiner with trait 1418 …
bool ArbreEstIndefiniTrait1418(SArbre* n);
// a determiner whose number has the singular bit and that is not EstNombreCardinal …
bool ArbreADeterminantSingulierOuUn(SArbre* n);
// the node itself (null-safe) is of node category 53 (CategDeterminant53), has trait 1064 and its number equals n
bool ArbreEstDeterminantTrait1064EtNombre(SArbre* noeud, int n);
// EstNombreDifferentDeUn, or word category 69 (CategNombre69) or 76 (CategNom76)
bool ArbreEstNumerique(SArbre* n);
// decided step by step in the body
bool ArbreEstExpressionNumerique(SArbre* n, bool strict);
// decided step by step in the body
bool ArbreEstDeterminationSuffisante(SArbre* n, SArbre* b, std::uint16_t r, bool option);
