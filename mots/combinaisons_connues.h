// The combinations dictionary asked about words: a word's combination
// category and lexeme, and whether the dictionary knows (scores above 0) a
// pair of words under a relation. Without combination data no pair is known.
// Any thread may ask (the controller is only read).
#pragma once

#include <cstdint>

#include "constantes/no_mot_fixe.h"

class Mot;

// The category used for combinations: the lexeme's, 67 the reading's own,
// 46 read 45 and 38 read 35.
std::uint16_t DonneCategorieCombi(const Mot* m);
// The lexeme number used for combinations (the dictionary word number).
std::int32_t DonneNoLexieCombi(const Mot* m);
// The pair of word A (the head) and word B, each by category and lexeme,
// linked by the linking word numbered `liaison` (0: none).
bool EstCombinaisonConnue(std::uint16_t categA, std::int32_t lexieA, std::uint16_t categB, std::int32_t lexieB,
                          std::uint16_t relation, std::int32_t liaison = 0);
// (`m`, fixed word `n` taken in category `categorie`).
bool EstCombinaisonConnueAvecMotFixe(const Mot* m, NoMotFixe n, std::uint16_t categorie, std::uint16_t relation);
// (fixed word `n` taken in category `categorie`, `m`).
bool EstCombinaisonConnueDeMotFixe(const Mot* m, NoMotFixe n, std::uint16_t categorie, std::uint16_t relation);
