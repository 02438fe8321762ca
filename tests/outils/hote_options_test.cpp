// The host's options and each command's refusals, run as a user runs them.
#include <gtest/gtest.h>

#include <string>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

// Checks the command-line contract through a shell: help and version requests exit with 0 and
// write to standard output, while malformed command lines exit with 2 and show the usage text. The
// help checks discard standard error, so text sent there would not satisfy them; the refusal
// checks merge both streams and accept the usage from either.
TEST(HoteOptions, AideEtVersionSurLaSortieStandard) {
  const auto aide = LanceHote("--help", false);
  EXPECT_EQ(aide.code, 0);
  EXPECT_EQ(aide.sortie.rfind("usage : verbule [--module", 0), 0u) << aide.sortie;
  // Two spaces before and one after tie the name to an entry of the listing: «version» inside
  // «--version» does not count.
  for (const char* commande : {"analex", "dico", "etat", "formes", "reglages", "regles", "version"})
    EXPECT_NE(aide.sortie.find(std::string("  ") + commande + " "), std::string::npos) << commande << aide.sortie;
  const auto version = LanceHote("--version", false);
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.sortie.rfind("verbule ", 0), 0u) << version.sortie;
  EXPECT_NE(version.sortie.find("201394359"), std::string::npos) << version.sortie;
  // A command's help, without starting anything.
  const auto regles = LanceHote("regles --help", false);
  EXPECT_EQ(regles.code, 0);
  EXPECT_EQ(regles.sortie.rfind("usage : verbule regles GAUCHE DROITE", 0), 0u) << regles.sortie;
  EXPECT_NE(regles.sortie.find("sans le module chargé"), std::string::npos) << regles.sortie;
}

TEST(HoteOptions, ArgumentsEtValeursRefuses) {
  const std::string donnees = std::string("--donnees ") + kDonneesConstruites + " ";
  for (const std::string& arguments :
       {std::string("--langue de etat"), std::string("--inconnue etat"), std::string("--langue"),
        donnees + "analex --json", donnees + "analex un deux", donnees + "dico --tolerant", donnees + "dico a b",
        donnees + "dico --dossier", std::string("formes --passe 0 x"), std::string("formes --inconnue x"),
        std::string("reglages x"), std::string("regles --etat 1 2"), std::string("regles --json 1 2"),
        std::string("version x"), donnees + "etat x"}) {
    // The checks on each row are EXPECT, so one accepted command line does not hide the results of
    // the rows after it.
    const auto r = LanceHote(arguments);
    EXPECT_EQ(r.code, 2) << arguments << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find("usage : verbule"), std::string::npos) << arguments << "\n" << r.sortie;
  }
}

}  // namespace
