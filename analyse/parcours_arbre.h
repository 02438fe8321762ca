// Whole-tree walks of a node given by its record: the way from the
// record's root to a node, and the bounds of the attached-document mentions.
#pragma once

#include <utility>
#include <vector>

class ContexteAnalyse;
class SArbre;
struct Maman;

// From the root of `m`'s chain, the callback's answer on the chain of
// records that reaches `noeud` (SArbre::ChercheLienVers); null when none.
void* DonneLienVers(SArbre* noeud, Maman* m, void* (*rappel)(Maman* lien, void* donnee), void* donnee);

// Pre-order over every link from the record's node (a record each), words
// with morphological flag 1 passed over: the spans [first token, end token)
// of the phrases that announce an attached document are appended to
// `spans`; with `alerte`, each such node raises AlertePieceJointeManquante
// instead.
void VisiteBornesPrismesDepuis(ContexteAnalyse* c, Maman* m, std::vector<std::pair<int, int>>& spans, bool alerte);
