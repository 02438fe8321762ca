#include "analex/regles_sequences.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "constantes/table_mots_fixes.h"

namespace {

// One slot of the index: a trigger word number (0 = empty slot) and the first
// run of rows of that word.
struct EntreeIndex {
  std::int32_t noMot = 0;
  std::uint32_t debut = 0, nombre = 0;
};

struct TableRegles {
  std::vector<RegleSequenceMots> regles;
  // Open addressing by word number, at most a quarter full: the rows
  // TrouveReglesDuMot gives, found in one or two probes.
  std::vector<EntreeIndex> index;
  std::size_t masque = 0;
};

TableRegles& Table() {
  static TableRegles table;
  return table;
}

std::size_t Case(std::int32_t noMot, std::size_t masque) {
  return static_cast<std::size_t>((static_cast<std::uint32_t>(noMot) * 2654435761u) >> 7) & masque;
}

}  // namespace

std::span<const RegleSequenceMots> ReglesSequencesMots() { return Table().regles; }

void MetsReglesSequencesMots(const RegleSequenceMots* regles, std::size_t nombre) {
  TableRegles& t = Table();
  t.regles.assign(regles, regles + nombre);
  t.index.assign(std::bit_ceil(std::max<std::size_t>(4 * nombre, 16)), EntreeIndex{});
  t.masque = t.index.size() - 1;
  auto no = [&t](std::size_t i) { return DonneNoMotPourMotFixe(t.regles[i].noMotDeclencheur); };
  for (std::size_t i = 0; i < nombre;) {
    const std::int32_t n = no(i);
    std::size_t j = i;
    while (j < nombre && no(j) == n) ++j;
    if (n > 0) {
      std::size_t c = Case(n, t.masque);
      while (t.index[c].noMot != 0 && t.index[c].noMot != n) c = (c + 1) & t.masque;
      // A later run of a word already filed is never reached.
      if (t.index[c].noMot == 0)
        t.index[c] = {n, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j - i)};
    }
    i = j;
  }
}

std::span<const RegleSequenceMots> TrouveReglesDuMot(std::int32_t noMot) {
  const TableRegles& t = Table();
  if (noMot <= 0 || t.index.empty()) return {};
  for (std::size_t c = Case(noMot, t.masque);; c = (c + 1) & t.masque) {
    const EntreeIndex& e = t.index[c];
    if (e.noMot == noMot) return std::span<const RegleSequenceMots>(t.regles.data() + e.debut, e.nombre);
    if (e.noMot == 0) return {};
  }
}
