// The host command «verbule analex» on the built dictionary: readable and
// JSON output, and its errors.
#include <string>

#include <nlohmann/json.hpp>

#include "analex/analex_test_commun.h"
#include "lance_hote.h"

namespace {

// Runs the host command with the built data and returns its output, passing the exit code back
// through a reference. The tests read that output as JSON or search it as plain text, and check
// the code for success and for a call without text.
std::string Lance(const std::string& arguments, int& code) {
  const SortieHote r = LanceHote(std::string("--donnees '") + kDonneesConstruites + "' analex " + arguments);
  code = r.code;
  return r.sortie;
}

TEST(AnalexCommande, JsonEtLisible) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  int code = 0;
  const std::string json = Lance("--json \"Les enfants mangent des pommes.\"", code);
  // Checked before parsing, so a failed run shows its output instead of a parse exception.
  ASSERT_EQ(code, 0) << json;
  const nlohmann::json j = nlohmann::json::parse(json);
  ASSERT_EQ(j["jetons"].size(), 7u);  // «des» and its extra token
  EXPECT_EQ(j["jetons"][2]["texte"], "mangent");
  // Without this flag the loop would pass silently when no reading has category 151.
  bool verbe = false;
  for (const auto& l : j["positions"][2]["lectures"])
    if (l["categorie"] == 151) {
      verbe = true;
      EXPECT_EQ(l["lemme"], "manger");
      EXPECT_EQ(l["debut"], 2);
      // The end is exclusive: the single token at index 2 spans 2 to 3.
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
