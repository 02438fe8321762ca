// verbule reglages, run as a user runs it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "lance_hote.h"

namespace {

// Runs the settings command and checks its listing, its JSON form and the effect of --mets
// assignments. The helper hands back the exit code with the output, and each test checks the code
// before or beside the text. Panels and settings are addressed by position from 0, the same in the
// text and in the JSON.
std::pair<int, std::string> Reglages(const std::string& arguments) {
  const SortieHote r = LanceHote(arguments);
  return {r.code, r.sortie};
}

TEST(CommandeReglages, ListeEtJSON) {
  auto [code, liste] = Reglages("--langue en reglages");
  ASSERT_EQ(code, 0) << liste;
  EXPECT_NE(liste.find("Panneau 9 (175 réglages)"), std::string::npos);
  // The title follows --langue, while the key after it is the one that --mets takes.
  EXPECT_NE(liste.find("[2] discontinuities  reglages.reglRapides.hiatus = true"), std::string::npos);
  EXPECT_NE(liste.find("Réglages dérivés (26)"), std::string::npos);

  auto [codeJson, texte] = Reglages("--langue fr reglages --json");
  ASSERT_EQ(codeJson, 0);
  auto j = nlohmann::json::parse(texte);
  ASSERT_EQ(j["panneaux"].size(), 14u);
  EXPECT_EQ(j["panneaux"][9]["reglages"].size(), 175u);
  // Position (1, 7) is the one the text output prints for this key when --mets changes it.
  EXPECT_EQ(j["panneaux"][1]["reglages"][7]["cle"], "reglages.auteur.region");
  EXPECT_EQ(j["panneaux"][0]["reglages"][0]["titre"], "Français");
  EXPECT_EQ(j["derives"].size(), 26u);
}

TEST(CommandeReglages, ValeursStockees) {
  auto [code, sortie] = Reglages(
      "reglages --mets reglages.auteur.region=3 --mets reglages.pronoms.genreVous=2 --mets "
      "reglages.pronoms.nombreVous=1 --mets reglages.tolerances.tolereNeManquant=true");
  EXPECT_EQ(code, 0) << sortie;
  EXPECT_NE(sortie.find("(1, 7) reglages.auteur.region : 0 → 3"), std::string::npos) << sortie;
  // Two assignments, genreVous and nombreVous, end up in one stored setting, reported as a single
  // change.
  EXPECT_NE(sortie.find("(2, 17) reglages.pronoms.vous : 1 → 5"), std::string::npos) << sortie;
  // The tolerance is stored inverted: setting tolereNeManquant to true turns neManquant to false.
  EXPECT_NE(sortie.find("(0, 6) reglages.general.neManquant : true → false"), std::string::npos) << sortie;

  auto [codeJson, texte] = Reglages("reglages --json --mets reglages.auteur.habilete=2");
  ASSERT_EQ(codeJson, 0);
  auto j = nlohmann::json::parse(texte);
  ASSERT_EQ(j["changements"].size(), 1u);
  // A change carries its value as a string, the panel as a number.
  EXPECT_EQ(j["changements"][0]["apres"], "2");
  EXPECT_EQ(j["panneaux"][1]["reglages"][2]["valeur"], 2);

  struct Cas {
    const char* arguments;
    const char* message;
  } erreurs[] = {
      {"reglages --mets reglages.inconnu=1", "clé inconnue « reglages.inconnu »"},
      {"reglages --mets reglages.auteur.region=9", "refusée"},
      {"reglages --mets reglages.general.neManquant=peut-etre", "booléen attendu"},
      {"reglages --mets sansvaleur", "CLE=VALEUR"},
      {"reglages --mets", "argument inattendu"},
      {"reglages --autre", "argument inattendu"},
  };
  for (const Cas& c : erreurs) {
    auto [codeErreur, message] = Reglages(c.arguments);
    EXPECT_EQ(codeErreur, 2) << c.arguments;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

}  // namespace
