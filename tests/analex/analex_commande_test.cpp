// The host command «verbule analex» on the built dictionary: readable and
// JSON output, and its errors.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "analex_test_commun.h"

namespace {

std::string Lance(const std::string& arguments, int& code) {
  // The arguments go to the shell as they are, so a caller quotes its own text. Error output is
  // merged into the result, which lets SansTexte look for the usage message in the same string.
  const std::string commande = std::string(kHote) + " --donnees '" + kDonneesConstruites + "' analex " + arguments + " 2>&1";
  FILE* f = popen(commande.c_str(), "r");
  std::string sortie;
  char tampon[4096];
  while (f && std::fgets(tampon, sizeof tampon, f)) sortie += tampon;
  // Gives the exit status of the command, or -1 when the pipe could not be opened.
  code = f ? WEXITSTATUS(pclose(f)) : -1;
  return sortie;
}

TEST(AnalexCommande, JsonEtLisible) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  int code = 0;
  const std::string json = Lance("--json \"Les enfants mangent des pommes.\"", code);
  ASSERT_EQ(code, 0) << json;
  const nlohmann::json j = nlohmann::json::parse(json);
  // Five words and the final full stop make six tokens.
  ASSERT_EQ(j["jetons"].size(), 6u);
  EXPECT_EQ(j["jetons"][2]["texte"], "mangent");
  bool verbe = false;
  // Position 2 is «mangent», counted from 0. Its reading runs from 2 to 3, the end being the
  // position after the word. Other readings may stand beside the verb, hence the search by
  // category.
  for (const auto& l : j["positions"][2]["lectures"])
    if (l["categorie"] == 151) {
      verbe = true;
      EXPECT_EQ(l["lemme"], "manger");
      EXPECT_EQ(l["debut"], 2);
      EXPECT_EQ(l["fin"], 3);
      EXPECT_EQ(l["libelle"], "verbe");
      EXPECT_EQ(l["transmise"], true);
      EXPECT_NE(l["flexions"].get<std::string>().find("3e plur."), std::string::npos);
    }
  EXPECT_TRUE(verbe);
  const std::string lisible = Lance("\"Les enfants.\"", code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(lisible.find("déterminant"), std::string::npos) << lisible;
  EXPECT_NE(lisible.find("jetons : [Les] [enfants] [.]"), std::string::npos) << lisible;
}

TEST(AnalexCommande, SansTexte) {
  int code = 0;
  const std::string sortie = Lance("", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(sortie.find("usage"), std::string::npos);
}

}  // namespace
