// Least bodies of the word-combination side of the link checks; the display
// of a detection does not extend over dependants.
#include "analyse/controles_liens.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool EstDoubletRelation141(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(EstDoubletRelation141);
  return false;
}
bool SArbre::EtendAffichageSur(SArbre*, std::uint16_t, std::uint16_t, bool, bool, SArbre*, std::int32_t,
                               std::uint16_t* genreSuivant) {
  VERBULE_A_ECRIRE(SArbre::EtendAffichageSur);
  *genreSuivant = 6;
  return false;
}
