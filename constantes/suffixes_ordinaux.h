// The endings written after the digits of an ordinal abbreviation («2e»,
// «1re», «3ème») and their class: 1 correct, 2 tolerated («ème»), 0 wrong.
//
// Constant data and a pure function; any thread.
#pragma once

#include <array>
#include <cstdint>

#include "kdt/chaine.h"

struct SuffixeOrdinal {
  const char16_t* texte;
  std::int32_t code;
};

// 32 endings, in the order they are compared.
extern const std::array<SuffixeOrdinal, 32> SuffixesOrdinaux;

// Analyses the ending `suffixe` (as typed). `nombre` := 2 when its last
// character is «s», else 1; `attache` := it does not begin with a blank.
// Its blanks cleaned away, it is compared with SuffixesOrdinaux: at the first
// equal ending `code` := that ending's class (0 when the typed ending had
// blanks) and `attache` := true; else «me» and «mes» give `code` := 0; an
// ending found nowhere leaves `code` as the caller set it.
void AnalyseSuffixeOrdinal(const kdt::ChaineN& suffixe, std::int32_t& code, std::int32_t& nombre, bool& attache);
