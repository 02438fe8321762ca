// verbule analyse --json on the built dictionary: an adverb, adverbial or
// prepositional group that opens the sentence takes its comma (relation 321)
// and hangs under the verb, and the sentence gets a complete tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

struct Cas {
  const char* phrase;
  const char* verbe;
  const char* tete;  // the element before the comma
  int relation;      // its link to the verb
};

TEST(AnalyseVirgules, ElementEnTeteEtSaVirgule) {
  const std::vector<Cas> cas = {
      {"Pourtant, elle tourne.", "tourne", "Pourtant", 64},
      {"Et pourtant, elle tourne.", "tourne", "pourtant", 64},
      {"Par exemple, il dort.", "dort", "Par exemple", 64},
      {"Ensuite, lancez la commande.", "lancez", "Ensuite", 64},
      {"Dans ce cas, il faut redémarrer.", "faut", "cas", 62},
      {"Par défaut, le fichier est vide.", "est", "Par défaut", 64},
      {"Après l'installation, le système redémarre.", "redémarre", "installation", 62},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_virgules");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    const auto& j = r.segments[i];
    ASSERT_FALSE(j["arbre"].is_null()) << c.phrase;
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_TRUE(ALien(j["arbre"], c.tete, 321, ",")) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_TRUE(ALien(j["arbre"], c.verbe, c.relation, c.tete)) << c.phrase << "\n" << j["arbre"].dump();
  }
}

}  // namespace
