// verbule visuel on a small pair of files.
#include <gtest/gtest.h>

#include <filesystem>

#include "ecrivain_visuel.h"
#include "outils/lance_hote.h"

namespace {

using namespace essai_visuel;

// Each test gets both data files freshly written under fixed names, which lets a test replace one
// of them and still query it through Visuel.
class CommandeVisuel : public ::testing::Test {
 protected:
  void SetUp() override {
    illustrations_ = EcritFichier(ExempleIllustrations().Octets_(), "commande-illustrations.vdi");
    module_ = EcritFichier(ExempleModule().Octets_(), "commande-module.vdv");
  }
  void TearDown() override {
    std::filesystem::remove(illustrations_);
    std::filesystem::remove(module_);
    // Only one test writes this image; remove just returns false when the file does not exist, so
    // the other test tears down normally.
    std::filesystem::remove(CheminTemporaire("commande-image"));
  }
  // The data paths come first, so the arguments may start with further options such as --json
  // before the request name.
  SortieHote Visuel(const std::string& arguments) {
    return LanceHote("visuel --illustrations " + illustrations_.string() + " --module " + module_.string() + " " +
                     arguments);
  }
  std::filesystem::path illustrations_, module_;
};

TEST_F(CommandeVisuel, Requetes) {
  const auto etat = Visuel("--json etat");
  // The exit code is asserted before parsing because parse throws on text that is not JSON; the
  // output is printed instead.
  ASSERT_EQ(etat.code, 0) << etat.sortie;
  EXPECT_EQ(nlohmann::json::parse(etat.sortie)["etat"], "complet");

  const auto ecran = Visuel("--json ecran 10 0");
  ASSERT_EQ(ecran.code, 0) << ecran.sortie;
  const nlohmann::json e = nlohmann::json::parse(ecran.sortie);
  EXPECT_EQ(e["chemin_thematique"], "Animaux › Oiseaux");
  EXPECT_EQ(e["sous_images"][1]["etiquettes"][0]["texte"], "Aile");
  EXPECT_EQ(e["sous_images"][1]["etiquettes"][0]["image_de"], 3);
  EXPECT_EQ(e["liens"][1]["elements"][0]["lien"], 77);
  EXPECT_EQ(e["octets_image"], 10);  // "ecran-10-0", decrypted

  const auto liste = Visuel("--json --limite 0 liste 1");
  ASSERT_EQ(liste.code, 0) << liste.sortie;
  EXPECT_EQ(nlohmann::json::parse(liste.sortie)["chemins_thematiques"], "Animaux › Oiseaux, Animaux › Poissons…");

  const auto terme = Visuel("terme 50");
  EXPECT_EQ(terme.code, 0);
  EXPECT_NE(terme.sortie.find("texte : Bec"), std::string::npos) << terme.sortie;

  // The label's picture goes to a file rather than to the output, and is read back in binary mode
  // so that its bytes compare exactly with «plume».
  const std::string image = CheminTemporaire("commande-image").string();
  ASSERT_EQ(Visuel("etiquette 2 --sortie " + image).code, 0);
  std::ifstream f(image, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "plume");
}

TEST_F(CommandeVisuel, SansDonneesEtRefus) {
  // Absent data files are not a failure: the command exits with 0 and reports the absence as its
  // state.
  const auto r = LanceHote("visuel --illustrations /inexistant/a --module /inexistant/b --json etat");
  ASSERT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(nlohmann::json::parse(r.sortie)["etat"], "aucune donnée visuelle");
  // Code 2 marks a refused command line: a request without its number, a number that is not one,
  // an unknown request, or a key given as 12.
  EXPECT_EQ(Visuel("ecran").code, 2);
  EXPECT_EQ(Visuel("terme x").code, 2);
  EXPECT_EQ(Visuel("inconnue 3").code, 2);
  EXPECT_EQ(Visuel("--cle 12 etat").code, 2);
  // A damaged file: its alert on standard error, the query still answers.
  Octets abime = ExempleModule().Octets_();
  // Cutting the module to 40 bytes and writing it under the same name replaces the good copy from
  // SetUp, so Visuel reads the damaged one while the illustrations stay intact.
  abime.resize(40);
  EcritFichier(abime, "commande-module.vdv");
  const auto d = Visuel("etat");
  EXPECT_EQ(d.code, 0);
  EXPECT_NE(d.sortie.find("Le dictionnaire visuel intégré est corrompu"), std::string::npos) << d.sortie;
}

}  // namespace
