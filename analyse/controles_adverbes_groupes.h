// Adverb tests that no caller declares elsewhere. Pure tests of the nodes;
// any thread. A true answer of RefuseToutDevantAdverbe and
// EstCombinaisonAdverbesExclue refuses.
#pragma once

class SArbre;

// «tout» T before the adverb A («tout doucement»).
bool RefuseToutDevantAdverbe(SArbre* a, SArbre* t);
// «ferme» after a head with a right dependant of trait 3924.
bool EstAdverbeFermeAvecComplement(SArbre* h, SArbre* a);
// Two adverbs X Y that cannot combine.
bool EstCombinaisonAdverbesExclue(SArbre* x, SArbre* y);
