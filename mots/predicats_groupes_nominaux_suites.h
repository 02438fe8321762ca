// Reading predicates on what stands between a noun group and what follows
// it: the left limits of a determiner, the verbal or adjectival continuations
// of a word, an expected start of noun group, auxiliaries and adverbs before
// a word. Plain functions of a reading; the analyser's thread.
#pragma once

class Mot;

// A coordinating conjunction, an adverb, a filtered verb, a colon or
// semicolon, «par» after «un», a word of traits 1280 and 1289 after «en», or
// a comma after a participle with a number somewhere to its left.
bool EstLimiteAGaucheDuDeterminant(Mot* mot);
// True unless the word may still belong to a group before it (an auxiliary,
// «avoir», «être», an adverb, a noun or adjective, a masculine singular word
// after a determiner, a comma after a noun or adjective).
bool EstAuxiliaireAdverbeOuNominal(Mot* mot);
// The same, and also a clitic pronoun or «ne» that nothing of the first list is.
bool EstAuxiliaireAdverbeNominalOuClitique(Mot* mot);
// A probable adjective, «non» before an adjective, a verb form, a relative
// pronoun, or a number before a noun or separator.
bool EstSuiteVerbaleOuAdjectivale(Mot* mot);
// A determiner without a compatible neighbour, a probable adjective, or a
// masculine singular determiner no limit precedes.
bool EstDebutDeGroupeNominalAttendu(Mot* mot);
// An expected start of noun group before the word, or a verbal or
// adjectival continuation after it.
bool EstEntreGroupeNominalEtSuite(Mot* mot);
