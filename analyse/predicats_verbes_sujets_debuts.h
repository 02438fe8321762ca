// Verb, subject and clause-start checks: node predicates and checks of the shared predicate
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

// both present; other's head word is fixed word 1686 (MotFixeFinir, «finir») …
bool EstEtreFiniAvecPronom(SArbre* n, SArbre* n2);
// the node of the grandparent record when the parent record exists, its node has syntactic trait 44 or 43 …
SArbre* DonneAvoirGrandParent(Maman* maman);
// true when the word is of category 108 and is fixed word 452, 453, 457, 458, 451 or 456 (nous, ns, vous, vs …
bool EstPronomConjointProbable(ContexteAnalyse* c, Mot* m);
// other passes EstNombreDifferentDeUn, or its word is of category 69 or 76; the node lacks syntactic trait 37 …
bool EstCategNom76EtSansDependantPropreEtFinDePhraseEtAutres(ContexteAnalyse* c, SArbre* n, SArbre* n2);
// true when the node is verbal and fails the record's verbal-link test (Maman::EstPropositionIntroduite …
bool EstDependantGauche291OuDependantDroite225EtAutres3(Maman* maman, SArbre* n, std::uint8_t* sortie);
