// Noun predicates and the probable-noun test: node predicates and checks of the shared predicate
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

// category 45 and Mot::ATraitEtenduAvecNoyau holds for the node with code 268
bool EstCategNom45EtCondition(Mot* m, SArbre* n);
// EstNomProbable, and the node's gender (SArbre::DonneGenreLex) shares a bit with the word's gender mask …
bool EstNomProbableEtConditionEtCondition(Mot* m, SArbre* n);

// a word that may follow an initial: another initial (83) or a proper noun
// that is not a neighbouring-form reading, or one of trait 1212
bool EstMotSuivantSigle(Mot* m);
