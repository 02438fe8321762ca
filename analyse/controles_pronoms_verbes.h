// Checks of the groups beside a verb that have no caller-side declaration
// elsewhere: the hour expression, and the weights of groups 141 and of the
// clause 287. Called on the parser's thread; they own nothing and only scale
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
