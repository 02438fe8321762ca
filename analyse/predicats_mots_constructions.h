// Predicates on particular words and constructions: node predicates and checks of the shared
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

// SArbre::EstCoordination
bool ArbreEstCoordination(SArbre* n, SArbre* on);
// SArbre::EstCoordinationGenre1
bool ArbreEstCoordinationGenre1(SArbre* n);
// syntactic trait 16
bool ArbreATraitSyntaxique16(SArbre* n);
// a coordination (SArbre::EstCoordination) of kind 4 or 8 (SArbre::EstCoordinationGenre4 …
bool ArbreEstCoordinationGenre4Ou8(SArbre* n);
// node category 51
bool ArbreEstCategNoeud51(SArbre* n);
// node category 337 or 375
bool ArbreEstCategNoeud337Ou375(SArbre* n);
// node category in category group 631
bool ArbreEstGroupeCateg631(SArbre* n);
// node category in category group 631 and gender exactly 1
bool ArbreEstGroupeCateg631Masculin(SArbre* n);
// word of category 51 or 208
bool ArbreEstCategAdjectif51OuParticipePasse208(SArbre* n);
// fixed word 241 (MotFixeTelAdj, «tel»)
bool ArbreEstMotTelAdj(SArbre* n);
// fixed word 302 (MotFixeAvecAdv, «avec»)
bool ArbreEstMotAvecAdv(SArbre* n);
// fixed word 328 (MotFixeDePlus, «de plus») and no syntactic trait 20
bool ArbreEstMotDePlusSansTrait20(SArbre* n);
// fixed word 268 (MotFixePourquoi, «pourquoi»)
bool ArbreEstMotPourquoi(SArbre* n);
// fixed word 378 (MotFixeMemeAdv, «même»)
bool ArbreEstMotMemeAdv(SArbre* n);
// fixed word 407 (MotFixePresAdv, «près»)
bool ArbreEstMotPresAdv(SArbre* n);
// fixed word 289 (MotFixeAlorsAdv, «alors») and relation 64
bool ArbreEstMotAlorsPourRelation64(SArbre* n, std::uint16_t code);
// relation 3 and trait 1365
bool ArbreEstCoordinationTrait1365(SArbre* n, std::uint16_t code);
// word of category 35 (CategAdverbe35) with trait 1022
bool ArbreEstAdverbeTrait1022(SArbre* n);
// word of category 51, and another reading over the same tokens passes EstMotPourPrep (fixed word 1466, «pour»)
bool ArbreEstCategAdjectif51EtAutreLectureMotPourPrep(SArbre* n);
// trait 1128, 3964, 2016, 3528, 3529 or 4012, or syntactic trait 79, or a left dependent of relation 215
bool ArbreATraitNominal1128(SArbre* n);
// node category 136 and its word built by the analyser (Mot::EstOrigineEntre1Et5 with its option set)
bool ArbreEstDontConstruit(SArbre* n);
// true when the node has trait 4170, node category 35 and relation 64 or 102 …
bool ArbreEstExpressionDansCeCas(SArbre* n, std::uint16_t code);
// node category 35 to 37 with another reading passing EstTrait2038: true for relation 64 unless the word is …
bool ArbreEstComplementDAvoir(SArbre* n, SArbre* n2, std::uint16_t code);
// node category 131, 132 or 120, node ending at other's end token, every dependent of relation 115 …
bool ArbreEstPronomIndefiniComplementDAvoir(SArbre* n, SArbre* n2, std::uint16_t code);
// the left dependent of relation 244 has a right dependent of relation 170 whose word is of category 6
bool ArbreAIntroducteurAvecDe(SArbre* n);
// a right dependent of relation 268 and no left dependent of relation 203
bool ArbreADependant268SansModifieur203(SArbre* n);
// syntactic trait 11, and, when the relation is 295, a word of category 127 (CategPronomInterrogatifQui)
bool ArbreEstTrait11PourRelation(SArbre* n, std::uint16_t code);
// another reading passing EstParticipePasseOuAdjectifProbable
bool ArbreAutreLectureParticipeOuAdjectif(SArbre* n);
// the same, and the determiner dependent's word is of category 63 (CategDeterminantIndefini)
bool ArbreAutreLectureParticipeOuAdjectifDetIndefini(SArbre* n);
