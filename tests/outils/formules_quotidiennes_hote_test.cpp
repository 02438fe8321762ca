// verbule analyse on the built dictionary: everyday formulas parse whole,
// with the reading that makes them so (an interjection its adverb completes,
// a farewell formula, the noun «mère» as an attribute).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

struct Cas {
  const char* phrase;
  const char* tete;  // a link tete → dependant of the relation, in the tree
  int relation;
  const char* dependant;
};

TEST(FormulesQuotidiennes, AnalyseesEntieres) {
  const std::vector<Cas> cas = {
      {"J'ai passé une excellente soirée, merci beaucoup.", "merci", 193, "beaucoup"},
      {"C'était délicieux, merci beaucoup !", "merci", 193, "beaucoup"},
      {"Merci infiniment pour votre aide.", "Merci", 193, "infiniment"},
      {"À demain, bonne soirée !", "soirée", 75, "À demain"},
      {"Elle est devenue mère.", "devenue", 50, "mère"},
      {"Elle est mère de trois enfants.", "est", 50, "mère"},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "formules");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& s = r.segments[i];
    EXPECT_FALSE(s["secours"].get<bool>()) << cas[i].phrase << "\n" << s.dump();
    EXPECT_TRUE(ALien(s["arbre"], cas[i].tete, cas[i].relation, cas[i].dependant)) << cas[i].phrase << "\n" << s.dump();
  }
}

}  // namespace
