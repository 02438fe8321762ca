#include "analex/regles_sequences.h"

#include "kdt/a_ecrire.h"

void ConstruitReglesSequencesMots() { VERBULE_A_ECRIRE(ConstruitReglesSequencesMots); }
