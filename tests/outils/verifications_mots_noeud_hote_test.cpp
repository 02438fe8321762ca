// verbule corrige on the built dictionary: the word and construction checks
// of the tree walks that sentences meet: «vingt» and «cent» multiplied or
// not, «&», the object pronoun after a negative imperative, «tel que»
// before a participle and the participle after «comme».
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(MotsDuNoeudHote, VingtEtCent) {
  VerifieDetectionsUniques({
      // Multiplied and ending the number: the plural.
      {"Il a payé deux cent euros.", "AccordVingtEtCent_Pluriel", "cent", "cents"},
      // Without its hyphen the «s» comes with the hyphen's finding (one proposal).
      {"Il a quatre vingt ans.", "", "", nullptr},
      {"Il en a deux cent.", "AccordVingtEtCent_Pluriel", "cent", "cents"},
      // The one word «quatre-vingt» of the lexicon holds its multiplier.
      {"Quatre-vingt ans plus tard, il est revenu.", "AccordVingtEtCent_Pluriel", "Quatre-vingt", "Quatre-vingts"},
      {"Il y avait quatre-vingt personnes.", "AccordVingtEtCent_Pluriel", "quatre-vingt", "quatre-vingts"},
      // Not multiplied, followed by a number, before «mille», giving a rank: no «s».
      {"Il y a cents personnes.", "AccordVingtEtCent_Singulier", "cents", "cent"},
      {"Il a vingts ans.", "AccordVingtEtCent_Singulier", "vingts", "vingt"},
      {"Il a deux cents deux euros.", "AccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier", "cents", "cent"},
      {"Trois cents mille personnes.", "AccordVingtEtCentPasEnFinDeNombre_Singulier", "cents", "cent"},
      {"Lisez la page deux cents.", "AccordVingtEtCentIndiquantUnRang_Singulier", "cents", "cent"},
      {"Cinq cent personnes sont venues.", "AccordVingtEtCent_Pluriel", "cent", "cents"},
      // Well written.
      {"Il a deux cents ans.", "", "", nullptr},
      {"Il a payé deux cent trois euros.", "", "", nullptr},
      {"Trois cent mille personnes.", "", "", nullptr},
      {"Lisez la page deux cent.", "", "", nullptr},
      {"Cent personnes sont venues.", "", "", nullptr},
      {"Il a vingt ans.", "", "", nullptr},
      {"Il a quatre-vingts ans.", "", "", nullptr},
      {"Il a gagné quatre-vingt mille euros.", "", "", nullptr},
      {"Lisez la page quatre-vingt.", "", "", nullptr},
      {"Elle a quatre-vingt-deux ans.", "", "", nullptr},
  }, {"AccordVingtEtCent"});
}

// «un» at the end of a compound number takes the gender of the noun it counts.
TEST(MotsDuNoeudHote, UnSelonLeNom) {
  const auto trouvees = DetectionsHoteParParagraphe(
      {"Il y a trente et un femmes.", "Il y a trente et une femmes.", "Vingt et un hommes sont venus."},
      {"AccordUn_"});
  ASSERT_EQ(trouvees.size(), 3u);
  ASSERT_EQ(trouvees[0].size(), 1u) << DecritDetections(trouvees[0]);
  EXPECT_EQ(trouvees[0][0].nom, "AccordUn_GenreSemDuReferent");
  EXPECT_EQ(trouvees[0][0].texte, "un");
  EXPECT_TRUE(trouvees[1].empty()) << DecritDetections(trouvees[1]);
  EXPECT_TRUE(trouvees[2].empty()) << DecritDetections(trouvees[2]);
}

