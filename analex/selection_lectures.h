// Picking one reading out of a list for a single pass: the cursor over the
// long corrected readings (personal-dictionary look-up) and the choice of a
// proper-noun reading (compound proper nouns).
//
// The list and its readings belong to the caller's analyser; used by its
// thread. The list must not change while a cursor walks it.
#pragma once

#include <cstddef>

#include "analex/analex.h"

// Readings whose form differs from their typed text (or has trait 105 over
// a lower-case text), of a word typed with letters only and longer than 3
// characters, other than prepositions, locutions and «être», «avoir».
class IterateurLecturesCorrigees {
 public:
  explicit IterateurLecturesCorrigees(const ListeMots& liste) : liste_(liste) {}
  // The next such reading, or null at the end; it becomes the current one.
  Mot* Suivant();
  Mot* Courant() const { return courant_; }

 private:
  const ListeMots& liste_;
  std::size_t suivant_ = 0;
  Mot* courant_ = nullptr;
};

// The proper-noun reading of the list (category 68, or capitalised when
// `regleMajuscule`) that covers the most tokens, preferring an uncorrected
// or more frequent one; null as soon as a reading blocks the choice.
Mot* IterateurNomPropre(const Analex& analex, const ListeMots& liste, bool regleMajuscule);
