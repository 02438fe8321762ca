// The first active reading of a list that passes a test, with the test called
// directly (a lambda or a function, not a Predicat): the disambiguation rules
// ask this for every rule at every position. Same answer as
// Analex::TrouveDansListe(t, liste, sures, true), which is this walk.
//
// Reads the list and the readings only; the caller's thread owns both.
#pragma once

#include <cstdint>
#include <type_traits>

#include "analex/analex.h"
#include "mots/mot.h"

// Readings of the recovery origins wait for the parser's fourth recovery
// stage (Analex::EstRetenuePourRelance): whether they wait now.
inline bool RelanceEnAttente(const Analex& a) {
  const RelaisAnalyseur* r = a.DonneAnalyseur();
  return !r || r->DonneEtapeRelance() < 4;
}

// The walk, with RelanceEnAttente's answer given (a caller that asks many
// times at one position reads it once).
template <class T>
Mot* PremiereLectureActive(bool relanceEnAttente, const ListeMots& liste, const T& t, bool sures) {
  if constexpr (std::is_same_v<T, Analex::Predicat>)
    if (!t) return nullptr;
  for (Mot* m : liste) {
    if (!m->EstNonElimine() || (relanceEnAttente && m->EstOrigine10A12())) continue;
    if (sures && m->EstDouteux()) continue;
    if (t(m)) return m;
  }
  return nullptr;
}

template <class T>
Mot* PremiereLectureActive(const Analex& a, const ListeMots& liste, const T& t, bool sures) {
  return PremiereLectureActive(RelanceEnAttente(a), liste, t, sures);
}

// The categories of one position's readings, for a quick refusal of the
// rules whose trigger has a given category: one bit per category modulo 64
// of every listed reading, whatever its state (a reading set aside may come
// back; one removed leaves its bit, which only costs a walk). The print is
// read again once the analyser filed a reading anywhere
// (Analex::DonneVersionListes); a reading whose category changes in place
// is not seen. Holds references to the analyser and the list, which must
// outlive it; the caller's thread owns them.
class EmpreinteCategories {
 public:
  EmpreinteCategories(const Analex& analex, const ListeMots& liste) : analex_(analex), liste_(liste) {}

  // False when no listed reading is of category c.
  bool PeutEtre(typCateg c) const {
    if (analex_.DonneVersionListes() != version_ || !lue_) Lis();
    return (bits_ >> (c & 63u)) & 1u;
  }

 private:
  void Lis() const {
    bits_ = 0;
    for (const Mot* m : liste_) bits_ |= std::uint64_t{1} << (m->DonneCategorie() & 63u);
    version_ = analex_.DonneVersionListes();
    lue_ = true;
  }

  const Analex& analex_;
  const ListeMots& liste_;
  mutable std::uint64_t bits_ = 0;
  mutable std::uint64_t version_ = 0;
  mutable bool lue_ = false;
};
