// Tests of the epithet refusals that no shared header declares. Pure tests
// of the nodes; any thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// A participle form of class code 3 or 27 (the head word's class code).
bool EstFormeParticipeAmbigue(SArbre* n);
// A means complement (introducer of trait 421) set off by punctuation inside
// the sentence, before an adjective or a frequent adverb leading to one.
bool EstComplementDeMoyenIsole(ContexteAnalyse* c, SArbre* complement);
