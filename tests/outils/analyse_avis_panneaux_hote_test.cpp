// verbule on the built dictionary: notices, signs and short messages. A
// plural noun heading a notice is no imperative typed with a faulty «s»,
// while the imperative with an attribute or an adverb keeps its finding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AvisPanneauxHote, Liens) {
  const std::vector<CasLien> cas = {
      // Were the imperatives «toilette», «solde» of a faulty «s».
      {"Toilettes au fond du couloir.", "Toilettes", 92, "couloir"},
      {"Soldes jusqu'à samedi.", "Soldes", 92, "samedi"},
  };
  VerifieLiens(cas, "avis_panneaux", true);
}

TEST(AvisPanneauxHote, Detections) {
  for (const char* texte : {"Toilettes au fond du couloir.", "Soldes jusqu'à samedi."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
  struct Cas {
    const char* phrase;
    const char* suggestion;
  };
  for (const Cas& c : {Cas{"Restes tranquille.", "Reste"}, Cas{"Marches vite.", "Marche"},
                       Cas{"Regardes par la fenêtre.", "Regarde"}, Cas{"Manges ta soupe.", "Mange"}}) {
    const std::vector<DetectionHote> d = DetectionsHote(c.phrase);
    ASSERT_EQ(d.size(), 1u) << c.phrase;
    EXPECT_EQ(d[0].suggestion, c.suggestion) << c.phrase;
  }
}

}  // namespace
