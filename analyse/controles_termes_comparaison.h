// Node tests of the comparison-term check (relation 188) and of the
// complement of an adverb (relation 98). Thread-safe: they read the nodes
// given only.
#pragma once

class SArbre;

// The adverb has trait 2537; for «près» and «loin» only when `interne`.
bool EstAdverbeTrait2537(SArbre* adverbe, bool interne);
