// Hyphens inside numbers written in words («vingt-deux», «deux cents»): the
// check that the evaluation of a complete tree runs (its entry point,
// VerifieTraitsDUnionNombre, is declared in analyse/evaluation.h) and the
// category test it shares with the prism pass. Plain functions, no state.
#pragma once

#include <cstdint>

// A simple numeral category: 71 (cardinal), 75 (ordinal) or 76 (number noun).
bool EstCategorieNumeraleSimple(std::uint16_t categorie);
