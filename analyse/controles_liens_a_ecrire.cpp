// Least body of the highlight extension of a detection: the display of a
// detection does not extend over dependants.
#include "analyse/controles_liens.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool SArbre::EtendAffichageSur(SArbre*, std::uint16_t, std::uint16_t, bool, bool, SArbre*, std::int32_t,
                               std::uint16_t* genreSuivant) {
  VERBULE_A_ECRIRE(SArbre::EtendAffichageSur);
  *genreSuivant = 6;
  return false;
}
