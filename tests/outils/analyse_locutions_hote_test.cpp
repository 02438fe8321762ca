// verbule analyse --json on the built dictionary: the word that completes a
// locution (relation 170) in the trees of real sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseLocutions, LeMotQuiCompleteLaLocution) {
  struct Cas {
    const char* phrase;
    const char* tete;
    const char* dependant;
  };
  // «à ce» takes its «que» (and the locution rule of other conjunctions does not);
  // the exclamative «que» takes its «de». The first sentence still ends in the
  // fallback tree (the clause after «à ce que» does not reach its verb yet), which
  // keeps the locution's node.
  const std::vector<Cas> cas = {{"Il veille à ce que le serveur réponde.", "à ce", "que"},
                                {"Que de monde !", "Que", "de"}};
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "locutions");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i)
    EXPECT_TRUE(ALien(r.segments[i]["arbre"], cas[i].tete, 170, cas[i].dependant)) << cas[i].phrase << "\n"
                                                                                   << r.segments[i]["arbre"].dump();
}

}  // namespace
