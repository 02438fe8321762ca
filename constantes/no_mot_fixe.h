// The number of a fixed word (1 to kNbMotsFixes) and the record of the fixed-word
// table. The numbers themselves are the enumerators of
// constantes/table_mots_fixes.h (generated): include that header only where a
// fixed word is named. Constant; read from any thread.
#pragma once

#include <cstdint>

using NoMotFixe = std::uint16_t;

inline constexpr int kNbMotsFixes = 1880;

// A fixed word whose forms the lexicon lists as words of their own («il»,
// «ils», «elle», «elles») is each of them: its other word numbers are
// NoMotsAutresFormes[premierAutreNo] onwards, nbAutresNos of them (16 bytes a
// record, so the hot test reads one line).
struct EntreeMotFixe {
  const char16_t* texte;
  std::int32_t noMot;
  std::uint16_t categorie;
  std::uint8_t nbAutresNos = 0;
  std::uint8_t premierAutreNo = 0;
};

// The other word numbers of the fixed words that have some.
extern const std::int32_t NoMotsAutresFormes[];

// Whether word number no is one of the other forms of e.
inline bool EstAutreNoDuMotFixe(const EntreeMotFixe& e, std::int32_t no) {
  for (int i = 0; i < e.nbAutresNos; ++i)
    if (NoMotsAutresFormes[e.premierAutreNo + i] == no) return true;
  return false;
}

// The main-dictionary word number of fixed word n (1 to kNbMotsFixes; 0 otherwise).
std::int32_t DonneNoMotPourMotFixe(NoMotFixe n);
// Fixed words 618-624, 628-641 and 648-698: the 72 placeholder words of the
// presumed readings.
inline bool EstNoMotFixePresume(int n) {
  return (n >= 618 && n <= 624) || (n >= 628 && n <= 641) || (n >= 648 && n <= 698);
}
