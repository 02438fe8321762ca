// Determiner, number and quantity predicates: word predicates of the shared predicate library
// (plain functions of a reading, handed to the word searches or called directly). None has an
// effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// c is 53 and the word has trait 1079 or is fixed word 498 (MotFixePlusieursDet, «plusieurs»), 509 …
bool EstDeterminantQuantitatif(Mot* m, std::uint16_t c);
