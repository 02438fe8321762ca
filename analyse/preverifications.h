// Pre-checks of candidate trees: 127 function slots indexed by code.
//
// Least body: the slots are not filled yet, so no pre-check runs and every
// candidate passes (VERBULE_A_ECRIRE).
#pragma once

void InitialisePreverifications();
