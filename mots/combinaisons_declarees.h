// Combination declarations read from a given word: whether the word `g`,
// ending where the reading `r` begins, declares `r` the way the word before a
// reading does in Mot::EstDeclareParMotPrecedent. Readings are only read
// (trait 274 sets no bit here); one thread, the analyser's.
#pragma once

class Mot;

// 255 for an adjective, ordinal or participle `r`; for a noun or proper noun
// of lexeme flag 0, 274 from a noun `g`, or 268, 269, 262 through a simple
// preposition `g` (and, with `parDeterminant`, 264, 267, 263 through a
// determiner `g`); for a verb of mode bit 16, 257 or 258 through «à» or «de».
// `alternative`, when given, is set when the entry carries the sub-trait.
bool EstDeclareParMot(const Mot* r, Mot* g, bool parDeterminant, bool* alternative = nullptr);
