// Determiner, quantifier and number predicates: node predicates and checks of the shared predicate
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

// a reading passing p ends where the node's word starts (quotation marks skipped)
bool FinitApresLecture(SArbre* n, PredicatMot p);
// node present, dictionary trait 1066, number equals n
bool ArbreATrait1066EtNombre(SArbre* n, std::uint8_t nombre);
// node present, trait 1066, number n, head word is a contracted article (flag 0) …
bool ArbreEstDeterminantDeNombreAvecA(SArbre* n, std::uint8_t nombre);
// node present, trait 1066, number n, contracted article …
bool ArbreEstTrait1066EtDrapeauMorpho0EtMotPrecedentCategPrepositionDeSaufOrigine1A5EtAutres(SArbre* n, std::uint8_t nombre);
// trait 1072 and Mot::DonneValeurAttribut442 of the head word equals 32
bool ArbreEstTrait1072Espace(SArbre* n);
// node present and of number 1; when the node does not vary in number …
bool ArbreEstDeterminantSingulierCompatible(SArbre* n, SArbre* n2);
// the head word is fixed word 957 (MotFixeFinN, «fin») or has another reading that is, node category 390 …
bool EstDesFinsPrecedees(SArbre* n);
// node present; true at once when the node is of category 53 with trait 1064 and number 1 …
bool ArbreEstQuantifiantSaufAn(SArbre* n, SArbre* n2);
// head word of category 69 or 71 (CategNumeralCardinal) and DonneValeurNumerale(node) between 1 and 31
bool ArbreEstNombreEntre1Et31(SArbre* n);
// head word fixed word 1367 (MotFixeCentNumCard, «cent») or 1386 (MotFixeVingt, «vingt»)
bool ArbreEstMotCentNumCardOuVingt(SArbre* n);
// head word the cardinal «quatre-vingt(s)» of one word, whose «vingt» is multiplied inside it
bool ArbreEstQuatreVingtEnUnMot(SArbre* n);
// node category 69
bool ArbreEstCategNoeudNombre69(SArbre* n);
