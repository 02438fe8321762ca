// The frame every attachment rule test runs in (besides the rule state of
// ContexteAnalyse, analyse/contexte_analyse.h): the propagation of a
// syntactic trait to the node an attachment builds.
//
// A rule test is bool(ContexteAnalyse*, SArbre* tete, SArbre* dependant),
// run by the parser on its own thread after it has reset the rule state
// (poids 128, empty trait sets, link flags 0). False refuses and nothing the
// test wrote is used; true builds the new node from what it left.
#pragma once

class ContexteAnalyse;
class SArbre;

// When the node may carry syntactic trait n (ArbreATraitBitTransmissible:
// no trait of the node contradicts n, see TraitsIncompatibles, plus the
// cases of traits 9, 76 and 108), adds n to the traits of the new node and
// answers true; otherwise changes nothing and answers false. n above 126
// raises std::out_of_range ("invalid bitset position").
// It is a compatibility test, not a test that the node already holds n: the
// rule tests use it to set marks that nothing else sets (77 for a verb
// without a subject, 19, 26, 72, 74, 98 ...), which the per-trait pre-checks
// then hold the tree to; asked of the head, a holding test would add nothing
// the new node does not already inherit.
bool PropageTrait(ContexteAnalyse* contexte, unsigned trait, SArbre* noeud);

// The closing weight of a bare dependant after a pronoun or a determined
// group: an adjective is refused when VerifiePronomAvecAdjectif holds for the
// pair, else lowered to 75 % with a complement of its own, 70 % without; any
// other dependant to 75 %. Answers false when it refuses.
bool PondereDependantNu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
