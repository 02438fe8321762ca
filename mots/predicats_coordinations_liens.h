// Coordination, conjunction, punctuation, preposition and link predicates: word predicates of the
// shared predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// the code is 10, 12, 13, 14, 15, 16 or 17
bool EstCategorie10Ou12A17(std::uint16_t code);
