// Antecedent, coreferent and missing «ne»: node predicates and checks of the shared predicate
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
template <class T>
class Liste;
namespace kdt {
class ChaineN;
}
using PredicatMot = bool (*)(Mot*);

// the first node of the chain passing the predicate, looking at no more than n + 1 records; null otherwise
SArbre* TrouveNoeudDansLignee(Maman* maman, PredicatArbre x, bool first, int n);
// whether such a node exists among the first n + 1 records (the record itself included)
bool LigneeContientNoeud(Maman* maman, PredicatArbre x, int n);
// whether a node of the whole chain passes the predicate
bool LigneeContientNoeudSansLimite(Maman* maman, PredicatArbre x, bool first);
// whether a node of the chain passes the predicate
bool LigneeContientNoeudSelonContexte(ContexteAnalyse* c, Maman* maman, PredicatCtxArbres x, SArbre* autre);
// whether an element of the list passes the predicate (with the caller's data)
bool ContientLienSatisfaisant(const Liste<SArbre>& liste, PredicatArbreDonnee x, void* donnee);
