// The placeholder words of presumed category: the dictionary's entries that
// stand for a word whose category is only presumed (adjectives, adverbs,
// numbers, sums of money, proper nouns, nouns, the symbol and one verb per
// conjugation pattern), as fixed word and main-dictionary word number.
//
// Constant data; any thread.
#pragma once

#include <array>
#include <cstdint>

#include "constantes/no_mot_fixe.h"

struct LigneMotPresume {
  NoMotFixe noFixe;
  std::int32_t noMot;
};

// 72 rows in ascending fixed-word order: 618-624, 628-641, 648-698.
extern const std::array<LigneMotPresume, 72> MotsPresumes;

// A row has `noMot` as its dictionary number.
bool EstNoMotPresume(std::int32_t noMot);
// The fixed word of the first row with dictionary number `noMot`, or 0.
NoMotFixe DonneNoFixePourMotPresume(std::int32_t noMot);
