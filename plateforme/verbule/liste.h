// The framework's lists of pointers: Liste, an array that grows by doubling,
// with its storage on an arena (Tas) or on the general heap, and ListeD, the
// same with a two-way cursor (Curseur).
//
// A list does not own the objects it points to. A list on the heap frees its
// storage when destroyed and keeps it when emptied (Vide), so a list reused
// across segments stops allocating once it has grown; a list on an arena
// takes its storage from the arena and must not outlive a roll-back of the
// arena before its last growth. A list belongs to one thread at a time.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "verbule/tas.h"

template <class T>
class Liste {
 public:
  // On the heap when `tas` is null.
  explicit Liste(Tas* tas = nullptr) : tas_(tas) {}
  ~Liste() {
    if (!tas_) std::free(elements_);
  }
  Liste(const Liste&) = delete;
  Liste& operator=(const Liste&) = delete;

  int DonneNombre() const { return nombre_; }
  bool EstVide() const { return nombre_ == 0; }
  // Elements 0 to DonneNombre() - 1; null out of range.
  T* DonneNieme(int i) const { return i >= 0 && i < nombre_ ? elements_[i] : nullptr; }
  T* DonnePremier() const { return DonneNieme(0); }
  T* DonneDernier() const { return DonneNieme(nombre_ - 1); }
  T* const* begin() const { return elements_; }
  T* const* end() const { return elements_ + nombre_; }

  void Ajoute(T* e) { InsereIci(nombre_, e); }
  // Inserts at index i (0 to DonneNombre()).
  void InsereIci(int i, T* e) {
    if (nombre_ == capacite_) Agrandis();
    std::memmove(elements_ + i + 1, elements_ + i, sizeof(T*) * static_cast<std::size_t>(nombre_ - i));
    elements_[i] = e;
    ++nombre_;
  }
  // Sorted insertion: `e` goes before the first element x, from index n on,
  // for which avant(e, x) holds, else at the end; elements for which it
  // does not hold stay in front (equal keys keep the insertion order).
  // Returns the index given to e.
  template <class Avant>
  int InsereAvantSuccesApresN(int n, T* e, Avant avant) {
    int i = std::clamp(n, 0, nombre_);
    while (i < nombre_ && !avant(e, elements_[i])) ++i;
    InsereIci(i, e);
    return i;
  }
  // The same insertion found by halving, for a list whose elements from
  // index n on are already in the order of `avant` (each inserted so): the
  // same index as InsereAvantSuccesApresN, in log time.
  template <class Avant>
  int InsereDansOrdreApresN(int n, T* e, Avant avant) {
    T** debut = elements_ + std::clamp(n, 0, nombre_);
    T** fin = elements_ + nombre_;
    const int i = static_cast<int>(std::partition_point(debut, fin, [&](T* x) { return !avant(e, x); }) - elements_);
    InsereIci(i, e);
    return i;
  }
  template <class Avant>
  int InsereAvantSucces(T* e, Avant avant) {
    return InsereAvantSuccesApresN(0, e, avant);
  }
  // The first element passing the test, or null.
  template <class Test>
  T* TrouveTest(Test test) const {
    for (int i = 0; i < nombre_; ++i)
      if (test(elements_[i])) return elements_[i];
    return nullptr;
  }
  int Indice(const T* e) const {
    for (int i = 0; i < nombre_; ++i)
      if (elements_[i] == e) return i;
    return -1;
  }
  bool EstMembre(const T* e) const { return Indice(e) >= 0; }
  void EnleveNieme(int i) {
    std::memmove(elements_ + i, elements_ + i + 1, sizeof(T*) * static_cast<std::size_t>(nombre_ - i - 1));
    --nombre_;
  }
  // Removes the first occurrence; false when absent.
  bool Enleve(const T* e) {
    const int i = Indice(e);
    if (i < 0) return false;
    EnleveNieme(i);
    return true;
  }
  template <class Avant>
  void TriRapide(Avant avant) {
    std::stable_sort(elements_, elements_ + nombre_, avant);
  }
  // Empties the list; the storage is kept.
  void Vide() { nombre_ = 0; }

 private:
  void Agrandis() {
    const int capacite = capacite_ ? capacite_ * 2 : 8;
    const std::size_t octets = sizeof(T*) * static_cast<std::size_t>(capacite);
    T** nouveaux = tas_ ? static_cast<T**>(tas_->Donne(octets)) : static_cast<T**>(std::malloc(octets));
    if (!nouveaux) throw std::bad_alloc();
    if (nombre_) std::memcpy(nouveaux, elements_, sizeof(T*) * static_cast<std::size_t>(nombre_));
    if (!tas_) std::free(elements_);
    elements_ = nouveaux;
    capacite_ = capacite;
  }

  Tas* tas_;
  T** elements_ = nullptr;
  int nombre_ = 0;
  int capacite_ = 0;
};

// A list walked with a two-way cursor.
template <class T>
class ListeD : public Liste<T> {
 public:
  using Liste<T>::Liste;

  // A position in the list: on an element, or before the first (-1) or
  // after the last. Valid as long as the list is not changed before it.
  class Curseur {
   public:
    Curseur() = default;
    Curseur(const ListeD* liste, int indice) : liste_(liste), indice_(indice) {}
    T* Courant() const { return liste_ ? liste_->DonneNieme(indice_) : nullptr; }
    bool EstValide() const { return Courant() != nullptr; }
    Curseur& Suivant() {
      ++indice_;
      return *this;
    }
    Curseur& Precedent() {
      --indice_;
      return *this;
    }
    int Indice() const { return indice_; }

   private:
    const ListeD* liste_ = nullptr;
    int indice_ = -1;
  };

  Curseur Premier() const { return Curseur(this, 0); }
  Curseur Dernier() const { return Curseur(this, this->DonneNombre() - 1); }
};
