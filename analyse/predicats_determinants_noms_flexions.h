// Determiner, noun and inflection-information predicates: node predicates and checks of the shared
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

// node category 406
bool ArbreEstCategNoeud406(SArbre* n);
// node category 125
bool ArbreEstCategNoeud125(SArbre* n);
// node category 341
bool ArbreEstCategNoeud341(SArbre* n);
// node category 453
bool ArbreEstCategNoeud453(SArbre* n);
// node category 510
bool ArbreEstCategNoeud510(SArbre* n);
// node category one of 394, 395, 409, 410, 437, 438, 452, 453, 454, 455, 480, 481, 483, 485, 486, 487, 488, 489 …
bool ArbreEstCategNoeudDansListe394A493(SArbre* n);
// node category 406; or node category 510 with a determiner that passes EstCategorie254Ou253(determiner, option)
bool ArbreEstNomOuNomDetermine(SArbre* n, bool option);
// word of category 45
bool ArbreEstCategNom45(SArbre* n);
// Mot::DonneCategorie of the word is exactly 45 or 68 (no sub-tests)
bool ArbreEstNomOuNomPropreExact(SArbre* n);
// information 1664
bool ArbreEstInfoFlexion1664(SArbre* n);
// information 1711 (strict)
bool ArbreEstInfoFlexion1711(SArbre* n);
// word of category 45, information 1717, not information 1703
bool ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(SArbre* n);
// information 1717; or information 1703 and trait 3711
bool ArbreEstInfoFlexion1717Ou1703Trait3711(SArbre* n);
// trait 1177 and (trait 1127 or trait 1247)
bool ArbreEstTrait1247OuTrait1127EtTrait1177(SArbre* n);
// (trait 1177 and (1127 or 1247), or SArbre::ATrait1206Ou1207EtRel209), and the node is not determined …
bool ArbreATraits1177EtNegation(SArbre* n);
// trait 1202
bool ArbreEstTrait1202(SArbre* n);
// trait 1082
bool ArbreEstTrait1082(SArbre* n);
// node category 53, trait 1064, number exactly 1
bool ArbreEstDeterminantTrait1064Singulier(SArbre* n);
// node present, trait 1066, number 1, gender 1, Mot::EstDrapeauMorpho2 false
bool ArbreEstTrait1066EtNombreEgal1EtGenreEgal1SaufDrapeauMorpho2(SArbre* n);
// (word of category 45 with information 1641 or trait 372) or trait 1335; Mot::EstAbreviation(false) false …
bool ArbreEstNomDeLieuOuDePersonneNonAbrege(SArbre* n);
// see below
bool ArbreEstNomTrait1163Ou1164AvecComplement(SArbre* n);
// 940, 1061
bool ArbreEstMotFaconOuManiere(SArbre* n);
// 949
bool ArbreEstMotFemme(SArbre* n);
// 997
bool ArbreEstMotHomme(SArbre* n);
