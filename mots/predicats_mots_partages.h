// Predicates of readings shared by the word tests of the sequence rules and
// the analysis. Plain functions of a reading; no effect; the thread that
// owns the readings.
#pragma once

class Mot;

// After «à»: a reading of «avoir» is likely when a subject pronoun 113 with
// no verb on its left precedes, or (word without flag M0) a reliable
// complement of «avoir», or outside a standard context or at the highest
// skill a masculine determiner before a noun, follows.
bool EstPrecedeDePronom113SaufSuiteAttendue(Mot* mot);

// A verb given its euphonic «t» by a correction («a il» → «a-t-il»): shown
// with «-t» and joined to the pronoun after it.
bool ATEuphoniqueAjoute(const Mot& mot);
