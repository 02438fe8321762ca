// Least bodies of the respelling proposals not written yet: each proposes
// nothing.
#include "analex/propositions_graphies.h"
#include "kdt/a_ecrire.h"

void ProposeVariantesDeGenre(Analex&, int) { VERBULE_A_ECRIRE(ProposeVariantesDeGenre); }
