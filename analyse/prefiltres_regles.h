// Cheap refusals of rule tests, asked before the full test.
//
// A pre-filter of a rule test answers true when the test would refuse the
// pair: it reads one of the test's refusals on the two trees alone, one
// that no accepting path passes, so it never refuses what the test accepts.
// It writes nothing. The parser asks it where it would call the test once on
// the pair as it stands (not member by member), and a true answer ends the
// trial as the test's refusal would.
//
// The table of pre-filters is constant (built on first use, thread-safe);
// any thread may read it. The switch is process-wide, for the checks that
// parse both ways: it is read with relaxed order, so it should be changed
// only while no parser runs.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class SArbre;
struct Regle;

// True: the rule's test refuses the pair (tete, dependant).
using PrefiltreRegle = bool (*)(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);

// The pre-filter of the rule's test, null when it has none or the switch is
// off. A rule of another table than TableRegles is matched by its test.
PrefiltreRegle DonnePrefiltreRegle(const Regle* regle);

// On by default.
void ActivePrefiltresRegles(bool actifs);
bool PrefiltresReglesActifs();
