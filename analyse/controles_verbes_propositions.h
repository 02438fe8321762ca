// Weights of the interrogative and relative pronouns beside the verb
// (relations 176 and 178) after the co-occurrence kinds already attached for
// the pair (the context's marks). Called on the parser's thread; they own
// nothing and only scale the context's weight.
#pragma once

class ContexteAnalyse;
class SArbre;

// 40 % on «avoir», 40 % with kind 3 marked, 70 % with kind 6; accepts.
bool PenaliseSelonMarquesCooc176(ContexteAnalyse* contexte, SArbre* verbe, SArbre* pronom);
// With `applique`: 70 % with kind 4 marked, 80 % with kind 6; accepts.
bool PenaliseSelonMarquesCooc178(ContexteAnalyse* contexte, SArbre* verbe, SArbre* pronom, bool applique);
