// verbule analyse --json on the built dictionary: in a question whose subject
// pronoun is joined to the verb by a hyphen, the pronoun is the verb's
// subject and the sentence gets a complete tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseQuestions, SujetClitiqueInverse) {
  const std::vector<CasLien> cas = {
      {"Que fait-il ?", "fait", 295, "il"},
      {"Que fait-il ?", "fait", 81, "Que"},
  };
  VerifieLiens(cas, "analyse_questions");
  std::vector<std::string> phrases;
  for (const CasLien& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_questions_completes");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  for (const auto& j : r.segments) EXPECT_FALSE(j["secours"].get<bool>()) << j["texte"];
}

}  // namespace
