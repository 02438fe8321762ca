// The framework's phonetic index of a dictionary: a memory view of the
// index data and the Huffman code its texts are written with. A language
// answers the two questions the index asks of it (which categories are
// verbs, and its phonetic utilities).
//
// Made by the dictionary search that owns it; immutable afterwards, so any
// thread may query it (each reader copies the view before reading).
#pragma once

#include <cstdint>

#include "kdt/huffman.h"
#include "kdt/serialiseurs.h"

namespace dicophono {

class UtilitairePhonetique;

class IndexDicoPhonetique {
 public:
  // The view and the code must outlive the index.
  IndexDicoPhonetique(const kdt::TamponMemoire& flux, const kdt::CodeHuffmanUniChaine& code)
      : flux_(flux), code_(&code) {}
  virtual ~IndexDicoPhonetique() = default;
  IndexDicoPhonetique(const IndexDicoPhonetique&) = delete;
  IndexDicoPhonetique& operator=(const IndexDicoPhonetique&) = delete;

  // The size of the index data, in bytes.
  virtual std::size_t DonneTaille() const { return flux_.Taille(); }
  // Whether words of this category are conjugated (none by default).
  virtual bool EstCategorieVerbe(std::uint16_t) const { return false; }
  // The language's phonetic utilities (shared), or null.
  virtual UtilitairePhonetique* DonneUtilitairePhonetique() const { return nullptr; }

  // A fresh reader at the start of the data.
  kdt::TamponMemoire DonneFlux() const { return flux_; }
  const kdt::CodeHuffmanUniChaine& DonneCode() const { return *code_; }

 private:
  kdt::TamponMemoire flux_;
  const kdt::CodeHuffmanUniChaine* code_;
};

}  // namespace dicophono
