// Context checks that refuse or weigh attachments: node predicates and checks of the shared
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

// true when the node does not end the sentence (SArbre::TermineLaPhrase); when it does …
bool EstOption2OuPasFinDePhrase(ContexteAnalyse* c, SArbre* n, bool option);
// the word is a verb, has trait 2671, a non-zero byte attribute (Mot::DonneAttributOctet), a capital initial …
bool EstVerbeTrait2671SeulDansSegment(ContexteAnalyse* c, Mot* m);
