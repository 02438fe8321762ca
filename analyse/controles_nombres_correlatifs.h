// Tests of numbers and correlatives that no caller declares elsewhere. Pure
// tests of the nodes; any thread.
#pragma once

class ContexteAnalyse;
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
// The adjective X (a group 323 or of group 631) may be the reference of a
// comparison under Y (relations 261 and 9): Y is a 557 or of group 631, a
// 560 or 151 with co-occurrence flag 4 or 512, a 559 or 510 with a right
// 150; else VerifieAdjectifPossibleCorrelatif. May scale the weight.
bool EstAdjectifCorrelatif(ContexteAnalyse* contexte, SArbre* x, SArbre* y);
// A past participle (×96 without trait 1290), or «nécessaire» or
// «possible» («possible» not after an adverb 35 that «aussi» does not
// modify, unless X is a group 323) with only dependants 234.
bool VerifieAdjectifPossibleCorrelatif(ContexteAnalyse* contexte, SArbre* x, SArbre* y);
// The head H of the reference D of a comparison (relations 261 and 9) that
// cannot take it: «tel», a group 323, an adjective with its own 25 or of
// trait 996, an adverb of trait 1344 or with its own 6, a «fois» without a
// multiplier («deux fois», «x fois», «plusieurs fois»), an adjective D
// (group 323) of trait 996 or that fails EstAdjectifCorrelatif. True
// refuses.
bool RefuseCorrelativeDeFois(ContexteAnalyse* contexte, SArbre* h, SArbre* d);
