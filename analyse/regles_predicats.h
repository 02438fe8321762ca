// Word and node predicates that the rule tests pass to searches (plain
// functions, read-only; any parser's thread).
#pragma once

class Mot;
class SArbre;

// Category 164, 157 or 155 (a reading covering this one of category 17 is
// not looked for yet).
bool EstMotConjonctionOuSoit(Mot* m);
// A plural noun (45) with no reading at its position that is neither noun
// nor adjective.
bool EstNomPlurielIsole(Mot* m);
// A determiner (53) with trait 1066 or 1068, without morphological flag 2,
// masculine.
bool EstDeterminantTrait1066Genre1(Mot* m);
// A word that is no determiner before an adjective. Not written yet: false.
bool EstPasDeterminantAvantAdjectif(Mot* m);
