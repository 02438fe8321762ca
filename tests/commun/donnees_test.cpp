/*
 * Builds a throwaway data folder: its subfolders, then links to the built dictionary files and two
 * tiny language models if asked for. The constructor touches the disk only; the framework looks in
 * the folder once Active() has been called. Ecrase() then lets a test damage or replace one file.
 */
#include "donnees_test.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "commun/chemins_test.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/modele_de_langue.h"
#include "verbule/noms_fichiers.h"

namespace fs = std::filesystem;

const std::vector<std::string>& DossierDonneesTest::FichiersDictionnaire() {
  static const std::vector<std::string> noms = {
      kNomDicoAutomatePropALaFrappe, kNomDicoAutomateAnagrammes, kNomDicoIndexRechercheAvancee, kNomDicoPhonetique,
      kNomDicoIndexDefEtLoc,         kNomDicoAutomateJetonsMots, kNomDicoIndexFormePourNoForme};
  return noms;
}

DossierDonneesTest::DossierDonneesTest(bool avecModeles, bool avecDictionnaire) {
  static std::atomic<int> compteur{0};
  // The process number separates test programs running side by side, and the counter separates the
  // folders made within one program.
  racine_ =
      fs::temp_directory_path() / ("verbule-test-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++));
  for (const char* d : {"Communes", "Dicos", "VerbFR", "Guides"}) fs::create_directories(racine_ / d);
  if (avecDictionnaire)
    for (const std::string& nom : FichiersDictionnaire())
      fs::create_symlink(fs::path(kDonneesConstruites) / "Dicos" / nom, Dicos() / nom);
  if (avecModeles) {
    EcrisModeleMots();
    EcrisModeleCategories();
  }
}

DossierDonneesTest::~DossierDonneesTest() {
  // The error code keeps a failed removal from throwing out of the destructor. Links are removed
  // as links, so the built dictionary stays.
  std::error_code e;
  fs::remove_all(racine_, e);
}

void DossierDonneesTest::EcrisModeleMots() {
  ModeleDeLangueJ1::Ecris(kdt::UniChemin((Dicos() / kNomModeleDeLangue).string()), ModeleDeLangueJ1::Genre::Mots, 1,
                          -20.0f, {{1, -1.0f}, {2, -2.0f}});
}

void DossierDonneesTest::EcrisModeleCategories() {
  ModeleDeLangueJ1::Ecris(kdt::UniChemin((Dicos() / kNomModeleDeCategories).string()),
                          ModeleDeLangueJ1::Genre::Categories, 1, -12.0f, {{45, -1.5f}});
}

void DossierDonneesTest::Ecrase(const std::string& nom, const std::string& octets) {
  std::error_code e;
  // Removed first because opening a link for writing would truncate the built file it points to. A
  // missing file is no error here.
  fs::remove(Dicos() / nom, e);
  std::ofstream f(Dicos() / nom, std::ios::binary | std::ios::trunc);
  f << octets;
}

void DossierDonneesTest::Active() const {
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(racine_.string()));
}
