// verbule analyse --json on the built dictionary: short everyday sentences
// that used to end in the fallback tree now parse whole, with the links that
// were missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// The sentence parses whole and its tree holds the link `tete` → `dependant`.
struct CasComplet {
  const char* phrase;
  const char* tete;
  int relation;
  const char* dependant;
};

TEST(AnalyseEchecs, PhrasesCompletes) {
  const std::vector<CasComplet> cas = {
      // «ne … que»: the restriction's trait leaves the verb once its
      // complement follows, so the closed sentence is no longer refused.
      {"Il n’exécutera que les commandes nécessaires.", "exécutera", 268, "que"},
      {"Il n’exécutera que les commandes nécessaires.", "exécutera", 81, "commandes"},
      {"Elle ne lit que des romans.", "lit", 81, "romans"},
  };
  std::vector<std::string> phrases;
  for (const CasComplet& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_echecs");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    const CasComplet& c = cas[i];
    ASSERT_FALSE(j["arbre"].is_null()) << c.phrase;
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_TRUE(ALien(j["arbre"], c.tete, c.relation, c.dependant)) << c.phrase << "\n" << j["arbre"].dump();
  }
}

}  // namespace
