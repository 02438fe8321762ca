// Reading adjustments of the per-position checks: noun variants that need a
// particular determiner.
#include <array>

#include "analex/analex.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"

namespace {

constexpr std::array<std::uint16_t, 9> kTraitsVariantesDeterminant = {3964, 3528, 2144, 2139, 2016,
                                                                      2141, 2138, 4012, 3529};

bool EstNomAVariantesDeDeterminant(Mot* m) {
  if (m->DonneCategorie() != 45) return false;
  for (std::uint16_t t : kTraitsVariantesDeterminant)
    if (m->ATrait(t)) return true;
  return false;
}

// Whether determiner d suits the noun n by the first of n's variant traits.
bool DeterminantConvient(Mot* n, Mot* d) {
  for (std::uint16_t t : kTraitsVariantesDeterminant) {
    if (!n->ATrait(t)) continue;
    switch (t) {
      case 3964:
        return EstCategDeterminant53EtTrait1066(d);
      case 3528:
      case 2144:
      case 2139:
        return EstCategDeterminant53EtTrait1066(d) && d->DonneNombre() == 2;
      case 2016:
        return EstCategDeterminant53EtTrait1066EtNombreEgal1(d);
      case 2141:
        return EstCategDeterminant53EtTrait1066EtGenreEgal2(d) ||
               (!n->EstCategorie(68) && EstCategDeterminant53EtGenreEgal2(d));
      case 2138:
        return EstDeterminantTrait1066MasculinSingulier(d);
      case 4012:
        return EstCategDeterminant53EtGenreBit2(d);
      default:
        return EstCategDeterminant53EtGenreEgal1(d);
    }
  }
  return true;
}

bool Toujours(Mot*) { return true; }

}  // namespace

bool Analex::EcarteVariantesDeDeterminant(Mot* r) {
  if (EstNomAVariantesDeDeterminant(r)) {
    Mot* d = ChercheMotAGauche(r->DonneDebut(), EstCategDeterminant53, true, 4);
    if (!d)
      ElimineLecture(r, Toujours, true, false, false, false, false);
    else if (!DeterminantConvient(r, d))
      ElimineLecture(r, EstNomAVariantesDeDeterminant, false, false, false, false, true);
    return !r->EstNonElimine();
  }
  if (!r->ATrait(4364) && !r->ATrait(4363)) return false;
  Mot* d = ChercheMotAGauche(r->DonneDebut(), EstCategDeterminant53, true, 4);
  if (!d) return false;
  if (d->DonneGenre() == 1 && r->ATrait(4364))
    ElimineLecture(
        r, [](Mot* m) { return m->ATrait(4364); }, false, false, false, false, true);
  else if (d->DonneGenre() == 2 && r->ATrait(4363))
    ElimineLecture(
        r, [](Mot* m) { return m->ATrait(4363); }, false, false, false, false, true);
  return !r->EstNonElimine();
}
