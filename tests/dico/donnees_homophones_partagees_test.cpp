// The module's shared homophones data.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "commun/donnees_test.h"
#include "dico/donnees_article.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/donnees_homophones.h"
#include "verbule/noms_fichiers.h"

namespace {

TEST(HomophonesPartages, UneSeuleCreationEntreFils) {
  DossierDonneesTest donnees;
  donnees.Active();
  // Drops an object loaded by an earlier test; otherwise the request below could succeed without a
  // file.
  VariableHomophones().Reinitialise();
  // The failure must not be remembered: the same request succeeds once the file exists.
  EXPECT_THROW(DonneDonneesHomophonesPartagees(), kdt::exceptions::Exception) << "no file";
  kdt::TamponEcriture t;
  DonneesHomophones::Ecris({{{1, 17}, {2, 17}}}, t);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin((donnees.Dicos() / kNomDicoHomophonesFrancais).string()),
                                   t.Octets().data(), t.Taille());
  // Each thread writes its own slot, and the slots are read after both joins, so they need no
  // lock.
  DonneesHomophones* vus[2] = {nullptr, nullptr};
  std::thread a([&] { vus[0] = DonneDonneesHomophonesPartagees(); });
  std::thread b([&] { vus[1] = DonneDonneesHomophonesPartagees(); });
  a.join();
  b.join();
  ASSERT_NE(vus[0], nullptr);
  EXPECT_EQ(vus[0], vus[1]);
  // The group of word 2 counts the word itself along with word 1.
  EXPECT_EQ(vus[0]->DonneHomophones(2).size(), 2u);
  // Later tests must not receive data read from this test's folder.
  VariableHomophones().Reinitialise();
}

}  // namespace
