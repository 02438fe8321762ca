#include "visuel/donnees_visuel.h"

namespace visuel {
DonneesVisuelFormatPlumeralImpl::DonneesVisuelFormatPlumeralImpl(const ContextePerso&, const EmplacementFichiers*, int) {}
}  // namespace visuel
