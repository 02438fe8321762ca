// Node positions, clause limits and tree navigation: word predicates of the shared predicate
// library (plain functions of a reading, handed to the word searches or called directly). None has
// an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// the rank of a relation among the complements of a verb: 295 → 0, 81 → 1, 50 → 2, 84 → 3, 85 → 4, 287 → 5, 57 …
int DonneRangRelation(std::uint16_t code);
