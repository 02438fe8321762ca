// Link-record, coordination and position predicates: node predicates and checks of the shared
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

// when a comma precedes a: true if b ends the sentence (SArbre::TermineLaPhrase) or a comma follows b …
bool EstConditionEgal40EtConditionEgal41EtAutres(ContexteAnalyse* c, SArbre* a, SArbre* b);
// r = 92, 94, 225 or 271: true; r = 0: the node is present and has a dependent among 271, 225, 92, 94 …
bool ArbreEstComplementDroitOuRelation(SArbre* n, std::uint16_t r);
// a left dependent of relation 3 whose node category is 168
bool ArbreADependantGauche3Categ168(SArbre* n);
// syntactic trait 17 or 18
bool ArbreATraitSyntaxique17Ou18(SArbre* n);
// SArbre::EstSansDependantPropre, option false
bool ArbreEstSansDependantPropre(SArbre* n);
// the node begins with its own word (option false), then: trait 1090 or node category 63; a determiner …
bool ArbreEstDebutDeDeterminationQuantifiee(SArbre* n);
// for a node of category 45 (or of type 45): its left dependent 151, else its left dependent 25 …
bool ArbreAModifieurTrait3845(SArbre* n);
// information 1703 or 1717, or another reading with the same span passing EstCategNom45EtInfoFlexion1703 or …
bool ArbreEstNomInfoFlexion1703Ou1717(SArbre* n);
// false when o is given and o's final node (SArbre::DonneNoeudFinal) is reached through a fixed-structure link …
bool ArbreEstAdjectifTrait2529Plein(SArbre* x, SArbre* o);
