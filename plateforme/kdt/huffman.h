// Huffman string codes of the core library: a decoding tree over UTF-16 code
// units and its character-to-code-word table, built once from a table of
// code words, then used to encode and decode length-prefixed strings.
//
// Conventions:
//  - A code word's bits are right-aligned in `Bits`; the first bit (the one
//    that decides the branch at the root) is the most significant of the
//    `NbBits` bits. Bit 1 leads to EnfantUn, bit 0 to EnfantZero.
//  - Every code has one flagged leaf without a character. The encoder writes
//    a character without a leaf of its own as the flagged leaf's code word
//    followed by the 16 bits of the code unit; the decoder reads it back.
//  - Coded string: Elias count of code units (kdt/serialiseurs.h), then the
//    code words, first bit first, packed from the most significant bit of
//    each byte; the last byte is padded with zero bits. A string therefore
//    starts and ends on a byte boundary.
//
// A code is built by its class's constructor (CodeHuffman::Construis) and is
// immutable afterwards: any number of threads may encode and decode with it
// at once. It owns its nodes, its table and its code words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/serialiseurs.h"
#include "kdt/table_hache.h"

namespace kdt {

struct NoeudCodeHuffman {
  NoeudCodeHuffman* EnfantUn = nullptr;
  NoeudCodeHuffman* EnfantZero = nullptr;
  std::uint8_t Drapeau = 0;     // 1 on the flagged leaf only
  std::uint16_t Caractere = 0;  // the code unit of a character leaf, else 0

  bool EstFeuille() const { return EnfantUn == nullptr && EnfantZero == nullptr; }
};

struct MotCodeHuffman {
  std::uint32_t Bits = 0;
  std::uint8_t NbBits = 0;
};

// One row of a code's table: a character and its code word.
struct EntreeCodeHuffman {
  char16_t Caractere;
  std::uint32_t Bits;
  std::uint8_t NbBits;
};

// Nodes handed out from blocks of a fixed size; they live as long as the
// reserve.
class ReserveNoeuds {
 public:
  explicit ReserveNoeuds(std::uint64_t noeudsParBloc = 128);
  ReserveNoeuds(const ReserveNoeuds&) = delete;
  ReserveNoeuds& operator=(const ReserveNoeuds&) = delete;

  // A cleared node.
  NoeudCodeHuffman* AlloueNoeud();
  // Makes the block list hold n blocks (new blocks are zero-filled).
  void AjusteNbBlocs(std::size_t n);
  std::size_t NbBlocs() const { return blocs_.size(); }
  std::uint64_t NbDistribues() const { return distribues_; }
  std::uint64_t NoeudsParBloc() const { return noeudsParBloc_; }
  // The i-th node handed out from the blocks (i < NbDistribues()).
  const NoeudCodeHuffman* Noeud(std::uint64_t i) const {
    return &blocs_.at(static_cast<std::size_t>(i / noeudsParBloc_))[static_cast<std::size_t>(i % noeudsParBloc_)];
  }

 private:
  std::uint64_t noeudsParBloc_;
  std::vector<NoeudCodeHuffman*> libres_;
  std::uint64_t distribues_ = 0;
  std::vector<std::unique_ptr<NoeudCodeHuffman[]>> blocs_;
};

// Open-addressing table from a code unit to its code word (the core
// library's hash table keyed by the code unit: home bucket c mod m, probe
// step chosen by the low four bits of c).
class TableCodesCaracteres {
 public:
  explicit TableCodesCaracteres(std::uint64_t nbCases = 37, float chargeMax = 0.7f) : table_(nbCases, chargeMax) {}

  // The code word stored for c, inserting an empty one when c is absent.
  MotCodeHuffman& DonneCode(std::uint16_t c) { return table_.TrouveOuInsere(c); }
  // The code word of c, or null.
  const MotCodeHuffman* Trouve(std::uint16_t c) const { return table_.Trouve(c); }
  // The bucket of c (trouve true), else where c would go (trouve false).
  std::uint64_t TrouveCase(std::uint16_t c, bool& trouve) const;
  // Rebuilds the table with n buckets (more if the entries need them).
  void Rehache(std::uint64_t n) { table_.Redimensionne(n); }
  // n never-used buckets; entries and tombstones back to 0.
  void AlloueCases(std::uint64_t n) { table_.AlloueCellules(n); }

  // Probe step of c in a table of m buckets.
  static std::uint64_t Pas(std::uint16_t c, std::uint64_t m) {
    return TableHache<std::uint16_t, MotCodeHuffman>::Pas(c, m);
  }

  std::uint64_t NbCases() const { return table_.Capacite(); }
  std::uint64_t NbEntrees() const { return table_.NbUtilisees(); }

 private:
  TableHache<std::uint16_t, MotCodeHuffman> table_;
};

class CodeHuffman {
 public:
  CodeHuffman() = default;
  CodeHuffman(const CodeHuffman&) = delete;
  CodeHuffman& operator=(const CodeHuffman&) = delete;

  const NoeudCodeHuffman* Racine() const { return Racine_; }
  const MotCodeHuffman& CodeDrapeau() const { return CodeDrapeau_; }
  const TableCodesCaracteres& TableCodes() const { return TableCodesCaracteres_; }
  const ReserveNoeuds& Reserve() const { return ReserveNoeuds_; }

 protected:
  // Builds the tree (nodes created in post-order, the bit-0 subtree first)
  // and the table from `n` character rows and the flagged leaf's word.
  // Raises kdt::exceptions::Exception unless the words form a complete
  // prefix code of distinct characters.
  void Construis(const EntreeCodeHuffman* mots, std::size_t n, MotCodeHuffman drapeau);

  ReserveNoeuds ReserveNoeuds_;
  TableCodesCaracteres TableCodesCaracteres_;
  MotCodeHuffman CodeDrapeau_;
  NoeudCodeHuffman* Racine_ = nullptr;
};

class CodeHuffmanUniChaine : public virtual CodeHuffman {
 public:
  // Appends `texte` with its length; returns the bytes written.
  std::uint64_t EncodeTouteLaChaineAvecLongueur(const ChaineN& texte, TamponEcriture& sortie) const;
  // Reads one string with its length into `texte` and leaves the view just
  // after it. A damaged string raises the view's exception.
  void DecodeLeFluxAvecLongueur(TamponMemoire& flux, ChaineN& texte) const;
  ChaineN Decode(TamponMemoire& flux) const {
    ChaineN t;
    DecodeLeFluxAvecLongueur(flux, t);
    return t;
  }
};

}  // namespace kdt
