/*
 * Decodes one record in stored order, dropping what the object held before.
 */
#include "dico/enregistrement_dico_grimoire.h"

void EnregistrementDicoGrimoire::Lis(kdt::FluxEntree& flux) {
  valeur1 = static_cast<std::int32_t>(flux.LisU32());
  valeur2 = static_cast<std::int32_t>(flux.LisU32());
  valeur3 = static_cast<std::int32_t>(flux.LisU32());
  paires.clear();
  const std::uint32_t n = kdt::SerialiseurVarElias::Lis32(flux);
  for (std::uint32_t i = 0; i < n; ++i) {
    // Read first, since C++ leaves the order of two calls in one argument list unspecified.
    const std::uint32_t premier = kdt::SerialiseurVarElias::Lis32(flux);
    paires.emplace_back(premier, kdt::SerialiseurVarElias::Lis32(flux));
  }
}
