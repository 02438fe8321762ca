#include "analex/regles_sequences.h"

void ConstruitReglesSequencesMots() {}
