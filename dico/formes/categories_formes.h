// Category and word-number tests shared by the form filters and the readings
// of dictionary forms. Pure functions.
#pragma once

#include <cstdint>

namespace rdico {

// The 95 nominal categories (those that carry gender and number).
bool EstCategorieNominale(std::uint16_t categorie);
// A nominal category, or 42, 43, 208, 726, 727.
bool EstCategorieNominaleOuAssimilee(std::uint16_t categorie);
// Categories that the adjective and past-participle dictionary kind drops.
bool EstCategorieExclueAdjPP(std::uint16_t categorie);
// The word number of one of the 72 placeholder words of presumed category.
bool EstNoMotPresume(std::uint32_t noMot);

}  // namespace rdico
