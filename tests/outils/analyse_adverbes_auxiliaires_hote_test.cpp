// verbule analyse --json on the built dictionary: the negative adverbs of
// real sentences are attached to their verb by their rule test, and a
// «pas» that negates another word is not; sentence adverbs and «aussi».
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

struct Cas {
  const char* phrase;
  const char* tete;
  int relation;
  const char* dependant;
  bool present;  // false: the test refuses that link
};

TEST(AnalyseAdverbesAuxiliaires, PhrasesReelles) {
  const std::vector<Cas> cas = {
      {"Il ne mange pas.", "mange", 26, "pas", true},  // negation after the verb
      {"Il ne mange plus.", "mange", 26, "plus", true}, {"Il ne vient jamais.", "vient", 26, "jamais", true},
      {"Il ne dort guère.", "dort", 26, "guère", true}, {"Je ne sais pas.", "sais", 26, "pas", true},
      {"Il est là, pas toi.", "est", 26, "pas", false},  // «pas» negates «toi», not the verb
      {"Heureusement, il vient.", "vient", 64, "Heureusement", true},  // a sentence adverb on the verb
      // After a conjunction that opens the sentence, still on the verb.
      {"Mais heureusement, il vient.", "vient", 64, "heureusement", true},
      {"Mais heureusement, il vient.", "Mais", 30, "heureusement", false},
      // «aussi» after a personal pronoun set off by a comma, not before the verb.
      {"Moi aussi, je viens.", "Moi", 31, "aussi", true},
      {"Lui aussi est venu.", "Lui", 31, "aussi", false},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_adverbes_auxiliaires");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    const auto& j = r.segments[i];
    ASSERT_FALSE(j["arbre"].is_null()) << c.phrase;
    EXPECT_EQ(ALien(j["arbre"], c.tete, c.relation, c.dependant), c.present) << c.phrase << "\n" << j["arbre"].dump();
  }
}

}  // namespace
