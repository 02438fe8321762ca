// The two actions of the word-level replacements of the reading checks: a
// replacement reading filed over the one it corrects, and a reading taken out
// alone. Run on the analysing thread of the Analex they are given.
#pragma once

#include <cstdint>

#include "mots/mot.h"

class Analex;

// Files `s` over `r` as its replacement, with `categorie` and `origine`:
// true when filed; a refused `s` (an equivalent active reading is already
// there) is deleted. A filed one keeps `r`'s typed text (its own form is the
// correction, which the finding suggests). It does not take `r`'s state:
// PrendsEtat does, once the rule has given it its detection.
bool InstalleRemplacement(Analex& a, Mot* r, Mot* s, typCateg categorie, std::int16_t origine);
// A filed replacement takes the state code of a doubtful `r`.
void PrendsEtat(Analex& a, Mot* s, const Mot* r);
// Takes `r` out alone (state 1), the safety net of the elimination kept.
void EcarteSeul(Analex& a, Mot* r);
