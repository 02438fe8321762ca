// The host program, run as a user runs it.
#include <gtest/gtest.h>

#include <string>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

struct Resultat {
  int code;
  std::string sortie;
};

Resultat Lance(const std::string& arguments) {
  const SortieHote r = LanceHote(arguments);
  return {r.code, r.sortie};
}

TEST(Hote, VersionEtEtat) {
  auto v = Lance("version");
  EXPECT_EQ(v.code, 0);
  EXPECT_EQ(v.sortie, "201394359\n");
  auto e = Lance(std::string("--donnees ") + kDonneesConstruites + " etat");
  EXPECT_EQ(e.code, 0) << e.sortie;
  EXPECT_NE(e.sortie.find("prêt (code 0)"), std::string::npos) << e.sortie;
}

TEST(Hote, ErreursClaires) {
  struct Cas {
    const char* arguments;
    int code;
    const char* message;
  } cas[] = {
      {"--donnees /chemin/absent etat", 1, "dossier de données introuvable"},
      {"--module /chemin/absent.so version", 1, "impossible de charger le module"},
      {"--module /bin/true version", 1, "impossible de charger le module"},
      {"commande-inconnue", 2, "commande inconnue"},
      {"", 2, "usage"},
      {"--donnees", 2, "usage"},
  };
  for (const auto& c : cas) {
    auto r = Lance(c.arguments);
    EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.arguments << "\n" << r.sortie;
  }
}

TEST(Hote, ModeleAbsentDonneLeCode403) {
  std::string dossier = testing::TempDir() + "/hote-sans-modele";
  std::string prepare = "rm -rf " + dossier + " && mkdir -p " + dossier + "/Dicos " + dossier + "/Communes";
  ASSERT_EQ(std::system(prepare.c_str()), 0);
  auto r = Lance("--donnees " + dossier + " etat");
  EXPECT_EQ(r.code, 3) << r.sortie;
  EXPECT_NE(r.sortie.find("non prêt (code 403)"), std::string::npos) << r.sortie;
}

}  // namespace
