/*
 * Gives each Huffman string code class its constructor, which builds the code from a word table,
 * and one shared instance made on the first call of Partagee. EstCree tells whether that instance
 * exists without creating it.
 */
#include "dico/huffman/codes_huffman.h"

#include <atomic>
#include <iterator>
#include <memory>

#include "dico/huffman/tables_codes_huffman.h"
#include "kdt/operations.h"

// The pointer is stored only after the object is complete, so a reader in another thread sees
// either null or a usable code. `mots` must name a real array, for std::size, with a companion
// whose name ends in Drapeau.
#define VERBULE_DEFINIT_CODE_HUFFMAN(Nom, mots)                   \
  Nom::Nom() { Construis(mots, std::size(mots), mots##Drapeau); } \
  namespace {                                                     \
  std::unique_ptr<const Nom> Possede##Nom;                        \
  std::atomic<const Nom*> Partage##Nom{nullptr};                  \
  kdt::OperationUnique Operation##Nom;                            \
  }                                                               \
  const Nom* Nom::Partagee() {                                    \
    Operation##Nom([] {                                           \
      Possede##Nom = std::make_unique<const Nom>();               \
      Partage##Nom.store(Possede##Nom.get());                     \
    });                                                           \
    return Partage##Nom.load();                                   \
  }                                                               \
  bool Nom::EstCree() { return Partage##Nom.load() != nullptr; }

using namespace tables_huffman;
// Classes that share a word table, such as those for synonyms and translations, still have
// separate instances.
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChaineDefinitionsFrancais, kMotsDefinitions)
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChaineFamillesFrancais, kMotsFamillesEtSens)
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChaineChaineInfoInit, kMotsInfosMots)
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChainePhonetiqueFR, kMotsPhonetique)
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChaineSensFrancais, kMotsFamillesEtSens)
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChaineSynonymesFrancais, kMotsSynonymesEtTraductions)
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChaineTraductionsFrancais, kMotsSynonymesEtTraductions)
VERBULE_DEFINIT_CODE_HUFFMAN(CodeHuffmanUniChaineTrigramme, kMotsTrigrammes)
#undef VERBULE_DEFINIT_CODE_HUFFMAN
