// The French file locations: the framework's folders plus the module's own
// data directory and language code.
//
// One object per process (Commun), created on first call and destroyed when
// the module is unloaded; it has no state of its own, so any thread may use it.
#pragma once

#include "verbule/emplacement_fichiers.h"

class EmplacementFichiersFR : public EmplacementFichiers {
 public:
  static EmplacementFichiersFR* Commun();
  // The parent of the common-data folder, followed by "VerbFR".
  kdt::UniChemin RepDonneesModule() const override;
  // The path "FR".
  kdt::UniChemin DonneCodeLangue() const override;
};
