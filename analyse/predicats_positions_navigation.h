// Node positions, clause limits and tree navigation: node predicates and checks of the shared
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

// true when CommenceLaPhrase(node) holds, or when a reading of category 184 …
bool ArbreEstDebutOuApresVirgule(SArbre* n);
// the node's category belongs to category group 630
bool ArbreEstGroupeCateg630(SArbre* n);
// follows the parent pointers to the record that has none and returns it (the record itself when it has no parent)
Maman* DonneRacineMaman(Maman* maman);
// descends repeatedly to the nearest right dependent of relation 81, else 83, else 100 …
SArbre* DonneDernierInfinitifComplement(SArbre* n);
// (node, bool sans725, bool sansAutonyme): true when the node's category is 727 (CategSegmentDePhrase727); else …
bool ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(SArbre* n, bool sans725, bool sansAutonyme);
