// Free tests of the pronoun and quantity complement rules (relations 115-120)
// and of incidents before a verb; the ContexteAnalyse and SArbre members of the
// same family are declared in controles_complements_pronoms_{contexte,sarbre}.inc.
// Read-only; any parser's thread.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// A coordinating conjunction (categories 155, 157, 164-168, 172), or a comma followed by one.
bool EstConjonctionOuVirguleConjonction(Mot* m);
// The node already has a clause-like complement: a right-edge dependent 94 at
// any depth, a noun with trait 2212, a left dependent 316 or a right dependent 271.
bool EstPronomAvecComplementPropositionnel(ContexteAnalyse* c, SArbre* n);
// The reading before the node is «mais», «et», «ou», «car» or starts its sentence.
bool EstMotPrecedentIncise(SArbre* n);
// The same without «ou».
bool EstMotPrecedentInciseSaufOu(SArbre* n);
