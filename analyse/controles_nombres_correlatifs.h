// Tests of numbers and correlatives that no caller declares elsewhere. Pure
// tests of the nodes; any thread.
#pragma once

class SArbre;

// A conjunction D inside the number X («deux ou trois», «plus ou moins»)
// is refused (true) unless it stands alone.
bool RefuseConjonctionDeNombre(SArbre* x, SArbre* d);
// The node has syntactic trait 17 or 18.
bool ATraitSyntaxique17Ou18(SArbre* x);
// «où», interrogative or relative, of origin code 1-6.
bool EstOuRelatifSansOrigine(SArbre* n);
// The other node's left dependant 25 has trait 3845, and the node or one of
// its right dependants has such a dependant too.
bool PartageDependantTrait3845(SArbre* x, SArbre* y);
// A number complement the head cannot take: after a head of trait 1421 a
// word that also reads as a noun, a complement with its own 271 or 147, or
// a bare «de» complement that reads as a noun of trait 1343 after a measure.
bool EstComplementNumeralExclu(SArbre* d, SArbre* h);
// A comparative or correlative adverb (36, 37) standing alone: it ends with
// its word and lacks trait 1047.
bool EstAdverbeComparatifSeul(SArbre* n);
// The head X of a comparative «que» (relation 265) that cannot call it: a
// group 323, an adverb with its own 6, an adjective of trait 996, «même» or
// with a 25, a pronoun 131 or 144 without its comparative complement, a bare
// noun without «autre» or «même» in their places; true refuses.
bool RefuseElementCorrelatif(SArbre* x);
