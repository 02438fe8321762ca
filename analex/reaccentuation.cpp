#include "analex/reaccentuation.h"

#include "kdt/a_ecrire.h"

void Reaccentuation::InitSurFilPrincipal() { VERBULE_A_ECRIRE(Reaccentuation::InitSurFilPrincipal); }
