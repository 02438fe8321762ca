// Comparisons of the core library's strings under relaxation modes
// (Malgray), and the small text services the anonymiser relies on.
//
// A mode is a set of relaxation flags; 0 compares exactly, code unit by
// code unit. Pure functions of their arguments: any thread may call them.
#pragma once

#include "kdt/chaine.h"

namespace kdt {

enum Malgray : unsigned {
  kMalgrayExact = 0,
  kMalgrayAccents = 2,      // é and e alike
  kMalgrayCasse = 4,        // É and é alike
  kMalgraySeparateurs = 8,  // the apostrophes alike, the hyphens alike
};

bool Egal(const ChaineN& a, const ChaineN& b, unsigned malgray);
bool TerminePar(const ChaineN& texte, const ChaineN& fin, unsigned malgray);
bool CommenceParMajuscule(const ChaineN& texte);
// The first and the last code unit; 0 for an empty text.
inline char16_t PremierCar(const ChaineN& texte) { return texte.EstVide() ? u'\0' : texte.U16().front(); }
inline char16_t DernierCar(const ChaineN& texte) { return texte.EstVide() ? u'\0' : texte.U16().back(); }
// The numeral of n in `base` (2 to 36; another base counts as 10), at least
// `chiffresMin` digits, a minus sign for a negative n when `signe`, letters
// in capitals when `majuscules`.
ChaineN DepuisNombre(int n, int base = 10, int chiffresMin = 0, bool signe = true, bool majuscules = false);

}  // namespace kdt
