/*
 * Repeats the word's right-hand search from one reading to the next until the predicate matches,
 * the limit is reached or nothing follows.
 */
#include "mots/mot.h"

namespace {
bool ToutMot(Mot*) { return true; }
}  // namespace

Mot* Mot::TrouveMotADroiteProche(PredicatMot p, bool strict, int portee) const {
  // Integer division: portee 3 gives 4 steps and portee 1 gives 1.
  const int limite = portee * 3 / 2;
  const Mot* courant = this;
  for (int vues = 0; courant && (portee == 0 || vues < limite); ++vues) {
    if (Mot* trouve = courant->TrouveMotADroite(p, strict, false)) return trouve;
    courant = courant->TrouveMotADroite(ToutMot, false, false);
  }
  return nullptr;
}
