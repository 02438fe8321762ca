// The copy of a text field from one reading or lexeme to another of its kind.
// Same threading as kdt::CopieTexte.
#pragma once

#include "kdt/textes_gardes.h"

// `source` copied into `cible` (kdt::CopieTexte), unless both are empty and
// null alike: then `cible` already is the copy. Most of a reading's texts are
// empty in both, and the test costs less than the assignment.
inline void CopieTexteSaufVides(kdt::ChaineN& cible, const kdt::ChaineN& source) {
  if (!source.EstVide() || !cible.EstVide() || source.EstNulle() != cible.EstNulle()) kdt::CopieTexte(cible, source);
}

// A text about to be destroyed with its reading or lexeme: its buffer, when
// not held in place, goes to the thread's reserve. Unlike kdt::GardeTexte it
// leaves the text as it is (the destructor follows), which saves a write per
// text of every reading dropped.
inline void RendsTexteDetruit(kdt::ChaineN& texte) noexcept {
  kdt::StockagesGardes<std::u16string>::Garde(texte.Tampon());
}
