// verbule corrige on the built dictionary: a relative pronoun of the
// «lequel» family agrees with its antecedent in gender and number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(RelatifsAntecedentHote, LePronomPrendLeGenreEtLeNombreDuNom) {
  const std::vector<CasDetectionUnique> cas = {
      {"Ce sont des problèmes auquel il faut réfléchir.", "AccordPronRelatAntecedent_Pluriel", "auquel", "auxquels"},
      {"Le problème auxquels je pense est grave.", "AccordPronRelatAntecedent_Singulier", "auxquels", "auquel"},
      {"Les villes dans lequel j'ai vécu sont belles.", "AccordPronRelatAntecedent_FemPlur", "lequel", "lesquelles"},
      {"Voici la maison dans lequel j'ai grandi.", "AccordPronRelatAntecedent_Feminin", "lequel", "laquelle"},
      {"La personne auquel je pense est là.", "AccordPronRelatAntecedent_Feminin", "auquel", "à laquelle"},
      {"Le garçon à laquelle j'ai écrit m'a répondu.", "AccordPronRelatAntecedent_Masculin", "à laquelle", "auquel"},
      {"La maison près duquel nous habitons est belle.", "AccordPronRelatAntecedent_Feminin", "duquel", "de laquelle"},
  };
  VerifieDetectionsUniques(cas, {"AccordPronRelat"});
}

TEST(RelatifsAntecedentHote, AccordsJustesEtDuquelApresUnGroupePrepositionnel) {
  const std::vector<std::string> phrases = {
      "Ce sont des problèmes auxquels il faut réfléchir.", "La personne à laquelle je pense est là.",
      // «duquel» after a noun inside a prepositional group refers to an earlier noun.
      "Ils forment une vraie communauté, au sein de laquelle de nombreux échanges ont lieu.",
      "La rivière au bord de laquelle nous marchons est belle.", "Le château près duquel j'habite est vieux."};
  const auto r = DetectionsHoteParParagraphe(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) EXPECT_TRUE(r[i].empty()) << phrases[i] << " : " << DecritDetections(r[i]);
}

}  // namespace
