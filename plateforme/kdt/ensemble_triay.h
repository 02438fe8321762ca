// Two containers of the core library: EnsembleTriay, a set kept in
// ascending order (each element once), and ListeC, an ordered list.
//
// Value types: copies are independent; a const object may be read from
// several threads at once.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace kdt {

template <class T>
class EnsembleTriay {
 public:
  EnsembleTriay() = default;
  EnsembleTriay(std::initializer_list<T> elements) {
    for (const T& e : elements) Ajoute(e);
  }

  // Inserts `e` in order; false when it was there already.
  bool Ajoute(const T& e) {
    const auto i = std::lower_bound(elements_.begin(), elements_.end(), e);
    if (i != elements_.end() && !(e < *i)) return false;
    elements_.insert(i, e);
    return true;
  }
  bool Contient(const T& e) const { return std::binary_search(elements_.begin(), elements_.end(), e); }
  std::size_t Taille() const { return elements_.size(); }
  bool EstVide() const { return elements_.empty(); }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::vector<T> elements_;
};

template <class T>
using ListeC = std::vector<T>;

}  // namespace kdt
