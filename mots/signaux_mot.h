// The signal traits of a reading.
#pragma once

#include "constantes/traits_lexicaux.h"

class Mot;

// The syntactic traits that a reading's category and dictionary traits give
// it before any parse, numbered as the syntactic traits of tree nodes: 0 a
// verb, 4 an impersonal verb (dictionary trait 2670), 2 an essentially
// pronominal verb (2671, not as participle 208), 5 an imperative, 7 a
// quantifier (1418, or «ni»), 11 and 16 two kinds of closing punctuation
// (1233, 1232, or an exclamative adverb), 17 a comparative (992, 993, or a
// comparative adverb, but not the participle «préféré»), 18 a correlative
// (994, or a correlative adverb). A cited word (an autonym) gets 110 to 114
// in place of 7, 11, 16, 17, 18 and none of 2, 4, 5; a word that names itself
// directly gets no signal. Pure: any thread may call it on a word it reads.
TraitsLexicaux DonneSignauxMot(const Mot& m);
