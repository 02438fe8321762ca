#include "constantes/emplacement_fichiers_fr.h"

EmplacementFichiersFR* EmplacementFichiersFR::Commun() {
  // Destroyed when the module is unloaded; it has no state.
  static EmplacementFichiersFR instance;
  return &instance;
}

kdt::UniChemin EmplacementFichiersFR::RepDonneesModule() const {
  kdt::UniChemin c = DonneCheminDeBaseDonneesCommunes().DonneChaineEnEnlevantDernierComposantChemin();
  c.AjouteComposantChemin("VerbFR");
  return c;
}

kdt::UniChemin EmplacementFichiersFR::DonneCodeLangue() const { return kdt::UniChemin("FR"); }
