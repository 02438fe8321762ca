// Searches among the other readings of a node's word: those that start where
// the word starts and, for the same extent, end where it ends.
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool SArbre::AAutreLectureMemeEtendue(bool (*test)(Mot* autre, void* donnee), void* donnee) {
  if (!mot) return false;
  // One captured reference keeps the search's function object free of allocation.
  const struct {
    int fin;
    bool (*test)(Mot*, void*);
    void* donnee;
  } q{mot->DonneFin(), test, donnee};
  // A passing reading of another extent does not hide one of the same extent.
  return mot->TrouveMotSelon([&q](Mot* m) { return m->DonneFin() == q.fin && (!q.test || q.test(m, q.donnee)); },
                             false, false) != nullptr;
}
