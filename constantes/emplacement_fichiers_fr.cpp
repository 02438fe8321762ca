#include "constantes/emplacement_fichiers_fr.h"

EmplacementFichiersFR* EmplacementFichiersFR::Commun() {
  static EmplacementFichiersFR* const instance = new EmplacementFichiersFR();
  return instance;
}

kdt::UniChemin EmplacementFichiersFR::RepDonneesModule() const {
  kdt::UniChemin c = DonneCheminDeBaseDonneesCommunes().DonneChaineEnEnlevantDernierComposantChemin();
  c.AjouteComposantChemin("VerbFR");
  return c;
}

kdt::UniChemin EmplacementFichiersFR::DonneCodeLangue() const { return kdt::UniChemin("FR"); }
