// A fixture over the main French dictionary built from the lexicon
// (build/donnees/Dicos), opened once per test suite and read-only.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/contexte_perso.h"

class DicoConstruitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  // Every homograph entry spelled `forme`.
  static std::vector<rdico::InfoFormeFR> Entrees(const char* forme);
  // The entry of `forme` in a category, or null.
  static rdico::InfoFormeFR Entree(const char* forme, std::uint16_t categorie);

  static ContextePerso* contexte_;
  static rdico::RechercheDicoGrimoireFrancais* recherche_;
};
