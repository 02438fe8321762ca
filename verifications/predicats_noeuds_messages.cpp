// Node predicates that the capitalisation messages ask.
#include "analyse/sarbre.h"

bool SArbre::EstDeterminantOuNumeralOuRelation257(std::uint16_t relation) const {
  const std::uint16_t c = DonneCategorie();
  return c == 53 || c == 71 || c == 75 || relation == 257;
}
