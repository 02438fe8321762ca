// The module's visual data: found in the data folder, handed out and
// released by the module, made afresh by each query interface in the
// multi-thread mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commun/donnees_test.h"
#include "ecrivain_visuel.h"
#include "module/interface_analex_fr.h"
#include "module/verbule_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/noms_fichiers.h"
#include "visuel/donnees_visuel.h"

namespace {

using namespace essai_visuel;

TEST(DonneesVisuelModule, FichiersDuDossierDeDonnees) {
  DossierDonneesTest donnees(false, false);
  donnees.Active();
  // An ofstream does not create folders; without this one the write of the module file below would
  // fail silently.
  std::filesystem::create_directories(donnees.Racine() / "Communes");
  const Octets illustrations = ExempleIllustrations().Octets_(), module = ExempleModule().Octets_();
  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // the data object opens it.
  std::ofstream(donnees.Dicos() / kNomFichierIllustrations, std::ios::binary)
      .write(reinterpret_cast<const char*>(illustrations.data()), static_cast<std::streamsize>(illustrations.size()));
  std::ofstream(donnees.Racine() / "Communes" / kNomDonneesVisuel, std::ios::binary)
      .write(reinterpret_cast<const char*>(module.data()), static_cast<std::streamsize>(module.size()));

  ContextePerso contexte;
  VerbuleFR* v = VerbuleFR::Commun();
  // This must come after both writes, because the files are read when the object is made.
  v->RecreeDonneesVisuel(contexte);
  visuel::DonneesVisuelFormatPlumeral* d = v->DonneDonneesVisuel();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->EstComplet());
  EXPECT_EQ(d->DonneTexteTerme(50)->PreteUTF8(), "Bec");
  {
    gAccedeDonneesDicoEnMultiFil = true;
    InterfaceAnalexFR i(contexte, nullptr);
    visuel::DonneesVisuelFormatPlumeralImpl* propre = i.DonneDonneesVisuel();
    // The global flag is lowered before the assertion: ASSERT_NE leaves the function on failure
    // and would otherwise leave the mode set for later tests.
    gAccedeDonneesDicoEnMultiFil = false;
    ASSERT_NE(propre, nullptr);
    EXPECT_NE(propre, d);
    EXPECT_EQ(propre->DonneTexteEtiquette(2)->PreteUTF8(), "Aile");
  }
  // The interface's block has ended by now, and d must not be used after this call.
  v->Termine();
}

}  // namespace
