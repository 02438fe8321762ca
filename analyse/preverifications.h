// Pre-checks of a complete candidate tree, run just before its evaluation:
// six walks whose callbacks lower the tree's weight, set syntactic traits on
// nodes or reject the tree; and the table of the checks keyed by syntactic
// trait (127 slots, 42 filled).
//
// The table is built once at corrector set-up (InitialisePreVerifsParTrait)
// and then only read, by any thread. The checks run on the parser's thread
// over that parser's tree.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class SArbre;
struct Maman;

// A check of the per-trait table: the node is the record's node; false rejects.
using PreVerifParTraitFonction = bool (*)(ContexteAnalyse* contexte, Maman* relation);
inline constexpr int kNbTraitsPreVerifs = 127;

// Clears the per-trait table and stores its 42 checks.
void InitialisePreVerifsParTrait();
// The check of trait i (0..126), or null.
PreVerifParTraitFonction DonnePreVerifParTrait(unsigned trait);

// True when the tree may be evaluated. Reads the context's fallback-tree
// flag: for the fallback tree only the per-relation and verb co-occurrence
// walks run, and with the check flag clear. With a floor, a tree of several
// words (or a coordination) whose weight a walk leaves below it is refused
// at once: the walks after it and the evaluation only lower a weight.
bool PreVerifs(SArbre* arbre, ContexteAnalyse* contexte, std::uint8_t plancher = 0);

// The walk callbacks of PreVerifs, in their order (node, context, record, check flag).
bool PreVerifCoocs(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool drapeau);
bool PreVerifPoidsCoocs(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool drapeau);
bool PreVerifParRelation(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool drapeau);
bool PreVerifCoocsVerbe(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool drapeau);
bool PreVerifParTrait(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool drapeau);
bool PreVerifPronominal(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool drapeau);

// The co-occurrence weight of a node applied to the tree: below 128, on a
// link without flags 0x4 and 0x10, and unless the node is exempted.
void AppliquePoidsCoocs(SArbre* noeud, Maman* relation, std::uint8_t poids);

// Pronominal readings (also the per-trait checks of traits 2, 3 and 83).
bool VerifiePronominal(ContexteAnalyse* contexte, Maman* relation);
bool VerifiePronominalDiscordant(ContexteAnalyse* contexte, Maman* relation, bool option);
// «chacun» whose right dependant disagrees in gender with what it refers to: 65 %.
bool PreVerifChacun(ContexteAnalyse* contexte, Maman* relation);
