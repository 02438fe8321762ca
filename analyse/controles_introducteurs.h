// Checks of a clause introducer on a verb that no shared header declares.
// Pure tests of the nodes and the context's weight; the analysis thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// A bare «comme» right after a verb form compares: true refuses it as the
// subordinator 154.
bool VerifieComparaisonAvecComme(ContexteAnalyse* contexte, SArbre* verbe, SArbre* introducteur);
// The introducer of a clause on the verb: a subordinating conjunction
// (categories 154, 171, 174; «car» aside) introduces no imperative, which has
// no subject of its own («Quand viens, …»).
bool VerifiePropositionIntroduite(ContexteAnalyse* contexte, SArbre* verbe, SArbre* introducteur);
