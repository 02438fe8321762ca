// The number of a fixed word (1 to kNbMotsFixes) and the record of the fixed-word
// table. The numbers themselves are the enumerators of mots/table_mots_fixes.h
// (generated): include that header only where a fixed word is named.
#pragma once

#include <cstdint>

using NoMotFixe = std::uint16_t;

struct EntreeMotFixe {
  const char16_t* texte;
  std::uint16_t categorie;
  std::int32_t noMot;
};

// The main-dictionary word number of fixed word n (1 to 1870; 0 otherwise).
std::int32_t DonneNoMotPourMotFixe(NoMotFixe n);
