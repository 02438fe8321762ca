// Checks the attribute of the object reads (veto_cooc_attributs_objet.cpp)
// that stand for ContexteAnalyse members of the name in their comment. They
// may lower the context's weight as each says. Parser thread only.
#pragma once

class ContexteAnalyse;
class SArbre;

// ContexteAnalyse::ExclutAttributAvecObjet: true excludes the attribute t of
// v given v's object o and subject s; may halve the weight.
bool ExclutAttributAvecObjet(ContexteAnalyse* c, SArbre* v, SArbre* t, SArbre* o, SArbre* s);
// Search predicate: n is a whole noun (it ends with its word, or its right
// dependants are only epithets and complements 150, 92, 48, 40) agreeing with
// `autre` in gender and number; a time noun (1862) answers the special pairs,
// a dependant of node category 454 or 455 always agrees.
bool EstNomAccordeAvec(ContexteAnalyse* c, SArbre* n, SArbre* autre);
// ContexteAnalyse::PenaliseComplementNominal: × 38/128 when a right
// dependent of the head is a noun agreeing with the dependent.
void PenaliseComplementNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant);
// ContexteAnalyse::PenaliseSiTrait21: × 108/128 when n has syntactic trait 21.
void PenaliseSiTrait21(ContexteAnalyse* c, SArbre* n);
