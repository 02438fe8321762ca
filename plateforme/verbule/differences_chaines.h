// How a typed text differs from a dictionary form: the framework's
// difference code, diacritic error set, case errors, edit distance and a few
// text tests of the lexical gate.
//
// Free functions without state; any thread may call them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kdt/chaine.h"

namespace chaineling {

// Kinds of change from a form to a typed text (bits; case is ignored).
enum eCodeModifChaine : unsigned {
  kModifAucune = 0,
  kModifTiretBlanc = 0x01,        // a hyphen typed as a blank, or a blank as a hyphen
  kModifApostrophe = 0x02,        // an apostrophe typed as a blank, left out or added
  kModifBlancOmis = 0x04,         // a blank of the form left out
  kModifSeparateurAjoute = 0x08,  // a blank or a hyphen typed where the form has none
  kModifTiretOmis = 0x10,         // a hyphen of the form left out
  kModifInversion = 0x20,         // two adjacent letters swapped
  kModifAccents = 0x40,           // a letter typed with another diacritic, or without
  kModifAutre = 0x80,             // letters replaced, added or left out
};
// The kinds of change from `forme` to `tape`; 0 when they are equal but for case.
unsigned DonneCodeDifference(const kdt::ChaineN& forme, const kdt::ChaineN& tape);

// Diacritic error set of `tape` against `forme` (case aside). Families:
// hyphens 0x2 (left out) and 0x4 (added or typed as a blank); accents 0x20
// (left out), 0x80 (added or another); diaereses 0x100, 0x400; cedillas
// 0x800, 0x2000; tildes 0x4000, 0x10000; the bits of 0x9240 (0x40, 0x200,
// 0x1000, 0x8000) an error of the family on a letter typed as a capital.
// Bit 0: another kind of difference. `exact` (may be null) tells that no
// other kind of difference was found (bit 0 clear).
inline constexpr unsigned kDiacrAutre = 0x1;
inline constexpr unsigned kDiacrMajuscules = 0x9240;
unsigned EvalueErreursDiacr(const kdt::ChaineN& forme, const kdt::ChaineN& tape, bool* exact);

// Case errors of `tape` against the dictionary case of `reference` (equal
// lengths only; otherwise none): a lower-case letter typed over a capital,
// or a capital typed over a lower-case letter after the first letter, costs
// one; a text typed all in capitals costs nothing. `codeCasse` receives the
// case code of `tape` (rdico::MinusculiseChaine).
void EvalueErreurCasse(const kdt::ChaineN& reference, const kdt::ChaineN& tape, int& erreurs, std::uint8_t& codeCasse);

// A word typed as an all-capital part glued to an all-lower-case part, each
// of at least two letters («ONUest», «estONU»); letters only.
bool UnionMotToutMajAvecMotToutMin(const kdt::ChaineN& texte);

// Edit distance (insertions, deletions, substitutions of one character),
// case aside unless `avecCasse`. `debutIntact` (may be null): the first
// characters match, so no edit falls on the first letter.
int DistanceEdition(const kdt::ChaineN& a, const kdt::ChaineN& b, bool* debutIntact, bool avecCasse = false);

// The text with each run of one doubled letter read single.
kdt::ChaineN SupprimeLettreDouble(const kdt::ChaineN& texte);
// The length of SupprimeLettreDouble(texte), with no text made.
std::size_t LongueurSansLettreDouble(const kdt::ChaineN& texte);
// Equal texts once doubled letters are read single, under the comparison
// option of rdico::ChainesEgales.
bool EgalMalgrayLettreDouble(const kdt::ChaineN& a, const kdt::ChaineN& b, int option);

// `a` and `b` differ, only where `a` has c1 and `b` has c2.
bool SlmtRemplacayC1ParC2(const kdt::ChaineN& a, const kdt::ChaineN& b, char16_t c1, char16_t c2);

}  // namespace chaineling
