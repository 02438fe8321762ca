// Word-sequence rules applied by the lexical analyser.
#pragma once

void ConstruitReglesSequencesMots();
