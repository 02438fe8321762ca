// The stored hash tables of the visual dictionary: a key (int, unsigned or
// visuel::IdEcran) to a 32-bit value, the offset of the key's record from
// the end of the table.
//
// Stored form (little-endian): version (i16, 100), W (i16: its low byte is
// the width of the two counts), the presence-field size (i16, 1), the cell
// count N and the entry count E (W bytes each), the load factor (f32, strictly
// between 0 and 1); then, when E is not 0, the N cells in index order: a
// presence byte (0: empty cell, any other value: in use), and for a cell in
// use its key (4 bytes; a screen identifier as visuel::IdEcran::Lis reads
// it) and its value (u32). Each key lies where the table's probe walk finds
// it. The records follow the last cell.
//
// A TableHacheDisqueVisuel keeps the stream of its file without owning it:
// the stream must outlive the table. Its reads move the stream's position,
// so the tables of one file serve one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kdt/exceptions.h"
#include "kdt/serialiseurs.h"
#include "kdt/table_hache.h"
#include "verbule/visuel.h"

namespace kdt {
template <>
struct FonctionDeHache<visuel::IdEcran> {
  std::uint64_t operator()(const visuel::IdEcran& e) const {
    return static_cast<std::uint32_t>(7u * e.noEcran + static_cast<std::uint32_t>(e.indiceEcran));
  }
};

namespace exceptions {
// A stored table whose header is refused.
class TableNonValide : public Exception {
 public:
  explicit TableNonValide(const ChaineN& message) : Exception(ChaineN("Table non valide"), message) {}
};
}  // namespace exceptions
}  // namespace kdt

namespace visuel {

template <class K>
using IndexVisuel = kdt::TableHache<K, std::uint32_t>;

inline constexpr std::int16_t kVersionTableHache = 100;

// Reads a stored table's header into `table`: the load factor, and N empty
// cells when E is not 0 (a table with E = 0 keeps no cells). Refuses a
// version other than 100 (99 with `ancienneVersion`), a presence-field size
// other than 1 or a load factor outside (0, 1) with
// kdt::exceptions::TableNonValide, and cells that cannot fit in the rest of
// the stream with the stream's exception, before allocating anything.
template <class K>
void LisEntete(kdt::FluxEntree& flux, IndexVisuel<K>& table, bool ancienneVersion, std::uint64_t& nbEntrees,
               std::int16_t& largeur);

// Reads a whole stored table into `table` and leaves the stream after it.
template <class K>
void LisTableHache(kdt::FluxEntree& flux, IndexVisuel<K>& table);

// Writes `table` in the stored form, counts on `largeur` bytes.
template <class K>
void EcrisTableHache(kdt::TamponEcriture& t, const IndexVisuel<K>& table, unsigned largeur = 8);

template <class K>
class TableHacheDisqueVisuel {
 public:
  // Reads the table that starts at `debut` of `flux`; the header's and the
  // stream's exceptions pass to the caller.
  TableHacheDisqueVisuel(kdt::FluxEntree& flux, std::uint64_t debut);

  // A table stored with no entries has no cells and holds no key.
  bool EstChargee() const { return index_.ACellules(); }
  bool Contient(const K& clef) const { return index_.Trouve(clef) != nullptr; }
  const IndexVisuel<K>& DonneIndex() const { return index_; }
  std::uint64_t DonneDebut() const { return debut_; }
  std::uint64_t DonneBaseElements() const { return base_; }

  // Puts the stream at the record of `clef`: false, the stream left alone,
  // when the table lacks the key or its file was closed.
  bool PositionneSurElement(const K& clef);
  // Reads the record of `clef` with the element's Lis; false when there is none.
  template <class E>
  bool LisElement(const K& clef, E& element) {
    if (!PositionneSurElement(clef)) return false;
    element.Lis(*flux_);
    return true;
  }
  // The number list of `clef` (an Elias count, then that many u32).
  bool LisElement(const K& clef, std::vector<std::uint32_t>& liste);
  // The file was closed: no record can be read any more.
  void FermeFlux() { flux_ = nullptr; }

 private:
  IndexVisuel<K> index_;
  std::uint64_t debut_;
  kdt::FluxEntree* flux_;
  std::uint64_t base_ = 0;
};

// Reads the record of `clef` when there is a table; false otherwise.
template <class T, class K, class E>
bool LisElement(const std::unique_ptr<T>& table, const K& clef, E& element) {
  return table && table->LisElement(clef, element);
}

extern template class TableHacheDisqueVisuel<int>;
extern template class TableHacheDisqueVisuel<unsigned>;
extern template class TableHacheDisqueVisuel<IdEcran>;

}  // namespace visuel
