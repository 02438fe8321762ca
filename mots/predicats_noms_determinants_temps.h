// Noun, determiner, number and time predicates: word predicates of the shared predicate library
// (plain functions of a reading, handed to the word searches or called directly). None has an
// effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// word category 45 and the word's trait 1336 (Mot::ATrait)
bool EstCategNom45EtTrait1336(Mot* m);
