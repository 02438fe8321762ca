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
// The noun's word is a noun (45) that must take a capital.
bool EstNomAMajuscule(SArbre* n);
// n exists, its word is a noun (45) and its gender meets o's.
bool EstNomDeMemeGenre(SArbre* n, SArbre* o);
// The determiner (left dependant 122) is a comparative adverb (101).
bool ADeterminantAdverbeComparatif(SArbre* n);
