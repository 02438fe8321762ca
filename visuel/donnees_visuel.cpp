#include "visuel/donnees_visuel.h"

#include "kdt/a_ecrire.h"

namespace visuel {
DonneesVisuelFormatPlumeralImpl::DonneesVisuelFormatPlumeralImpl(const ContextePerso&, const EmplacementFichiers*,
                                                                 int) {
  VERBULE_A_ECRIRE(DonneesVisuelFormatPlumeralImpl);
}
}  // namespace visuel