// «&» outside a firm's name: «et» is preferable.
TEST(MotsDuNoeudHote, Esperluette) {
  const auto trouvees = DetectionsHoteParParagraphe(
      {"Il mange du pain & du beurre.", "Elle aime les chats & les chiens.", "Dupont & Fils vendent des meubles."},
      {"AlerteEsperluette"});
  ASSERT_EQ(trouvees.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(trouvees[i].size(), 1u) << DecritDetections(trouvees[i]);
    EXPECT_EQ(trouvees[i][0].nom, "AlerteEsperluetteFormeLongue");
    EXPECT_EQ(trouvees[i][0].texte, "&");
  }
  EXPECT_TRUE(trouvees[2].empty()) << DecritDetections(trouvees[2]);
}

// «donne-moi pas»: the pronoun goes before the verb in a negative imperative.
TEST(MotsDuNoeudHote, NegationImperatif) {
  const auto trouvees = DetectionsHoteParParagraphe(
      {"Donne-moi pas ton livre.", "Ne regarde-le pas.", "Ne le regarde pas.", "Donne-moi ton livre."},
      {"AlerteNegImper"});
  ASSERT_EQ(trouvees.size(), 4u);
  const char* verbes[] = {"Donne", "regarde"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(trouvees[i].size(), 1u) << DecritDetections(trouvees[i]);
    EXPECT_EQ(trouvees[i][0].nom, "AlerteNegImperMalFaite");
    EXPECT_EQ(trouvees[i][0].texte, verbes[i]);
  }
  EXPECT_NE(trouvees[0][0].message.find("s’écrire «me»"), std::string::npos) << trouvees[0][0].message;
  EXPECT_TRUE(trouvees[2].empty()) << DecritDetections(trouvees[2]);
  EXPECT_TRUE(trouvees[3].empty()) << DecritDetections(trouvees[3]);
}

// «tel que prévu» is criticised for «comme prévu»; «tels que» before a noun is not.
TEST(MotsDuNoeudHote, TelQueComme) {
  const auto trouvees = DetectionsHoteParParagraphe(
      {"Le travail a été fait tel que prévu.", "Des fruits tels que les pommes sont bons."}, {"Substitue_TelQue"});
  ASSERT_EQ(trouvees.size(), 2u);
  ASSERT_EQ(trouvees[0].size(), 1u) << DecritDetections(trouvees[0]);
  EXPECT_EQ(trouvees[0][0].texte, "tel que");
  EXPECT_EQ(trouvees[0][0].suggestion, "comme");
  EXPECT_NE(trouvees[0][0].message.find("«prévu»"), std::string::npos) << trouvees[0][0].message;
  EXPECT_TRUE(trouvees[1].empty()) << DecritDetections(trouvees[1]);
}

// «comme convenu»: the participle stands for «comme il a été convenu» and stays invariable.
TEST(MotsDuNoeudHote, ParticipeApresComme) {
  VerifieDetectionsUniques(
      {
          {"Comme convenue, je vous envoie le dossier.", "AccordTelQue_Invariable", "convenue", "convenu"},
          {"Comme prévues, les réunions auront lieu lundi.", "AccordTelQue_Invariable", "prévues", "prévu"},
          {"Comme annoncée, la salle est fermée.", "AccordTelQue_Invariable", "annoncée", "annoncé"},
          // «promise» is also a noun, which «comme» used to take.
          {"Comme promise, je vous envoie le dossier.", "AccordTelQue_Invariable", "promise", "promis"},
          {"Comme promis, voici les photos.", "", "", nullptr},
          {"Comme convenu, je vous envoie le dossier.", "", "", nullptr},
          {"Elle est venue comme prévu.", "", "", nullptr},
          // After the «que» of a comparison, where the tree reads the noun «prévu».
          {"Les résultats sont meilleurs que prévus.", "AccordTelQuePP_Invariable", "prévus", "prévu"},
          {"Les travaux ont duré plus longtemps que prévus.", "AccordTelQuePP_Invariable", "prévus", "prévu"},
          {"Les résultats sont meilleurs que prévu.", "", "", nullptr},
      },
      {"AccordTelQue"});
}

}  // namespace
