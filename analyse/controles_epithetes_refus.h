// Tests of the epithet refusals that no shared header declares. Pure tests
// of the nodes; any thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// A means complement (introducer of trait 421) set off by punctuation inside
// the sentence, before an adjective or a frequent adverb leading to one.
bool EstComplementDeMoyenIsole(ContexteAnalyse* c, SArbre* complement);
// A noun of trait 1419 whose determiner (left dependant 122) marks a
// quantity (controles_epithetes_suites.cpp).
bool EstQuantifieMarque(SArbre* n);
