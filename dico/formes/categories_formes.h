// Category and word-number tests shared by the form filters and the readings
// of dictionary forms. Pure functions.
#pragma once

#include <cstdint>

#include "constantes/libelles_categories.h"

namespace rdico {

// The 95 nominal categories (those that carry gender and number).
using ::EstCategorieNominale;
// A nominal category, or 42, 43, 208, 726, 727.
bool EstCategorieNominaleOuAssimilee(std::uint16_t categorie);
// Categories that the adjective and past-participle dictionary kind drops.
bool EstCategorieExclueAdjPP(std::uint16_t categorie);
// The function-word categories (4, 7, 10, 12 to 17, 31, 35, 152, 154, 163,
// 174, 175): the same set.
inline bool EstCategorieMotOutil(std::uint16_t categorie) { return EstCategorieExclueAdjPP(categorie); }
// The word number of one of the 72 placeholder words of presumed category.
bool EstNoMotPresume(std::uint32_t noMot);

}  // namespace rdico
