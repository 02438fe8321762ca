#include "constantes/traits_lexicaux.h"

#include <stdexcept>

namespace {

// MasqueTrait(n) for n below 128 without its shift loop: these positions
// are known at run time only.
TraitsLexicaux BitSeul(unsigned n) {
  return n < 64 ? TraitsLexicaux{0, std::uint64_t{1} << n} : TraitsLexicaux{std::uint64_t{1} << (n - 64), 0};
}

}  // namespace

TraitsLexicaux& DonneTraitsUnePosition(TraitsLexicaux& sortie, unsigned position) {
  if (position > 126) throw std::out_of_range("invalid bitset position");
  sortie = BitSeul(position);
  return sortie;
}

TraitsLexicaux& DonneTraitsDeuxPositions(TraitsLexicaux& sortie, unsigned p1, unsigned p2) {
  if (p1 > 126 || p2 > 126) throw std::out_of_range("invalid bitset position");
  sortie = BitSeul(p1) | BitSeul(p2);
  return sortie;
}

TraitsLexicaux& AjouteTraits(TraitsLexicaux& sortie, TraitsLexicaux& s, const TraitsLexicaux& t) {
  s = s | t;
  sortie = s;
  return sortie;
}
