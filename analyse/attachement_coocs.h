// What the attachment by co-occurrences answers of a head alone.
#pragma once

class SArbre;

// SArbre::RattacheParCoocs returns on this head before anything else: no
// co-occurrence state, a coordination without its members' states (or with
// a coordination among its members), or no kind expected.
bool NeRattacheRienParCoocs(const SArbre* tete);
