// The look-ups of a word combination in a tree: the node whose head word is
// the combination's head (word 2 of the record, over its span and with its
// word number), then, among that node's dependants, the one whose head word
// is the combination's dependant (word 1); the combination check of the link
// that joins them gives the answer.
//
// Plain functions over the parser's trees, for the thread that owns them;
// they change nothing but the check's own record. The nodes handed out are
// the tree's.
#pragma once

class CombiAnalyse;
class ContexteAnalyse;
class SArbre;
struct Maman;

// The node's head word is word 1 of the combination (start, end, word
// number): `*porteur` becomes the node that carries its links, and the
// combination check of the link recorded in `m` (the node under its parent)
// answers. False when the word differs or the node has no parent.
bool EstCombinaisonDuLien(SArbre* noeud, ContexteAnalyse* c, const CombiAnalyse& combi, Maman* m, SArbre** porteur);
// The first dependant of the node (links into the tree passed over) that is
// word 1 of the combination with its link accepted; `m` is the node's record.
bool ChercheCombinaisonDansLiens(SArbre* noeud, ContexteAnalyse* c, const CombiAnalyse& combi, Maman* m,
                                 SArbre** porteur);
// From the tree `noeud` (record `m`, null at the root): the node whose head
// word is word 2 of the combination, sought down the dependants whose span
// holds that word's; there `*trouve` becomes the node that carries its links
// and its dependants answer (ChercheCombinaisonDansLiens). False when no node
// holds it.
bool TrouveCombinaison(SArbre* noeud, ContexteAnalyse* c, const CombiAnalyse& combi, Maman* m, SArbre** trouve);
