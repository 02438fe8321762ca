// verbule analyse --json on the built dictionary: one parser handles every
// paragraph of a file, and each paragraph's result is the one it gets alone,
// whatever came before it («même», «plus» … set sentence-wide flags that the
// rules of later paragraphs must not see).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseParagraphes, ResultatIndependantDesPrecedents) {
  const std::vector<std::string> paragraphes = {
      "Elle a la même voiture que moi.",
      "Il veut partir que tu viennes.",  // accepts a correlative «que» only after a comparative word
      "Il en mange plus que toi.",
  };
  std::vector<nlohmann::json> seuls;
  for (const std::string& p : paragraphes) {
    const auto r = AnalysePhrasesEnJson({p}, "paragraphe_seul");
    ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
    ASSERT_EQ(r.segments.size(), 1u) << p;
    seuls.push_back(r.segments[0]);
  }
  for (const std::vector<std::size_t>& ordre :
       {std::vector<std::size_t>{0, 1, 2}, std::vector<std::size_t>{2, 1, 0}, std::vector<std::size_t>{1, 0, 2}}) {
    std::vector<std::string> texte;
    for (std::size_t i : ordre) texte.push_back(paragraphes[i]);
    const auto r = AnalysePhrasesEnJson(texte, "paragraphes_suivis");
    ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
    ASSERT_EQ(r.segments.size(), ordre.size());
    for (std::size_t k = 0; k < ordre.size(); ++k)
      EXPECT_EQ(r.segments[k], seuls[ordre[k]]) << paragraphes[ordre[k]] << " en position " << k;
  }
}

}  // namespace
