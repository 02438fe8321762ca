// A stable sort for the short ranges of the hot paths: std::stable_sort
// takes a temporary buffer from the heap whatever the length, this sorts up
// to kTriStableEnPlace elements in place by insertion (same order: equal
// elements keep theirs) and hands longer ranges to std::stable_sort.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

namespace kdt {

inline constexpr std::ptrdiff_t kTriStableEnPlace = 32;

template <class It, class Inferieur>
void TrieStable(It debut, It fin, Inferieur inferieur) {
  if (fin - debut > kTriStableEnPlace) {
    std::stable_sort(debut, fin, inferieur);
    return;
  }
  if (debut == fin) return;
  for (It i = std::next(debut); i != fin; ++i) {
    if (!inferieur(*i, *std::prev(i))) continue;
    auto v = std::move(*i);
    It j = i;
    do {
      *j = std::move(*std::prev(j));
      --j;
    } while (j != debut && inferieur(v, *std::prev(j)));
    *j = std::move(v);
  }
}

}  // namespace kdt
