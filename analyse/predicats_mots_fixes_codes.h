// Fixed-word, category-code and word-form predicates: node predicates and checks of the shared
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

// verb node (SArbre::EstVerbe) with syntactic trait 2
bool ArbreEstVerbeTraitSyntaxique2(SArbre* n);
// verb node with a left dependent of relation 203, without syntactic trait 7 and without a dependent of relation …
bool EstProprieteEtDependantGauche203SaufProprieteNiDependant26(SArbre* n);
// verb node and r is one of 50, 51, 57, 58, 60, 61, 81, 83, 84, 85, 100, 286, 287, 295, 297
bool ArbreEstVerbeParRelationDeComplement(SArbre* n, std::uint16_t r);
// the head word begins with a vowel (Mot::CommenceParVoyelle)
bool ArbreCommenceParVoyelle(SArbre* n);
// the two head words have the same sense (Mot::AMemeSens)
bool ArbreAMemeSens(SArbre* n, SArbre* n2);
// the head word has another reading of category 172 (Mot::AAutreLectureDeCategorie)
bool ArbreAAutreLectureCateg172(SArbre* n);
// head word of category 68, 45, 148, 149, 113, 109, 121 or 129
bool ArbreEstNomOuPronomNominal(SArbre* n);
// a right dependent of relation 14, or the head word has lexical-trait bit 54 (Mot::ATraitBit54)
bool ArbreADependant14OuTraitBit54(SArbre* n);
// decided step by step in the body
bool ArbreEstSuiviDeFormeOrigine12(SArbre* n);
// decided step by step in the body
bool EstNomPropreProbableDeForme(ContexteAnalyse* c, Mot* m);
// node word 296 «aussi» or 367 «itou»: true; 302 «avec» (adverb): multiplies the context's weight by 108/128 …
bool EstMotAvecAdvOuItouOuAussi(ContexteAnalyse* c, SArbre* n);
