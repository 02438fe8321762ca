// The walk of one special-form pass over the token boundaries, shared by the
// detectors: every boundary but the last, up to the end of the text; a
// boundary that starts a claimed range jumps to its end, any other the pass
// accepts is handed to its scanner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace formes_speciales {

// `avance(i, fin)` moves the index past a claimed range, `accepte(i, b)`
// tells whether the pass looks at boundary i (offset b), `scanne(i, b)`
// runs its scanner there (it may move i).
template <typename Avance, typename Accepte, typename Scanne>
void ParcourtFrontieres(const std::vector<std::uint64_t>& frontieres, std::uint64_t longueur,
                        const std::unordered_map<std::uint64_t, std::uint64_t>& table, Avance avance, Accepte accepte,
                        Scanne scanne) {
  for (std::size_t i = 0; i + 1 < frontieres.size(); ++i) {
    const std::uint64_t b = frontieres[i];
    if (b >= longueur) break;
    if (auto r = table.empty() ? table.end() : table.find(b); r != table.end()) {
      avance(i, r->second);
      continue;
    }
    if (accepte(i, b)) scanne(i, b);
  }
}

}  // namespace formes_speciales
