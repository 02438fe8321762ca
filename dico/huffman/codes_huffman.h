// The module's fixed Huffman string codes, one class per kind of coded
// string, each with one process-wide instance.
//
// Partagee() builds the code on its first call (concurrent callers wait for
// that build) and returns the same object ever after; the codes are never
// rebuilt, and destroyed when the module is unloaded. They are immutable, so any thread may encode and
// decode with them. The families and senses codes share their code words, and
// so do the synonyms and translations codes; each class still has its own
// object.
#pragma once

#include "kdt/huffman.h"

// The seven codes made ahead of use, in preloading order.
#define VERBULE_CODES_HUFFMAN(X)             \
  X(CodeHuffmanUniChaineDefinitionsFrancais) \
  X(CodeHuffmanUniChaineFamillesFrancais)    \
  X(CodeHuffmanUniChaineChaineInfoInit)      \
  X(CodeHuffmanUniChainePhonetiqueFR)        \
  X(CodeHuffmanUniChaineSensFrancais)        \
  X(CodeHuffmanUniChaineSynonymesFrancais)   \
  X(CodeHuffmanUniChaineTraductionsFrancais)

// Every code, the trigram table's included.
#define VERBULE_TOUS_CODES_HUFFMAN(X) \
  VERBULE_CODES_HUFFMAN(X)            \
  X(CodeHuffmanUniChaineTrigramme)

#define VERBULE_DECLARE_CODE_HUFFMAN(Nom)          \
  class Nom : public kdt::CodeHuffmanUniChaine {   \
   public:                                         \
    Nom();                                         \
    static const Nom* Partagee();                  \
    /* Whether Partagee has built the code yet. */ \
    static bool EstCree();                         \
  };
VERBULE_TOUS_CODES_HUFFMAN(VERBULE_DECLARE_CODE_HUFFMAN)
#undef VERBULE_DECLARE_CODE_HUFFMAN
