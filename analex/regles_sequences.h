// Word-sequence rules applied by the lexical analyser.
//
// Least body: the rule set is not built yet, so no sequence rule applies
// (VERBULE_A_ECRIRE).
#pragma once

void ConstruitReglesSequencesMots();
