// Pre-checks of candidate trees: 127 function slots indexed by code.
//
// Least body: the slots are not filled yet, so no pre-check runs and every
// candidate passes (VERBULE_A_ECRIRE).
#pragma once

class ContexteAnalyse;
class SArbre;

void InitialisePreverifications();
// The pre-checks of a complete tree: true when it may be evaluated.
bool PreVerifs(SArbre* arbre, ContexteAnalyse* contexte);
