// Building of the word-sequence rule table (regles_sequences.h).
#pragma once

// Installs the 357 rows in application order, replacing any previous ones.
// Run by the corrector's one-time table set-up, before any analysis.
void ConstruitReglesSequencesMots();
