#include "analex/regles_sequences.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "constantes/table_mots_fixes.h"

namespace {

struct TableRegles {
  std::vector<RegleSequenceMots> regles;
  // By trigger word number (sorted), the first run of rows of that word:
  // the rows TrouveReglesDuMot gives, found without walking the table.
  std::vector<std::pair<std::int32_t, std::pair<std::size_t, std::size_t>>> index;
};

TableRegles& Table() {
  static TableRegles table;
  return table;
}

}  // namespace

std::span<const RegleSequenceMots> ReglesSequencesMots() { return Table().regles; }

void MetsReglesSequencesMots(const RegleSequenceMots* regles, std::size_t nombre) {
  TableRegles& t = Table();
  t.regles.assign(regles, regles + nombre);
  t.index.clear();
  auto no = [&t](std::size_t i) { return DonneNoMotPourMotFixe(t.regles[i].noMotDeclencheur); };
  for (std::size_t i = 0; i < nombre;) {
    const std::int32_t n = no(i);
    std::size_t j = i;
    while (j < nombre && no(j) == n) ++j;
    if (std::none_of(t.index.begin(), t.index.end(), [n](const auto& e) { return e.first == n; }))
      t.index.push_back({n, {i, j}});
    i = j;
  }
  std::sort(t.index.begin(), t.index.end());
}

std::span<const RegleSequenceMots> TrouveReglesDuMot(std::int32_t noMot) {
  const TableRegles& t = Table();
  if (noMot <= 0) return {};
  const auto e = std::lower_bound(t.index.begin(), t.index.end(), noMot,
                                  [](const auto& x, std::int32_t n) { return x.first < n; });
  if (e == t.index.end() || e->first != noMot) return {};
  return std::span<const RegleSequenceMots>(t.regles.data() + e->second.first, e->second.second - e->second.first);
}
