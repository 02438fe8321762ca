// Checks of an element put forward after its verb and taken up in the clause
// (relation 142, «je l'aime, ce chat»), shared with the apposition of
// relation 43, that the context class does not declare. They read the nodes;
// the weighting scales the context's `poids`. The parsing thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// True refuses the pair head / element: the element may not stand put
// forward after this head (no pronoun of the head takes it up, «être» right
// before it, a coordination repeated…).
bool EstRelationNoteeExclue(ContexteAnalyse* contexte, SArbre* tete, SArbre* element);
// The weights of an element put forward after its verb: any co-occurrence
// kind attached, an element before the sentence's end, a coordinated element,
// a clause after «c'est» or repeating a participle's object.
void PenaliseElementMisEnEvidence(ContexteAnalyse* contexte, SArbre* element, SArbre* verbe);
