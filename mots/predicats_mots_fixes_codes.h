// Fixed-word, category-code and word-form predicates: word predicates of the shared predicate
// library (plain functions of a reading, handed to the word searches or called directly). None has
// an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

#include "constantes/ensembles_categories.h"

class ContextePerso;
class Mot;

// 174, 175, 152, 153, 154
bool EstCodeCategConjonction(std::uint16_t code);
// 126, 128, 130, 136, 138, 140, 142, 143, 145
bool EstCodeCategPronomRelatif(std::uint16_t code);
// 176–180, 188–191, 193, 194, 196, 197, and 1
bool EstCodeCategSigneOuInterjection(std::uint16_t code);
// 4, 7, 8, 43
bool EstCodeCategPreposition4a43(std::uint16_t code);
// 436, 327
bool EstArg0Egal436OuArg0Egal327(std::uint16_t code);
// true when either code is 0 or both are equal
bool SontCodesCompatibles(std::uint16_t a, std::uint16_t b);
// Mot::DonneTraitDeFormeParmi81 with a discarded out code; answers its bool
bool EvalueAvecTampon(Mot* m);
// The dictionary trait through which the reading links to its variant words:
// the usage trait of Mot::DonneTraitDeFormeParmi81, else trait 4995 on a
// noun of both genders; false when none applies.
bool DonneTraitVariante(Mot* m, std::uint16_t* trait);
