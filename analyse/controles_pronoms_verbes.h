// Checks of the groups beside a verb that have no caller-side declaration
// elsewhere: the hour expression, the weights of groups 141 and of the
// clause 287, and the clause of «à peine … que». Called on the parser's thread; they own nothing and only scale
// the context's weight.
#pragma once

class ContexteAnalyse;
class SArbre;

// A word of category 90, a node of category 697, or a 390/510 group that
// reads as an hour («midi», «minuit» only as an independent statement).
bool EstExpressionHoraire(ContexteAnalyse* contexte, SArbre* n);
// 90 % on heads 409, 410 and on 411 unless the dependant is a 396; accepts.
bool PenaliseGroupe141(ContexteAnalyse* contexte, SArbre* h, SArbre* d);
// 85 % for a clause 287 unless the verb has a dependant 312 or a plural
// conjugated form; accepts.
bool PenaliseProposition287(ContexteAnalyse* contexte, SArbre* v, SArbre* d);
// The two verbs' tenses belong to the same time: a present or future
// (simple or compound) against an imperfect, a simple past, a pluperfect or
// a past anterior fails; a passé composé, a mood other than the indicative
// or an unknown tense goes with either.
bool EstConcordanceDesTemps(SArbre* a, SArbre* b);
// The clause X after the verb Y of «à peine … que» / «tout juste … que»
// (relation 294), Z the adverb; `avant` when the adverb opens the verb,
// `entre` when it stands between auxiliary and participle, `toutJuste` for
// «tout juste». False refuses; scales the context's weight.
bool VerifieProposition294(ContexteAnalyse* contexte, SArbre* x, SArbre* y, SArbre* z, bool avant, bool entre,
                           bool toutJuste);
