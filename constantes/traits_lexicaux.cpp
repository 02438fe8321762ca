#include "constantes/traits_lexicaux.h"

#include <stdexcept>

TraitsLexicaux& DonneTraitsUnePosition(TraitsLexicaux& sortie, unsigned position) {
  if (position > 126) throw std::out_of_range("invalid bitset position");
  sortie = MasqueTrait(position);
  return sortie;
}

TraitsLexicaux& DonneTraitsDeuxPositions(TraitsLexicaux& sortie, unsigned p1, unsigned p2) {
  if (p1 > 126 || p2 > 126) throw std::out_of_range("invalid bitset position");
  sortie = MasqueTrait(p1) | MasqueTrait(p2);
  return sortie;
}

TraitsLexicaux& AjouteTraits(TraitsLexicaux& sortie, TraitsLexicaux& s, const TraitsLexicaux& t) {
  s = s | t;
  sortie = s;
  return sortie;
}
