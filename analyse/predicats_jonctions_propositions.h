// Clause-joining check and other node predicates: node predicates and checks of the shared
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

// ContexteAnalyse::EvalueModificateurApresNombre on the context, the node's head part (SArbre::DonneNoeudDeTete) …
bool EstProprieteEtCondition(ContexteAnalyse* c, SArbre* n, SArbre* n2, bool option);
// AnalyseGroupeQuantifieSimple(context, node, true, 0) (the quantified-group analysis of )
bool EvalueAllegement(ContexteAnalyse* c, SArbre* n);
// AnalyseGroupeQuantifieSimple(context, node, false, 0)
bool EvalueAllegementSansOption(ContexteAnalyse* c, SArbre* n);
// a left dependent 203; no syntactic trait 10 or 7; no dependent 268 or 26; no dictionary trait 1287 …
bool ArbreADependant203Libre(SArbre* n);
// (context, node) trait 2681, no syntactic trait 1, a co-occurrence (kind 1, code 2616), and no dependent 81 …
bool EstTrait2681EtConditionSaufProprieteNiPropriete(SArbre* n);
// no syntactic trait 21, 26 or 25; no reading just before the node passing EstTiretVirguleOuGuillemetOuvrant …
bool ArbreEstSansPonctuationInterne(SArbre* n);
// (type, kind) either is 0, or they are equal; or one is 3 and the other 1 or 2 …
bool SontTypesCompatibles(std::uint16_t type, std::uint16_t genre);
// «une fois» opening the sentence right before the subject of the node's finite verb, whose
// participle a lexical correction proposes: the absolute construction with that participle …
bool EstParticipeApresUneFoisLuFini(SArbre* tete);
