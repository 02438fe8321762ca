// The walk from a record's root to a node of the same tree.
#pragma once

class SArbre;
struct Maman;

// From the root of `m`'s chain, the callback's answer on the chain of
// records that reaches `noeud` (SArbre::ChercheLienVers); null when none.
void* DonneLienVers(SArbre* noeud, Maman* m, void* (*rappel)(Maman* lien, void* donnee), void* donnee);
