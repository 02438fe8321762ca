// Adverb, pronoun, clause and punctuation predicates: node predicates and checks of the shared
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

// node category 36 and trait 1014
bool ArbreEstAdverbeComparatifTrait1014(SArbre* n);
// word category 133, 63 or 42
bool ArbreEstPronomIndefini133OuDeterminantIndefiniOuTout(SArbre* n);
// decided step by step in the body
bool ArbreEstComplementAdverbialPlace(SArbre* h, SArbre* m);
// decided step by step in the body
bool ArbreEstComparatifDependant(SArbre* n, SArbre* o, std::uint16_t r);
// A's introducer exists, its word has category 8 (CategPreposition8) and lacks trait 1249 …
bool ArbrePrepositionAvecCelaOuCeci(SArbre* a, SArbre* b, SArbre* n);
// decided step by step in the body
bool ArbreEstPronomSansAntecedent(SArbre* n, SArbre* b);
// SArbre::EstNecessaireOuPossibleAvecSiLie, the node is not a coordination (SArbre::EstCoordination) …
bool ArbreEstNecessaireOuPossibleAvecSi(SArbre* n, bool option);
// word category 184 (CategVirgule)
bool ArbreEstCategVirgule(SArbre* n);
// the reading after passes EstCategVirgule
bool ArbreEstMotSuivantCategVirgule(SArbre* n);
// the reading before passes EstCategVirgule
bool ArbreEstMotPrecedentCategVirgule(SArbre* n);
// the node ends the sentence (SArbre::TermineLaPhrase with the context) …
bool ArbreEstFinOuAvantVirgule(ContexteAnalyse* c, SArbre* n);
// node category 188 (CategTiret), or SArbre::EstSymboleTiret
bool ArbreEstTiretOuSymboleTiret(SArbre* n);
// A and C exist; A's leftmost head passes ArbreEstGuillemetOuvrant …
bool ArbreEstEntreGuillemetsAvecTrait1272(SArbre* a, SArbre* b, SArbre* c);
// Heuristic of ours: the node is autonymous (SArbre::EstAutonyme) and takes no degree adverb (relation 20) outside its
// quotes: «les plus « populaires »» qualifies, it does not cite a word.
bool ArbreEstAutonymeCite(SArbre* n);
