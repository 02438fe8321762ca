#include "analyse/veto_cooc.h"

void InitialiseTableVetoCooc() {}
