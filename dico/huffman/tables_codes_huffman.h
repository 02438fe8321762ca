// Extracted once from the code tables of the fixed string codes by a script kept out of the tree; the rows may be
// edited by hand; the counts are checked by CodesFixes.ArbresEtTablesConcordent (tests/dico/codes_huffman_test.cpp).
//
// The code-word tables of the fixed string codes.
// clang-format off
#pragma once

#include "kdt/huffman.h"

namespace tables_huffman {

extern const kdt::EntreeCodeHuffman kMotsDefinitions[262];
extern const kdt::MotCodeHuffman kMotsDefinitionsDrapeau;
extern const kdt::EntreeCodeHuffman kMotsFamillesEtSens[91];
extern const kdt::MotCodeHuffman kMotsFamillesEtSensDrapeau;
extern const kdt::EntreeCodeHuffman kMotsPhonetique[84];
extern const kdt::MotCodeHuffman kMotsPhonetiqueDrapeau;
extern const kdt::EntreeCodeHuffman kMotsSynonymesEtTraductions[80];
extern const kdt::MotCodeHuffman kMotsSynonymesEtTraductionsDrapeau;
extern const kdt::EntreeCodeHuffman kMotsInfosMots[93];
extern const kdt::MotCodeHuffman kMotsInfosMotsDrapeau;
extern const kdt::EntreeCodeHuffman kMotsTrigrammes[54];
extern const kdt::MotCodeHuffman kMotsTrigrammesDrapeau;

}  // namespace tables_huffman
