// What the attachment by co-occurrences answers of a head alone, or of a
// head and its dependant before the rule state is read.
#pragma once

class ContexteAnalyse;
class SArbre;

// SArbre::RattacheParCoocs returns on this head before anything else: no
// co-occurrence state, a coordination without its members' states (or with
// a coordination among its members), or no kind expected.
bool NeRattacheRienParCoocs(const SArbre* tete);

// SArbre::RattacheParCoocs (relation 9, no list to fill) builds nothing for
// this pair, answered before it reads the rule state: NeRattacheRienParCoocs,
// or a head that is not a coordination and whose every expected kind the
// word's own relation list refuses for `d`.
bool NeRattacheRienParCoocsA(ContexteAnalyse* c, SArbre* tete, SArbre* d);
// Forgets the pair NeRattacheRienParCoocsA found open (called at the end of
// each list of a pair's rules).
void OublieOuvertureCoocs();
