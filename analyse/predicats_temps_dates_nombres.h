// Time, date and number predicates: node predicates and checks of the shared predicate library
// (plain functions of tree nodes, readings and the analysis context). The predicates have no
// effect; a check says what it changes. The parser's thread.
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

// 957, 877
bool ArbreEstMotFinOuDebut(SArbre* n);
// 1084, 1095
bool ArbreEstMotMidiOuMinuit(SArbre* n);
// 770, 758
bool ArbreEstMotAvantMidiOuApresMidi(SArbre* n);
// 1016
bool ArbreEstMotJour(SArbre* n);
// 1102
bool ArbreEstMotMois(SArbre* n);
// 1045
bool ArbreEstMotLundi(SArbre* n);
// 895
bool ArbreEstMotDimanche(SArbre* n);
// DonneValeurNumerale of the node is between 1 and 31 …
bool ArbreEstJourDuMois(SArbre* n);
// node category 404, fixed word 1102, dependents all among {249} (skipping 321/322)
bool ArbreEstMoisSansAutreDependant(SArbre* n);
