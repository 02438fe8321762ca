// The exclusive right complements 271, 225 and 94 of a head.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

namespace {

// Right dependants of relation `r`, incidental links skipped; with
// `profondeur`, those of the right dependants' own subtrees too.
int CompteDroite(SArbre* n, std::uint16_t r, bool profondeur) {
  int total = 0;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    // An incidental or left link is dropped with all that hangs below it, so the deep count misses
    // a dependant of relation `r` reached through one.
    if (!l.dependant || !(l.indicateurs & kLienADroite) || (l.indicateurs & kLienIncident)) continue;
    if (l.relation == r) ++total;
    if (profondeur) total += CompteDroite(l.dependant, r, true);
  }
  return total;
}

}  // namespace

bool ContexteAnalyse::EvalueComplementsDroits(SArbre* h, SArbre* d) {
  const bool independant = d->EstEnonceIndependant(this);
  const int n271 = CompteDroite(h, 271, false);
  // An independent utterance may pass this test with several direct 271 links; the subtree count
  // below still applies to it.
  if (!independant && n271 > 1) return false;
  SArbre* r271 = h->DonneDependantDroite(271);
  SArbre* r225 = h->DonneDependantDroite(225);
  SArbre* r94 = h->DonneDependantDroite(94);
  if (r271) {
    // A 271 tolerates neither of the other two, nor a second 271 deeper down: the count includes
    // the direct one, hence the limit of 1.
    if (r225 || r94 || CompteDroite(h, 271, true) > 1) return false;
  } else if (r225 && r94) {
    return false;
  }
  // The tests above leave at most one of the three, so the order of this choice hides nothing.
  SArbre* x = r271 ? r271 : r225 ? r225 : r94;
  if (!x) return true;
  const std::uint8_t mx = x->DonneTraitsVerbaux(), md = d->DonneTraitsVerbaux();
  if (mx == 32 || mx == 16 || (x->EstSansMarquesAppariees() && md == 32) || independant) {
    const std::uint16_t cd = d->DonneCategorie();
    MultipliePoids(cd == 488 || cd == 492 ? 108 : 115);
    return true;
  }
  // One of the two must have a fitting category: 485 for x, 483 or 485 for d. With x 485, d may be
  // anything.
  if (x->DonneCategorie() != 485 && d->DonneCategorie() != 483 && d->DonneCategorie() != 485) return false;
  MultipliePoids(108);
  return true;
}
