// The government-frame test of a word without a node (the word's frame
// entries read from the dictionary as the node test reads them,
// analyse/regimes.cpp). Called on the parsing thread; nothing is kept.
#pragma once

#include <cstdint>

class Mot;

// `autre` is the preposition of the word's frame `code`, and an entry of it
// matches the construction, kind, weight (128 when strict), the user's region
// and the number and gender it requires of the word. Determiner and
// structure conditions need a node and are not tested.
bool AdmetRegimeAvec(const Mot* mot, std::uint16_t code, const Mot* autre, bool strict, int sorte,
                     std::uint16_t construction);
