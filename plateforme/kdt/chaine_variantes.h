// Spelling variants of the core library's strings: ligatures (œ, æ and the
// typographic ones) written out or formed, and blanks cleaned away.
//
// Pure functions of their arguments: any thread may call them. Returned
// lists are the caller's.
#pragma once

#include "kdt/chaine.h"
#include "kdt/ensemble_triay.h"

namespace kdt {

// The text holds a ligature: œ, Œ, æ or Æ.
bool EstLigaturay(const ChaineN& texte);
// The text holds a letter pair that a ligature writes out: «oe», «OE», «Oe»,
// «ae», «AE», «Ae»; with kMalgrayCasse in `malgray`, any mix of cases.
bool EstLigaturable(const ChaineN& texte, unsigned malgray);
// The texts obtained by writing out any non-empty choice of the ligatures of
// `texte` that belong to `ligatures` (œ → oe, Œ → OE, ﬁ → fi…), in the order
// of the choices read as binary numbers (the first ligature is the lowest
// bit). Past eight such ligatures only the text with all of them written out
// is given. Empty when the text has none.
ListeC<ChaineN> FormesDeligatureesPossibles(const ChaineN& texte, const EnsembleTriay<char16_t>& ligatures);
// The texts obtained by forming, for any non-empty choice of the letter pairs
// of `texte` that a ligature of `ligatures` writes out («oe» → œ, «OE» and
// «Oe» → Œ, «ae» → æ, «AE» and «Ae» → Æ), that ligature; pairs are read from
// the left without overlap; order and bound as FormesDeligatureesPossibles.
ListeC<ChaineN> FormesLigatureesPossibles(const ChaineN& texte, const EnsembleTriay<char16_t>& ligatures);
// The text without its blanks (UniCaractere::EstBlanc).
ChaineN NettoieBlancs(const ChaineN& texte);

}  // namespace kdt
