// A vector lent by its thread's spare vectors for the life of a scoped
// object, and given back empty (its storage kept) when the object ends: a
// function called again and again (a dictionary look-up) then builds its
// working lists without allocating once warm. Lenders nest freely (each
// takes its own vector) and may end in any order.
//
// A ListePretee and the vectors taken with Prends belong to the thread that
// made them; give them back on that thread. The elements are the caller's
// until the vector is given back, when they are destroyed.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace kdt {

template <typename T>
class ListePretee {
 public:
  ListePretee() : liste_(Prends()) {}
  ~ListePretee() { Rends(std::move(liste_)); }
  ListePretee(const ListePretee&) = delete;
  ListePretee& operator=(const ListePretee&) = delete;

  std::vector<T>& operator*() { return liste_; }
  std::vector<T>* operator->() { return &liste_; }

  // A spare vector of the thread (empty), or a new one.
  static std::vector<T> Prends() {
    std::vector<std::vector<T>>& libres = Libres();
    if (libres.empty()) return {};
    std::vector<T> v = std::move(libres.back());
    libres.pop_back();
    return v;
  }
  // `v` (empty), when its storage holds fewer than `minimum` elements, trades
  // it for a spare one that holds them, among the last kPrisParTaille given
  // back; unchanged when none does (the caller's growth allocates).
  static void Ajuste(std::vector<T>& v, std::size_t minimum) noexcept {
    if (v.capacity() >= minimum) return;
    std::vector<std::vector<T>>& libres = Libres();
    const std::size_t fin = libres.size() > kPrisParTaille ? libres.size() - kPrisParTaille : 0;
    for (std::size_t i = libres.size(); i-- > fin;)
      if (libres[i].capacity() >= minimum) {
        v.clear();
        std::swap(v, libres[i]);
        // `v` had no storage: no empty spare is left in its place.
        if (libres[i].capacity() == 0) {
          libres[i] = std::move(libres.back());
          libres.pop_back();
        }
        return;
      }
  }
  // Sets the number of lists of `listes` to n: the lists dropped are given
  // back and the lists added are taken, so that a table of lists whose length
  // changes allocates no list once warm.
  static void AjusteNombre(std::vector<std::vector<T>>& listes, std::size_t n) {
    while (listes.size() > n) {
      Rends(std::move(listes.back()));
      listes.pop_back();
    }
    while (listes.size() < n) listes.push_back(Prends());
  }
  // The same, the lists dropped kept in the caller's `gardees` (up to
  // kMaxLibres; beyond, given back) and the lists added taken from there
  // first, last dropped first: a table of lists by position whose length
  // changes gets back at each position the list, and its storage, it had there.
  static void AjusteNombre(std::vector<std::vector<T>>& listes, std::size_t n,
                           std::vector<std::vector<T>>& gardees) {
    while (listes.size() > n) {
      listes.back().clear();
      if (gardees.size() < kMaxLibres)
        gardees.push_back(std::move(listes.back()));
      else
        Rends(std::move(listes.back()));
      listes.pop_back();
    }
    while (listes.size() < n) {
      if (gardees.empty()) {
        listes.push_back(Prends());
        continue;
      }
      listes.push_back(std::move(gardees.back()));
      gardees.pop_back();
    }
  }
  // Empties `v` and keeps its storage for the next lender of the thread
  // (up to kMaxLibres spare vectors; beyond, `v` is freed).
  static void Rends(std::vector<T>&& v) noexcept {
    v.clear();
    if (v.capacity() == 0 || Libres().size() >= kMaxLibres) return;
    try {
      Libres().push_back(std::move(v));
    } catch (...) {
      // No room to keep it: the vector is freed with `v`.
    }
  }

 private:
  static constexpr std::size_t kMaxLibres = 4096;
  static constexpr std::size_t kPrisParTaille = 16;
  static std::vector<std::vector<T>>& Libres() {
    thread_local std::vector<std::vector<T>> libres;
    return libres;
  }
  std::vector<T> liste_;
};

}  // namespace kdt
