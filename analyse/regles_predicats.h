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
// A determiner that fills the slot by itself: category 53 with trait 1066,
// 1072 or 1068, category 62, trait 1067 or 1073, or «chaque».
bool EstDeterminantPlein(Mot* m);
// Category 53 with trait 1066, 1072, 1068 or 1073, or category 62.
bool EstDeterminantPleinSansChaque(Mot* m);
// «même», «seul», «autre» or «dernier» after a full determiner (not
// «chaque»), or «bon», «beau», «autre», «dernier», «faux» or a trait-1001
// word after a masculine singular trait-1064 word: an adjective that stands
// in the determiner's slot.
bool EstDeterminantDevantAdjectifOuTrait1064(Mot* m);
// False for a reading without compatible neighbouring form that is a full
// determiner or an adjective in a determiner's slot; true otherwise (a null
// word included).
bool EstPasDeterminantAvantAdjectif(Mot* m);
