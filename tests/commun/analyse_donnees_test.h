// A fixture for the analysis on the data the build makes: the main French
// dictionary opened once per test suite, the analysis tables and the
// detections initialised, and no time budget (the same parse on any load).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "analyse/tables_analyse.h"
#include "commun/chemins_test.h"
#include "detections/gestion_fonctions_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"

class AnalyseDonneesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(kDonneesConstruites));
    contexte_ = new ContextePerso();
    contexte_->DonnePrefsLing().MetsTempsIllimite(true);
    contexte_->InstalleRechercheDico(
        1, rdico::RechercheDicoGrimoireFrancais::Ouvre(
               *contexte_, kdt::UniChemin((std::filesystem::path(kDonneesConstruites) / "Dicos").string())));
    InitialiseTablesAnalyse();
    InitialiseDetections();
    // The word-sequence rules propose fixed words, read from this cache.
    RemplisCacheMotsFixes(*contexte_);
  }
  static void TearDownTestSuite() {
    LibereCacheMotsFixes();
    delete contexte_;
    contexte_ = nullptr;
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
  }
  static inline ContextePerso* contexte_ = nullptr;
};
