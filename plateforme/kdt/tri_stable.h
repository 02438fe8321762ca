// A stable sort for the hot paths without a heap block once warm:
// std::stable_sort takes a temporary buffer from the heap whatever the
// length. This sorts runs of kTriStableEnPlace elements in place by
// insertion, then merges them through one of the thread's spare lists (same
// order: equal elements keep theirs).
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "kdt/listes_pretees.h"

namespace kdt {

inline constexpr std::ptrdiff_t kTriStableEnPlace = 32;

template <class It, class Inferieur>
void TrieParInsertion(It debut, It fin, Inferieur& inferieur) {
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

template <class It, class Inferieur>
void TrieStable(It debut, It fin, Inferieur inferieur) {
  const std::ptrdiff_t n = fin - debut;
  for (std::ptrdiff_t d = 0; d < n; d += kTriStableEnPlace)
    TrieParInsertion(debut + d, debut + std::min(n, d + kTriStableEnPlace), inferieur);
  if (n <= kTriStableEnPlace) return;
  // Bottom-up merges: the left run goes to the buffer, then both are merged
  // back in place, the left one first on a tie.
  ListePretee<typename std::iterator_traits<It>::value_type> pretee;
  auto& tampon = *pretee;
  for (std::ptrdiff_t largeur = kTriStableEnPlace; largeur < n; largeur *= 2) {
    for (std::ptrdiff_t bas = 0; bas + largeur < n; bas += 2 * largeur) {
      const It gauche = debut + bas, milieu = gauche + largeur, haut = debut + std::min(n, bas + 2 * largeur);
      if (!inferieur(*milieu, *std::prev(milieu))) continue;  // already in order
      tampon.clear();
      for (It i = gauche; i != milieu; ++i) tampon.push_back(std::move(*i));
      auto g = tampon.begin();
      It d = milieu, sortie = gauche;
      while (g != tampon.end() && d != haut) *sortie++ = inferieur(*d, *g) ? std::move(*d++) : std::move(*g++);
      while (g != tampon.end()) *sortie++ = std::move(*g++);
    }
  }
}

}  // namespace kdt
