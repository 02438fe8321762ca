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

// When the node holds syntactic trait n in the extended sense
// (ArbreATraitBitTransmissible), adds n to the traits of the new node and
// answers true; otherwise changes nothing and answers false. n above 126
// raises std::out_of_range ("invalid bitset position").
bool PropageTrait(ContexteAnalyse* contexte, unsigned trait, SArbre* noeud);

// The closing weight of a bare dependant after a pronoun or a determined
// group: an adjective is refused when VerifiePronomAvecAdjectif holds for the
// pair, else lowered to 75 % with a complement of its own, 70 % without; any
// other dependant to 75 %. Answers false when it refuses.
bool PondereDependantNu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
