// The right-hand search repeated position after position (the word's operation
// TrouveMotADroiteProche, as a free function). Read-only; the readings'
// thread.
#pragma once

class Mot;
using PredicatMot = bool (*)(Mot*);

// The first reading to the right of m passing p, looked for over at most
// portee × 1.5 (rounded down) positions that carry readings; portee 0: up to
// the phrase's end. strict leaves the doubtful readings out. Null when none.
Mot* TrouveMotADroiteProche(const Mot* m, PredicatMot p, bool strict, int portee);
