// Searches among the other readings of a node's word that take a second
// node: the node operations of the same family are SArbre members. Plain
// functions over the parser's trees; they change nothing.
#pragma once

class Mot;
class SArbre;

// Another reading of the node's word over the same tokens passes `test`
// against `reference` (false without a word or a test).
bool AAutreLectureAvec(SArbre* noeud, bool (*test)(Mot* autre, SArbre* reference), SArbre* reference);

// SArbre::AAutreLectureATraitLexicalMasque: another reading over the same
// tokens carries one of the word unit's masked lexical traits, read as the
// proper-noun traits 33 to 36 (Mot::ATraitsLexicauxBloquants).
bool AAutreLectureATraitLexicalMasque(SArbre* noeud);
