// The forms of the determiners that vary in gender and number. The
// dictionary gives each of «le», «la», «les» (and of the other articles,
// demonstratives and possessives) its own lexeme, so the form of a
// determiner in another gender or number comes from this fixed table.
// Pure functions over constant data; any thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

// The determiner's form (any case; «l’» and «l'» included) has a row.
bool EstDeterminantAFormes(const kdt::ChaineN& forme);
// The row's form for gender g (1 masculine, 2 feminine, other: as the row's
// own) and number n (1 singular, 2 plural), elided or euphonic before a
// vowel (`devantVoyelle`: «l’», «cet», «mon»), with the first letter's case
// of `forme`; empty when the form has no row.
kdt::ChaineN FormeDeterminantAccordee(const kdt::ChaineN& forme, std::uint8_t g, std::uint8_t n, bool devantVoyelle);
