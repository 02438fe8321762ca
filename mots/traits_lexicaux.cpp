/*
 * Builds 128-bit trait sets and flags as two 64-bit words, a single-trait mask being one bit
 * shifted to its position. The global masks are made by expanding macro lists over Masque and
 * Drapeau; the last functions write into a caller's set and return it.
 */
#include "mots/traits_lexicaux.h"

#include <stdexcept>

void DecaleMasqueAGauche(const TraitsLexicaux& s, unsigned n, TraitsLexicaux& d) {
  // Clearing d first means s and d must be different objects, or the bits are lost before they are
  // read.
  d = TraitsVides;
  for (unsigned j = 0; j + n <= 127; ++j) {
    if (!s.Bit(j)) continue;
    unsigned k = j + n;
    if (k < 64)
      d.bas |= std::uint64_t{1} << k;
    else
      d.haut |= std::uint64_t{1} << (k - 64);
  }
}

namespace {

TraitsLexicaux Masque(unsigned n) {
  TraitsLexicaux r;
  DecaleMasqueAGauche(TraitsLexicaux{0, 1}, n, r);
  return r;
}

Drapeau128 Drapeau(unsigned n) {
  Drapeau128 d;
  if (n < 64)
    d.mot0 = std::uint64_t{1} << n;
  else
    d.mot1 = std::uint64_t{1} << (n - 64);
  return d;
}

}  // namespace

// The masks below read it while they are initialised, and definition order is initialisation order
// within a file.
const TraitsLexicaux TraitsVides{};

#define VERBULE_DEFINIT_MASQUE(n) const TraitsLexicaux kMasqueTrait##n = Masque(n);
VERBULE_MASQUES_TRAITS(VERBULE_DEFINIT_MASQUE)
#undef VERBULE_DEFINIT_MASQUE

const TraitsLexicaux kMasqueTraits33a36 = kMasqueTrait33 | kMasqueTrait34 | kMasqueTrait35 | kMasqueTrait36;

#define VERBULE_DEFINIT_DRAPEAU(n) const Drapeau128 kDrapeau128##n = Drapeau(n);
VERBULE_DRAPEAUX_128(VERBULE_DEFINIT_DRAPEAU)
#undef VERBULE_DEFINIT_DRAPEAU
const Drapeau128 kDrapeau12875Bis = Drapeau(75);
const Drapeau128 kDrapeau128120Bis = Drapeau(120);

TraitsLexicaux& DonneTraitsUnePosition(TraitsLexicaux& sortie, unsigned position) {
  // The check comes before the write, so a refused position leaves sortie unchanged.
  if (position > 126) throw std::out_of_range("invalid bitset position");
  sortie = Masque(position);
  return sortie;
}

TraitsLexicaux& DonneTraitsDeuxPositions(TraitsLexicaux& sortie, unsigned p1, unsigned p2) {
  if (p1 > 126 || p2 > 126) throw std::out_of_range("invalid bitset position");
  sortie = Masque(p1) | Masque(p2);
  return sortie;
}

TraitsLexicaux& AjouteTraits(TraitsLexicaux& sortie, TraitsLexicaux& s, const TraitsLexicaux& t) {
  // s takes the union too, not only sortie.
  s = s | t;
  sortie = s;
  return sortie;
}
