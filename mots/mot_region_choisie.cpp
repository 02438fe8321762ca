/*
 * Tells whether a reading carries a trait listed for the region chosen in the settings, numbered 1
 * to 6; traits for which ATraitAvecTexte answers true do not count.
 */
#include <span>

#include "mots/mot.h"
#include "reglages/services_reglages.h"

bool Mot::ATraitRegionalDeLaRegionChoisie() const {
  static constexpr typTrait k1[] = {116, 140, 3695}, k2[] = {118}, k3[] = {136, 147, 146, 148, 137, 144},
                            k4[] = {139, 3695}, k5[] = {115}, k6[] = {114, 120};
  static constexpr std::span<const typTrait> kParRegion[] = {k1, k2, k3, k4, k5, k6};
  const int region = DonneReglageRegion(contextePerso_);
  if (region < 1 || region > 6) return false;
  for (typTrait t : kParRegion[region - 1])
    if (ATrait(t) && !ATraitAvecTexte(t)) return true;
  return false;
}
