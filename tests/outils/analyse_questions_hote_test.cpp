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
  VerifieLiens(cas, "analyse_questions", true);
}

}  // namespace
