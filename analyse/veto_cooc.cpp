#include "analyse/veto_cooc.h"

#include "kdt/a_ecrire.h"

void InitialiseTableVetoCooc() { VERBULE_A_ECRIRE(InitialiseTableVetoCooc); }
