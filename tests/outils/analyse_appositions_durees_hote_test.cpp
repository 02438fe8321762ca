// verbule on the built dictionary: a noun group after «de» is no apposition
// determined by a lone partitive («l'invention du Web» is a complement of the
// noun); «Apache» reads as a proper noun; «durer» takes its duration without
// a preposition, and its invariable participle agrees with no object before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AppositionsDureesHote, ArbresChoisis) {
  const std::vector<CasArbre> cas = {
      // Was «Web» in apposition to «invention» under the determiner «du» (128, stage 0).
      {{"Il a servi à diffuser des fichiers avant même l'invention du Web.", "invention", 92, "Web"}, 128, 0},
      {{"Il a servi à diffuser des fichiers avant même l'invention du Web.", nullptr, 40, "Web"}, 128, 0},
      // Was the common noun «apache» in apposition under «de» (128, stage 0).
      {{"Il a lu la documentation de Apache.", "documentation", 92, "Apache"}, 128, 0},
      // Was a fallback tree headed by the adjective «apache».
      {{"Ainsi, Apache peut sélectionner le certificat.", "peut", 295, "Apache"}, 128, 0},
      // Were fallback trees: the time-complement rule leaves «durer» to its object.
      {{"Le vol a duré deux heures et demie.", "duré", 81, "heures"}, 128, 0},
      {{"Le vol durait deux heures.", "durait", 81, "heures"}, 108, 0},
  };
  VerifieArbres(cas, "appositions_durees");
}

TEST(AppositionsDureesHote, Detections) {
  // «de» elides before the proper noun.
  const std::vector<DetectionHote> elision = DetectionsHote("Il a lu la documentation de Apache.");
  ASSERT_EQ(elision.size(), 1u);
  EXPECT_EQ(elision[0].nom, "AccordElisionRequise");
  EXPECT_EQ(elision[0].suggestion, "d’Apache");
  // No capital alert on «Web» after «du»; no agreement of «duré» with «qu'»
  // (it was asked both feminine and invariable); no gender finding on «dure».
  for (const char* texte : {"Il a servi à diffuser des fichiers avant même l'invention du Web.",
                            "Les deux heures qu'a duré le vol ont semblé longues.", "Le spectacle dure deux heures."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
}

}  // namespace
