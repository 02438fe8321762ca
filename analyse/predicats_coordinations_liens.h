// Coordination, conjunction, punctuation, preposition and link predicates: node predicates and
// checks of the shared predicate library (plain functions of tree nodes, readings and the analysis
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

// the two nodes differ, their words have the same Mot::DonneNoMot, and the relation equals the expected relation …
bool ArbreEstMemeMotEtRelation(SArbre* n, SArbre* n2, std::uint16_t relation, std::uint16_t attendue);
// EstRelationIncidente(relation); the node is not looked at
bool ArbreEstRelationIncidente(SArbre* n, std::uint16_t code);
// category 157 or 164
bool ArbreEstCategConjonctionDeCoordination157Ou164(SArbre* n);
// category 167
bool ArbreEstCategConjonctionDeCoordination167(SArbre* n);
// category 170
bool ArbreEstCategConjonctionDeSubordinationQue(SArbre* n);
// category 128, 170, 143, 136 or 126
bool ArbreEstRelatifOuQue(SArbre* n);
// relation 3 and fixed word 472
bool ArbreEstNiCoordonnant(SArbre* n, std::uint16_t code);
// word of category 185
bool ArbreEstCategDeuxPoints(SArbre* n);
// node category 176
bool ArbreEstCategNoeudGuillemet(SArbre* n);
// word of category 176 that is not an opening sign (Mot::EstSigneOuvrant false)
bool ArbreEstGuillemetFermant(SArbre* n);
// word of category 176 that is an opening sign (Mot::EstSigneOuvrant)
bool ArbreEstGuillemetOuvrant(SArbre* n);
// word of category 5
bool ArbreEstCategPrepositionA(SArbre* n);
// word of category 6
bool ArbreEstCategPrepositionDe(SArbre* n);
// word of category 43
bool ArbreEstCategPreposition43(SArbre* n);
// fixed word 1435 or 1466
bool ArbreEstMotContreOuPourPrep(SArbre* n);
// fixed word 1516 or 1183, every dependent of relation 244 (SArbre::DonneDependantExclusif(244)) …
bool ArbreEstMotPersonneNOuPersonnePronIndefEtConditionEtMotParPrep(SArbre* n);
