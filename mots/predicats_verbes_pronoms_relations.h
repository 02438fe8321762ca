// Verb, pronoun, punctuation and relation-code predicates: word predicates of the shared predicate
// library (plain functions of a reading, handed to the word searches or called directly). None has
// an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// the word has inflection information 1645 (Mot::AInfoFlexionSauf)
bool EstInfoFlexion1645(Mot* m);
// the two readings have the same category (Mot::DonneCategorie)
bool EstMemeCategorieMot(Mot* m, Mot* m2);
// the code is 16, 166 or 202
bool EstArg0Egal166OuArg0Egal202OuArg0Egal16(std::uint16_t code);
// the code is none of 202, 16, 56
bool EstRelationHors202Et16Et56(std::uint16_t code);
// the code is 230, 231, 56 or 12
bool EstRelation230Ou231Ou56Ou12(std::uint16_t code);
