// Tests of the address and place-name checks that no caller declares
// elsewhere. Pure tests of the nodes; parser thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// A proper noun or capitalised determined noun that may stand in apposition
// as a place («la ville de Lyon»).
bool EstNomPropreApposable(SArbre* n);
// A salutation: dependants only of 151, 44, 209, the 151 one «cher».
bool EstFormuleDAppel(SArbre* n);
// The street H and the number X cannot form an address (true excludes).
bool EstAdresseExclue(ContexteAnalyse* contexte, SArbre* h, SArbre* x);
// Search predicate of the address exclusion (a coordination on the street's
// right side); no body is specified for it.
bool ArbreAppelle204(ContexteAnalyse* contexte, SArbre* x, SArbre* autre);
// The person-name check of a proper noun, owned by another subsystem.
bool EvalueNomPropreDePersonne(ContexteAnalyse* contexte, SArbre* n, bool a, bool b, bool c);
