// Trait, inflection and category predicates: word predicates of the shared predicate library
// (plain functions of a reading, handed to the word searches or called directly). None has an
// effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// trait 1122, 1123 or 2128
bool EstTrait2128OuTrait1123OuTrait1122(Mot* m);
// trait 1168 or 1169
bool EstTrait1168Ou1169(Mot* m);
// trait 1279, 3967, 3965, 3966, 3968, 1277, 1278, 1272 or 2057
bool EstTraitParmi1272(Mot* m);
// trait 1268, 2115 or 2107
bool EstTraitParmi1268(Mot* m);
// trait 1002 or 3836
bool EstTrait1002OuTrait3836(Mot* m);
// word category 724 or trait 1069 (categories 725 and 726 are not tested) …
bool EstMotAutonymeOuTrait1069(Mot* m);
