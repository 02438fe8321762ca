// verbule analyse --json on the built dictionary: sentences closed by their
// final sign get a complete tree, not the fallback one, and the sign hangs
// under the relation that closes the sentence.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

// The relation of the link that reaches a node headed by `forme` (0 when none).
int RelationVers(const nlohmann::json& n, const std::string& forme) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    const auto& d = l["noeud"];
    if (!d["mot"].is_null() && d["mot"]["forme"] == forme) return l["relation"];
    if (int r = RelationVers(d, forme)) return r;
  }
  return 0;
}

struct Cas {
  const char* phrase;
  const char* signe;
  int relation;
};

TEST(AnalyseFinsDePhrase, PhrasesCloses) {
  const std::vector<Cas> cas = {
      {"Le chat mange la souris.", ".", 238},
      {"Il dort.", ".", 238},
      {"Il dort ?", "?", 238},
      {"Tu viens !", "!", 238},
  };
  const auto fichier =
      std::filesystem::temp_directory_path() / ("analyse_fins_" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream f(fichier);
    for (const Cas& c : cas) f << c.phrase << "\n";
  }
  const auto r = LanceHote("analyse --json --fichier " + fichier.string(), false);
  std::filesystem::remove(fichier);
  ASSERT_EQ(r.code, 0) << r.sortie;
  std::istringstream lignes(r.sortie);
  std::string ligne;
  std::size_t i = 0;
  while (std::getline(lignes, ligne) && i < cas.size()) {
    const auto j = nlohmann::json::parse(ligne);
    const Cas& c = cas[i++];
    ASSERT_FALSE(j["arbre"].is_null()) << c.phrase;
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_EQ(RelationVers(j["arbre"], c.signe), c.relation) << c.phrase << "\n" << j["arbre"].dump();
  }
  EXPECT_EQ(i, cas.size());
}

}  // namespace
