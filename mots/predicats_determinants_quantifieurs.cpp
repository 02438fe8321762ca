// Bounded number words. Read-only; any thread.
#include "mots/predicats_determinants_quantifieurs.h"

#include <cstdint>

#include "mots/mot.h"

bool EstNombreEntre1Et31(Mot* m) {
  return m && m->EstCategorie(69) && static_cast<std::uint64_t>(m->DonneValeurNumerique() - 1) < 31;
}
