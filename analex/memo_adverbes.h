// The memo of Analex::AdverbeLePlusAGauche, open while the per-position
// checks of a segment run (Analex::AppliqueVerificationsParPosition).
//
// The walk from a position q steps to the start of the first active reading
// ending at q, again and again; its answer at q is the leftmost reading of
// category 21, 36 or 37 first among the active ones listed at a start it
// reaches. That answer depends only on readings that start before q: their
// state and origin (Mot::MetsEtat, Reactive, RestaurePourcentage and
// MetsOrigine tell the analyser, Analex::NoteEtatChange), their category
// (Analex::NoteCategorieChangee, which Mot::Initialise also reaches), their
// removal (Analex::RetireLecture), and the lists themselves (their version,
// Analex::DonneVersionListes, and their ordering). So an answer kept with the
// date of its walk holds while no reading starting before q changed since:
// a tree of the last change date by start answers that in log n.
//
// Owned by its analyser and used on its thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analex/analex.h"

struct Analex::MemoAdverbes {
  struct Entree {
    Mot* adverbe = nullptr;
    std::uint64_t date = 0;  // 0: none
  };
  // What every answer also depends on: a new one voids the memo.
  struct Clef {
    std::uint64_t versionListes = UINT64_MAX;
    int debutSegment = 0, finSegment = 0, depuis = 0;
    bool relanceEnAttente = false;
    bool operator==(const Clef&) const = default;
  };

  // The memo answers only while open.
  bool ouvert = false;
  // A reading filed here tells another analyser (or none) of its changes:
  // no answer is kept until the lists are emptied.
  bool lecturesEtrangeres = false;
  std::uint64_t horloge = 0;
  // Answers dated before this are void.
  std::uint64_t depuisDate = 1;
  Clef clef;
  std::vector<Entree> entrees;  // by position
  // Fenwick tree (1-based) of the last change date by reading start: a node
  // holds the latest date over its range (dates only grow).
  std::vector<std::uint64_t> changements;
  // Scratch of one walk: the positions reached, the reading found at each step.
  std::vector<int> chemin;
  std::vector<Mot*> trouves;

  // Voids every answer; the tables fit n positions.
  void Invalide(std::size_t n) {
    depuisDate = ++horloge;
    if (entrees.size() != n) {
      entrees.assign(n, Entree{});
      changements.assign(n + 1, 0);
    }
  }
  void Invalide() { depuisDate = ++horloge; }
  // A reading starting at d changed (or left a list).
  void NoteChangementA(int d) {
    if (!ouvert) return;
    const std::size_t n = entrees.size();
    const std::size_t p = d < 0 ? 0 : static_cast<std::size_t>(d);
    if (p >= n) return;  // no position above it is kept
    ++horloge;
    for (std::size_t i = p + 1; i <= n; i += i & (~i + 1)) changements[i] = horloge;
  }
  // The answer kept at q, or null when there is none or it no longer holds.
  const Entree* Valide(int q) const {
    if (q < 0 || static_cast<std::size_t>(q) >= entrees.size()) return nullptr;
    const Entree& e = entrees[static_cast<std::size_t>(q)];
    if (e.date < depuisDate) return nullptr;
    // The latest change of a reading starting before q.
    for (std::size_t i = static_cast<std::size_t>(q); i > 0; i -= i & (~i + 1))
      if (changements[i] > e.date) return nullptr;
    return &e;
  }
  void Garde(int q, Mot* adverbe) {
    if (q >= 0 && static_cast<std::size_t>(q) < entrees.size())
      entrees[static_cast<std::size_t>(q)] = {adverbe, horloge};
  }
};
