// Reading adjustments of the per-position checks that the analyser runs on
// each reading of a position (the readings' own analyser, one thread).
#pragma once

class Analex;
class Mot;

namespace ajustements {

// A doubtful noun whose determiner, of audible gender, agrees with it takes
// its full weight back when no sound reading of its start competes.
void RetablitNomApresDeterminant(Analex& a, Mot* r);
// Of the rectified and traditional spellings of a word, the one the
// settings do not choose weighs 85 %.
void PondereGraphiesRectifiees(Analex& a, Mot* r);
// A correction too far from the typed text gives way to an exact sound
// reading; a nearer one that the language model finds less likely than the
// typed text is set aside.
void EcarteCorrectionsEloignees(Analex& a, Mot* r);
// A presumed proper noun (confirmed trait 287) gives way to a proper-noun
// reading of its start or over it, else weighs 60 %. True when it was set aside.
bool EcarteNomPropresPresume(Analex& a, Mot* r);

}  // namespace ajustements
