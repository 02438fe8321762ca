// The co-occurrence veto table: its slots and the relative-pronoun tests.
#include <gtest/gtest.h>

#include <set>

#include "analyse/arbres_test.h"
#include "analyse/veto_cooc.h"

namespace {

TEST(VetoCooc, TableEtCases) {
  // Each extracted row lands in its own slot; a code outside the lists in 294.
  std::set<std::uint16_t> cases;
  for (const LigneVetoCooc& l : kLignesVetoCooc) {
    EXPECT_EQ(DonneIndiceVetoCategorie(l.categorie), l.indice) << l.categorie;
    cases.insert(l.indice);
  }
  EXPECT_EQ(cases.size(), kLignesVetoCooc.size());
  EXPECT_EQ(DonneIndiceVetoCategorie(631), 0);
  EXPECT_EQ(DonneIndiceVetoCategorie(1), 22);
  EXPECT_EQ(DonneIndiceVetoCategorie(756), 154);
  EXPECT_EQ(DonneIndiceVetoCategorie(209), 155);
  EXPECT_EQ(DonneIndiceVetoCategorie(752), 293);
  EXPECT_EQ(DonneIndiceVetoCategorie(754), 21);
  for (std::uint16_t c : {0, 762, 1023}) EXPECT_EQ(DonneIndiceVetoCategorie(c), 294) << c;
  InitialiseTableVetoCooc();
  InitialiseTableVetoCooc();  // a second fill stores the same values
  EXPECT_EQ(DonneTestVetoCooc(128, false), &VetoCoocPronomRelatifQui);
  EXPECT_EQ(DonneTestVetoCooc(128, true), &VetoCoocRefuseToujours);
  EXPECT_EQ(DonneTestVetoCooc(151, true), &VetoCoocVerbeApres);
  EXPECT_EQ(DonneTestVetoCooc(0, false), nullptr);
  EXPECT_EQ(DonneTestVetoCooc(45, true), &VetoCoocNom45Apres);
  // The trace names the test of the slot and side, or nothing.
  EXPECT_STREQ(DonneNomTestVetoCooc(151, true), "VetoCoocVerbeApres");
  EXPECT_STREQ(DonneNomTestVetoCooc(128, false), "VetoCoocPronomRelatifQui");
  EXPECT_STREQ(DonneNomTestVetoCooc(0, false), "");
  EXPECT_STREQ(DonneNomTestVetoCooc(2000, true), "");
}

class VetoRelatif : public ::testing::Test, protected essai::ArbresDeRegles {};

// «qui» is only ever a subject and makes the clause a relative (454, or 476
// over «être» alone), one without antecedent (493) when it opens the
// sentence; «que» gives one category per kind it fills.
TEST_F(VetoRelatif, CategoriesDesRelatives) {
  SArbre* qui = Noeud("qui", 128, 1);
  SArbre* dort = Noeud("dort", 151, 2, 2);
  c_.categorieResultat = 0;
  EXPECT_TRUE(VetoCoocPronomRelatifQui(&c_, dort, qui, 0));
  EXPECT_EQ(c_.categorieResultat, 454);
  EXPECT_FALSE(VetoCoocPronomRelatifQui(&c_, dort, qui, 1));

  SArbre* est = Noeud("est", 151, 2, 2, {}, 1671);
  EXPECT_TRUE(VetoCoocPronomRelatifQui(&c_, est, qui, 0));
  EXPECT_EQ(c_.categorieResultat, 476);

  SArbre* quiEnTete = Noeud("qui", 128, 0);
  EXPECT_TRUE(VetoCoocPronomRelatifQui(&c_, dort, quiEnTete, 0));
  EXPECT_EQ(c_.categorieResultat, 493);

  SArbre* que = Noeud("que", 126, 0);
  SArbre* lis = Noeud("lis", 151, 2, 2);
  struct Cas {
    std::uint16_t genre;
    bool admis;
    std::uint16_t categorie;
  };
  for (const Cas& k : {Cas{1, true, 488}, Cas{2, true, 488}, Cas{9, true, 491}, Cas{0, false, 0}, Cas{5, false, 0}}) {
    c_.categorieResultat = 0;
    EXPECT_EQ(VetoCoocPronomRelatifQue(&c_, lis, que, k.genre), k.admis) << k.genre;
    EXPECT_EQ(c_.categorieResultat, k.categorie) << k.genre;
  }
}

}  // namespace
