// The number of a fixed word (1 to kNbMotsFixes) and the record of the fixed-word
// table. The numbers themselves are the enumerators of
// constantes/table_mots_fixes.h (generated): include that header only where a
// fixed word is named. Constant; read from any thread.
#pragma once

#include <cstdint>

using NoMotFixe = std::uint16_t;

inline constexpr int kNbMotsFixes = 1870;

struct EntreeMotFixe {
  const char16_t* texte;
  std::uint16_t categorie;
  std::int32_t noMot;
};

// The main-dictionary word number of fixed word n (1 to 1870; 0 otherwise).
std::int32_t DonneNoMotPourMotFixe(NoMotFixe n);
// The word numbers of «ils», «elle» and «elles», which the lexicon lists apart
// from «il»: the fixed word «il» stands for all four forms.
extern const std::int32_t NoMotsAutresFormesIl[3];
// Fixed words 618-624, 628-641 and 648-698: the 72 placeholder words of the
// presumed readings.
inline bool EstNoMotFixePresume(int n) {
  return (n >= 618 && n <= 624) || (n >= 628 && n <= 641) || (n >= 648 && n <= 698);
}
