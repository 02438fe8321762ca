// The first active reading of a list that passes a test, with the test called
// directly (a lambda or a function, not a Predicat): the disambiguation rules
// ask this for every rule at every position. Same answer as
// Analex::TrouveDansListe(t, liste, sures, true), which is this walk.
//
// Reads the list and the readings only; the caller's thread owns both.
#pragma once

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
