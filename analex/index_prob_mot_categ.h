// The word-given-category probability file with its look-up index, and the
// process's look-up.
//
// The file holds N, then the N entries (key length, key at an even offset
// with its zero terminator, float value) in strict key order, then the
// index: zero bytes up to a multiple of 4, N + 1 little-endian u32 offsets
// (the start of each entry's record, then the end of the last), the u32
// offset of the index and the u32 tag kEtiquetteIndexProbMotCateg. The
// tag's bytes read as a float are a NaN, which no value of a file without
// the index ends with. The look-ups read the keys where the file has them:
// nothing is built when the file is opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kdt {
class FichierMMap;
class TamponEcriture;
}  // namespace kdt

inline constexpr std::uint32_t kEtiquetteIndexProbMotCateg = 0xFFF87869u;

// A view of the index of a mapped probability file. It does not own the
// mapping, which must stay open and in place while the view is used. Once
// opened it is only read: any thread may look up at the same time.
class IndexProbMotCateg {
 public:
  // Takes the index of `fichier`. False, the view left empty, when the file
  // carries none (its last four bytes are not the tag); raises the file's
  // exception when the tag is there but the index or the count is damaged.
  bool Ouvre(const kdt::FichierMMap& fichier);
  bool EstOuvert() const { return fichier_ != nullptr; }
  std::size_t Taille() const { return n_; }
  // Entry i (below Taille()) in key order: a view of its key in the mapping
  // and its value. Raises the file's exception when the record is damaged.
  std::pair<std::u16string_view, float> Entree(std::size_t i) const;
  // The value of `cle` (binary search), or nothing.
  std::optional<float> Trouve(std::u16string_view cle) const;
  // Where the entries end (the offset the index gives after the last one).
  std::size_t FinDesEntrees() const { return Debut(n_); }

  // Writes the file's data (without the control trailer) to the empty `t`: the
  // entries in key order, the first of equal keys kept, then the index.
  // Raises std::length_error when the data would pass 4 GB.
  static void Ecris(kdt::TamponEcriture& t, std::vector<std::pair<std::u16string, float>> entrees);

 private:
  std::size_t Debut(std::size_t i) const;
  std::u16string_view Cle(std::size_t i) const;

  const kdt::FichierMMap* fichier_ = nullptr;
  const std::uint8_t* debuts_ = nullptr;  // Taille() + 1 offsets
  std::size_t n_ = 0;
};

// The value of `cle` in the table the scorer reads (the tests' when one is
// installed, else the process's, loaded by Reaccentuation::InitSurFilPrincipal),
// or nothing. Any thread, once the load has run.
std::optional<float> TrouveProbMotCateg(std::u16string_view cle);
