// Data of the visual dictionary (screens, labels, thumbnails, terms).
//
// Least body: no visual data file is read yet; the object holds nothing
// (VERBULE_A_ECRIRE).
//
// Created and replaced by the module under its visual-data mutex; read
// through visuel::AccesDonneesVisuel.
#pragma once

#include "verbule/visuel.h"

class ContextePerso;
class EmplacementFichiers;

namespace visuel {
class DonneesVisuelFormatPlumeralImpl : public AccesDonneesVisuel {
 public:
  DonneesVisuelFormatPlumeralImpl(const ContextePerso& contexte, const EmplacementFichiers* emplacement, int mode);
  AccesDonneesVisuel* DonneAcces() { return this; }
};
}  // namespace visuel
