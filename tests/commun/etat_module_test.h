// A guard for tests that start the module: when it goes, it puts back the
// process-wide state a start leaves behind, so that the tests after it in
// the same program find what they find when run alone.
#pragma once

#include "analyse/res_analyse_fr.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "module/verbule_fr.h"

class GardeEtatModule {
 public:
  GardeEtatModule() = default;
  GardeEtatModule(const GardeEtatModule&) = delete;
  GardeEtatModule& operator=(const GardeEtatModule&) = delete;
  // The module stopped; the makers of result words that its preparation
  // installs removed; the shared inflection-variant data, read from the
  // test's data folder by a preload, dropped.
  ~GardeEtatModule() {
    if (VerbuleFR::Existant()) VerbuleFR::Existant()->Termine();
    ResAnalyseFR::InstalleFabriqueMotsResultats(nullptr);
    ResAnalyseFR::InstalleFabriqueMotDico(nullptr);
    DonneesFlexionsVariantesFrancais::LiberePartagee();
  }
};
