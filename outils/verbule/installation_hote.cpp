/*
 * Prepares a context for the analysers that run inside the host: dictionaries, detections,
 * proposal services, sequence rules and fixed words. The full set-up fills a process-wide cache
 * that the object's destructor releases, while the lighter one for dictionary queries fills no
 * such cache and needs no owner. In both, a dictionary that cannot be opened gives a message and
 * false.
 */
#include "installation_hote.h"

#include <cstdio>

#include "analyse/sequences_table.h"
#include "analyse/tables_analyse.h"
#include "detections/gestion_fonctions_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "dico_perso_hote.h"
#include "kdt/exceptions.h"
#include "mots/mots_fixes.h"
#include "propositions.h"

InstallationAnalyseHote::~InstallationAnalyseHote() {
  if (cacheRempli_) LibereCacheMotsFixes();
}

bool InstallationAnalyseHote::Installe(ContextePerso& contexte, const std::string& donnees, const std::string& perso,
                                       const char* commande, bool avecAnalyseur) {
  try {
    contexte.InstalleRechercheDico(
        1, rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(donnees + "/Dicos")));
    if (avecAnalyseur) InitialiseTablesAnalyse();
    InitialiseDetections();
    InstalleServicesPropositionsHote(donnees);
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule %s : %s\n", commande, e.what());
    return false;
  }
  // Reports its own failure, so no second message is printed here.
  if (!InstalleDicoPersoUtilisateur(contexte, perso, commande)) return false;
  // The word-sequence rules propose fixed words, read from the fixed-word cache.
  ConstruitReglesSequencesMots();
  RemplisCacheMotsFixes(contexte);
  // Set after the last early return, so the destructor does not release a cache that a failed
  // set-up never filled.
  cacheRempli_ = true;
  return true;
}

bool InstalleDicoHote(ContextePerso& contexte, const std::string& donnees, const char* commande) {
  try {
    contexte.InstalleRechercheDico(
        1, rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(donnees + "/Dicos")));
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule %s : %s\n", commande, e.what());
    return false;
  }
  InstalleServicesPropositionsHote(donnees);
  return true;
}
