// Generated: the code-word tables of the fixed string codes.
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
