// Determiner, quantifier and number predicates: word predicates of the shared predicate library
// (plain functions of a reading, handed to the word searches or called directly). None has an
// effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// word of category 69 whose numeric value (Mot::DonneValeurNumerique) lies between 1 and 31
bool EstNombreEntre1Et31(Mot* m);
