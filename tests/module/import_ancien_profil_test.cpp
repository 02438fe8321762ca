// Import of an old profile into the user's list of words, on the built
// dictionary.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "commun/chemins_test.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "module/import_ancien_profil.h"
#include "module/verbule_fr.h"
#include "commun/interface_analex_essai.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/interface_analex.h"
#include "verbule/noms_fichiers.h"

namespace fs = std::filesystem;

namespace {

// Writes small binary profiles into a temporary folder, imports them and compares the resulting
// word list as texts. SetUp makes that folder the personal-files folder, a static setting the
// importer reads, so it must come before any import. EcritProfil puts the profile there, and
// Textes turns the list into comparable strings.
class ImportAncienProfilTest : public essai::InterfaceAnalexEssai {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() /
               ("profil-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that stopped before TearDown may have left a profile here, which would spoil the test
    // that expects no file.
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    EmplacementFichiers::MetsRepFichPers(kdt::UniChemin(dossier_));
  }
  void TearDown() override {
    // The list holds raw pointers, so the imported words are freed here; deleting the null
    // placeholder does nothing.
    for (InterfaceAnalex_MotResultat* m : mots_) delete m;
    EmplacementFichiers::MetsRepFichPers(kdt::UniChemin());
    fs::remove_all(dossier_);
  }
  // Stores each integer as four bytes, lowest first, whatever the host's byte order: 92227
  // (0x16843) becomes 43 68 01 00. Opening the file truncates it, so each call replaces the
  // previous profile.
  void EcritProfil(const std::vector<std::int32_t>& entiers) {
    std::ofstream f(dossier_ / kNomFichierProfilPreA9, std::ios::binary);
    for (std::int32_t v : entiers)
      for (int i = 0; i < 4; ++i) f.put(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  }
  std::vector<std::u16string> Textes() const {
    std::vector<std::u16string> t;
    for (InterfaceAnalex_MotResultat* m : mots_) t.push_back(m ? m->ChaineMot().U16() : u"(avant)");
    return t;
  }

  fs::path dossier_;
  ListeMotsResultat mots_;
};

// 91365 is «à», 92227 «avoir».
TEST_F(ImportAncienProfilTest, MotsAjoutesDansLOrdreDuFichierApresLaListe) {
  // The null entry stands for a word already listed; it must stay first, which shows that the
  // import appends.
  mots_.push_back(nullptr);
  // After 200 and 1 comes the count, 4, then four word numbers. 999999999 is dropped and the
  // repeated 92227 is kept, giving three new words.
  EcritProfil({200, 1, 4, 92227, 91365, 999999999, 92227});
  VerbuleFR module;
  module.ImporteAncienProfil(*contexte_, &mots_);
  EXPECT_EQ(Textes(), (std::vector<std::u16string>{u"(avant)", u"avoir", u"à", u"avoir"}))
      << "an unknown word number is skipped";
}

TEST_F(ImportAncienProfilTest, ProfilsRefusesSansRienAjouter) {
  // Each row breaks one condition: zero count, wrong second or first integer, negative count, then
  // truncated data.
  const std::vector<std::vector<std::int32_t>> refuses = {{200, 1, 0},
                                                          {200, 2, 1, 92227},
                                                          {201, 1, 1, 92227},
                                                          {200, 1, -1, 92227},
                                                          {200, 1, 3, 92227, 91365},  // shorter than its count
                                                          {200, 1},                   // no count
                                                          {}};
  for (const auto& profil : refuses) {
    mots_.clear();
    mots_.push_back(nullptr);
    EcritProfil(profil);
    ImporteAncienProfil(*contexte_, mots_);
    // For the profile announcing three words but holding two, even the two readable ones must not
    // be added.
    EXPECT_EQ(Textes(), std::vector<std::u16string>{u"(avant)"}) << profil.size() << " entiers";
  }
}

TEST_F(ImportAncienProfilTest, SansDossierNiFichierRienNEstImporte) {
  // The folder exists but is empty here; the second import runs with a folder that does not exist.
  ImporteAncienProfil(*contexte_, mots_);
  EXPECT_TRUE(mots_.empty());
  EmplacementFichiers::MetsRepFichPers(kdt::UniChemin(dossier_ / "absent"));
  ImporteAncienProfil(*contexte_, mots_);
  EXPECT_TRUE(mots_.empty());
}

}  // namespace
