#include "analyse/preverifications.h"

#include "kdt/a_ecrire.h"

void InitialisePreverifications() { VERBULE_A_ECRIRE(InitialisePreverifications); }
