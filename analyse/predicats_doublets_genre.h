// Gender doublets: when to propose them and their texts: node predicates and checks of the shared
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

// the replacement of a determiner that has no gender pair; decided step by step in the body
void DonneTexteDeterminantNeutre(kdt::ChaineN* sortie, SArbre* d, std::uint8_t genre, std::uint8_t nombre,
                                 bool elision);
// the determiner part of a doublet («le ou la », «un ou une », «du ou de la », «des », «beaucoup de »)
void DonneTexteDoubletDeterminant(kdt::ChaineN* sortie, SArbre* n, SArbre* d, std::uint8_t genre, std::uint8_t nombre,
                                  bool elision, std::uint32_t* sortie2);
// the doublet of a noun group («directeur ou la directrice», «un ou une élève»)
void DonneTexteDoubletGroupeNominal(kdt::ChaineN* sortie, SArbre* n, std::uint32_t* sortie2);
// the doublet of a pronoun or noun with its introducer («de chanteur ou de chanteuse», «si lui ou elle»)
void DonneTexteDoubletPronom(kdt::ChaineN* sortie, SArbre* n, std::uint32_t* sortie2);
// «M ou F» for a word that varies in gender, else an empty text
void DonneTexteDoubletMot(kdt::ChaineN* sortie, SArbre* n);
