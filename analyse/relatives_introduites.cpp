// The introducer of a verb clause that the relation-225 rule tests look for.
#include "analyse/sarbre.h"

// Only the flagged form is asked (the relation-225 tests): the dependant 51
// of a node whose co-occurrence flag 512 holds. The unflagged search of a
// relative introducer is described nowhere and answers none.
SArbre* SArbre::DonneRelative(bool drapeau) {
  if (!drapeau || !ACoocDrapeau(512)) return nullptr;
  return DonneDependant(51);
}
