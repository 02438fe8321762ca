// The category test that the hyphen check of numbers written in words
// (SArbre::VerifieTraitsDUnionNombre, verifications_sarbre.inc) shares with
// the prism pass. A plain function, no state.
#pragma once

#include <cstdint>

// A simple numeral category: 71 (cardinal), 75 (ordinal) or 76 (number noun).
bool EstCategorieNumeraleSimple(std::uint16_t categorie);
