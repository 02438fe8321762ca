// Pre-checks of candidate trees: 127 function slots indexed by code.
#pragma once

class ContexteAnalyse;
class SArbre;

void InitialisePreverifications();
// The pre-checks of a complete tree: true when it may be evaluated.
bool PreVerifs(SArbre* arbre, ContexteAnalyse* contexte);
