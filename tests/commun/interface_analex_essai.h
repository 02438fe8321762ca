// A fixture of the French lexical-query interface over the built data: the
// data folder, the inflection spellings and the main dictionary search
// installed once per test suite, and one interface per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "commun/chemins_test.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"

namespace essai {

class InterfaceAnalexEssai : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(kDonneesConstruites));
    rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
    contexte_ = new ContextePerso();
    contexte_->InstalleRechercheDico(
        1, rdico::RechercheDicoGrimoireFrancais::Ouvre(
               *contexte_, kdt::UniChemin((std::filesystem::path(kDonneesConstruites) / "Dicos").string())));
  }
  static void TearDownTestSuite() {
    delete contexte_;
    contexte_ = nullptr;
    rdico::InstalleSourceGraphiesFlexion(nullptr);
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
  }

  // The result word of `texte` in `categorie`, or null.
  std::unique_ptr<MotResultatFR> Mot(const char* texte, int categorie) {
    for (auto& m : interface_.DonneMotsPourChaine(kdt::ChaineN(texte)))
      if (m->NoCateg() == categorie) return std::move(m);
    return nullptr;
  }

  static inline ContextePerso* contexte_ = nullptr;
  InterfaceAnalexFR interface_{*contexte_, nullptr};
};

}  // namespace essai
