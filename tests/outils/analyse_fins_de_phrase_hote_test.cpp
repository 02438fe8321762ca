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

#include "analyse_phrases_hote.h"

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
      // A clitic before a form that is also an imperative: the subject rules
      // the imperative out, so no «ne» is expected.
      {"Il la mange.", ".", 238},
      {"Il en mange.", ".", 238},
      {"Je le vois.", ".", 238},
      // A capital letter and its period at the end: the letter, then the sentence's period.
      {"La réunion aura lieu dans la salle B.", ".", 238},
      {"Voir l'annexe A.", ".", 238},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_fins");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  std::size_t i = 0;
  for (const auto& j : r.segments) {
    const Cas& c = cas[i++];
    ASSERT_FALSE(j["arbre"].is_null()) << c.phrase;
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_EQ(RelationVers(j["arbre"], c.signe), c.relation) << c.phrase << "\n" << j["arbre"].dump();
  }
  EXPECT_EQ(i, cas.size());
}

}  // namespace
