// A node test of the comparison-term check (relation 188) whose description
// is not settled yet. Thread-safe: reads the node given only.
#pragma once

class SArbre;

// An adverb with trait 1036 and none of traits 1015, 1017, 1022 and no
// modifier (not written yet: false).
bool EstAdverbe1036SansModifieur(SArbre* adverbe);
