// Reading tests of the lexical passes: the code classes of trait 2678, the
// only reading of a place, a case string changed from the typed form, and
// the results word of the memoised reading predicates. Read-only.
#include "mots/predicats_lectures_passes_impositions.h"

#include "mots/mot.h"

bool EstArg0Egal512OuArg0Egal3224(std::uint16_t code) { return code == 512 || code == 3224; }

bool EstArg0Egal3221OuArg0Egal511OuArg0Egal516(std::uint16_t k) { return k == 516 || k == 511 || k == 3221; }

bool EstArg0Egal3807OuArg0Egal3219EtAutres3(std::uint16_t k) {
  for (std::uint16_t c : {493, 498, 502, 3219, 4023, 4379, 3807})
    if (k == c) return true;
  return false;
}

bool Mot::EstSeuleLecture() {
  return !TrouveAutreLectureSelonMot([](Mot*, Mot*) { return true; }, false, false);
}

bool Mot::EstCasseModifiee() { return !(DonneChaineCasse() == DonneChaineTexte()); }

bool Mot::ATrait2678() { return ATrait(2678); }

bool Mot::AIndicateurs(std::uint16_t bit) const { return DonneMemoValeur(bit); }
