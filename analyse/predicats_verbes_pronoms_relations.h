// Verb, pronoun, punctuation and relation-code predicates: node predicates and checks of the
// shared predicate library (plain functions of tree nodes, readings and the analysis context). The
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

// the node is a coordination with exactly two members whose carrying node …
bool ArbreEstProprositionInfinitiveCoordonnee(SArbre* n);
// the node is verbal with syntactic trait 1, and its word has another reading of category 51 …
bool ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1(SArbre* n);
// node category 129 with trait 1445; or with trait 1431 or 1433 and the node ends with its word …
bool ArbreEstPronomIndefiniTrait1445(SArbre* n);
// node category 369 and word category 145 (CategPronomRelatifQuoi)
bool ArbreEstCategNoeud369EtCategPronomRelatifQuoi(SArbre* n);
// the word is of category 180 with trait 1233, 1244 or 3849
bool ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(SArbre* n);
// node category 488 to 492
bool ArbreEstCategNoeud488A492(SArbre* n);
// node category 394, 395, 409, 410, 437, 438, 452–455, 480, 481, 483 or 485–493 …
bool ArbreEstPropositionAvecMarquesAppariees(SArbre* n);
// node category 510 and its determiner passes EstCardinalSansUn
bool ArbreEstCateg510AvecDeterminantCardinal(SArbre* n);
// number exactly 1 and a word of category 45 or 51
bool ArbreEstNomOuAdjectifSingulier(SArbre* n);
// number exactly 2
bool ArbreEstNombreExactement2(SArbre* n);
// V has a left dependant starting where V starts of relation 70 or 71, or whose word is an
// interrogative pronoun: the clause opens with its interrogative («pourquoi il part», «à quoi il sert»)
bool AInterrogatifOuRelation70EnTete(SArbre* v);
