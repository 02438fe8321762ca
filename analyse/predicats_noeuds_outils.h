// Small tests of a node's head word shared by the node predicates: an absent
// node or a node without a word answers false.
#pragma once

#include <initializer_list>

#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"

namespace predicats {

// The head word is of category c (no sub-test).
inline bool MotDeCategorie(const SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
// The head word is of one of the categories.
inline bool MotDeCategorieParmi(const SArbre* n, std::initializer_list<typCateg> c) {
  if (!n || !n->mot) return false;
  for (typCateg x : c)
    if (n->mot->EstCategorie(x)) return true;
  return false;
}
// The head word is fixed word f / one of the fixed words, tested in order.
inline bool MotEstFixe(const SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
inline bool MotEstFixeParmi(const SArbre* n, std::initializer_list<NoMotFixe> f) {
  if (!n || !n->mot) return false;
  for (NoMotFixe x : f)
    if (n->mot->EstMotFixe(x)) return true;
  return false;
}

}  // namespace predicats
