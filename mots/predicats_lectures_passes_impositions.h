// Reading tests of the lexical passes and agreement-imposition tests: word predicates of the
// shared predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// k is 512 or 3224
bool EstArg0Egal512OuArg0Egal3224(std::uint16_t code);
// k is 516, 511 or 3221
bool EstArg0Egal3221OuArg0Egal511OuArg0Egal516(std::uint16_t k);
// k is 493, 498, 502, 3219, 4023, 4379 or 3807
bool EstArg0Egal3807OuArg0Egal3219EtAutres3(std::uint16_t k);
