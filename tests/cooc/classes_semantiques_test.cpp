// The semantic class hierarchy, the families of attribute codes and the
// compatibility of a descriptor with a required class.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "constantes/codes_attributs.h"
#include "cooc/classes_semantiques.h"
#include "dico/formes/info_forme_dico_francais.h"

namespace {

int Membres(const EnsembleClasse& e) {
  int n = 0;
  for (std::uint64_t w : e) n += __builtin_popcountll(w);
  return n;
}

TEST(ClassesSemantiques, RangsEtEnsembles) {
  EXPECT_EQ(RangClasse(1454), 0);
  EXPECT_EQ(RangClasse(590), 0);
  EXPECT_EQ(RangClasse(1502), 47);
  EXPECT_EQ(RangClasse(4377), 560);
  EXPECT_EQ(DonneEnsembleClasse(590), DonneEnsembleClasse(1454));
  EXPECT_EQ(Membres(DonneEnsembleClasse(1454)), 1);
  EXPECT_EQ(Membres(DonneEnsembleClasse(4406)), 0);

  for (std::uint16_t c : {1454, 1511, 1517, 1607, 1645, 1874, 1896, 1917, 1926, 1930})
    EXPECT_TRUE(EstClasseDe(1645, c)) << c;
  EXPECT_EQ(Membres(DonneEnsembleClasse(1645)), 10);
  EXPECT_FALSE(EstClasseDe(1645, 1886));
  EXPECT_EQ(Membres(DonneEnsembleClasse(1508)), 16);
  EXPECT_EQ(Membres(DonneEnsembleClasse(2008)), 0);
  EXPECT_FALSE(EstClasseDe(2008, 2008));
  EXPECT_EQ(Membres(DonneEnsembleClasse(1461)), 1);
  EXPECT_FALSE(EstClasseDe(1461, 1511));
  // Three parents, all inherited.
  for (std::uint16_t p : {1695, 1942, 1951}) EXPECT_TRUE(EstClasseDe(1485, p)) << p;
  EXPECT_THROW(EnsembleContient(EnsembleClasse{}, 576), std::out_of_range);

  EXPECT_TRUE(EstClasseAvecDrapeau3(1928) && EstClasseAvecDrapeau4(1928));
  EXPECT_TRUE(!EstClasseAvecDrapeau3(1645) && EstClasseAvecDrapeau4(1645));
  EXPECT_FALSE(EstClasseAvecDrapeau3(3799));  // flagged, but no class
  EXPECT_FALSE(EstClasseAvecDrapeau3(1886) || EstClasseAvecDrapeau4(1886));
}

TEST(ClassesSemantiques, FamillesDeCodes) {
  EXPECT_EQ(DrapeauxCodeAttribut(10), kCodeValeurFamilleA);
  EXPECT_EQ(DrapeauxCodeAttribut(2281), 0);
  EXPECT_EQ(DrapeauxCodeAttribut(2389), kCodeAlertePremiereSorte);
  EXPECT_EQ(DrapeauxCodeAttribut(3633), kCodeAlertePremiereSorte);
  EXPECT_EQ(DrapeauxCodeAttribut(3300), kCodeQualite);
  EXPECT_EQ(DrapeauxCodeAttribut(3225), 0);
  EXPECT_EQ(DrapeauxCodeAttribut(274), kCodePoidsPlein);
  EXPECT_EQ(DrapeauxCodeAttribut(4115), kCodeValeurFamilleB);
  EXPECT_EQ(DrapeauxCodeAttribut(4379), kCodeVarianteGraphique);
  EXPECT_EQ(DrapeauxCodeAttribut(65535), 0);
}

TEST(ClassesSemantiques, CompatibiliteDUnDescripteur) {
  using rdico::EstCompatibleSemantiquement;
  // A human being is a "thing" in the hierarchy, but never for the test.
  EXPECT_TRUE(EstClasseDe(1645, 1511));
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1645, 0, 1511));
  EXPECT_TRUE(EstCompatibleSemantiquement(0, 1645, 0, 1607));
  EXPECT_TRUE(EstCompatibleSemantiquement(0, 1886, 0, 1511));
  // Part of: only classes whose parts count.
  EXPECT_FALSE(EstCompatibleSemantiquement(582, 1645, 0, 1645));  // flag 3 of 1645 is 0
  EXPECT_TRUE(EstCompatibleSemantiquement(582, 1928, 0, 1928));
  // Group of: 1645 counts for its groups; "thing" keeps the human exception.
  EXPECT_TRUE(EstCompatibleSemantiquement(581, 1645, 0, 1645));
  EXPECT_FALSE(EstCompatibleSemantiquement(581, 1645, 0, 1511));
  // Required part of a living being: the required class k holds an evolved
  // animal (b must not be a plant part) or else a plant (b must not be 1941).
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1942, 582, 1607));
  EXPECT_TRUE(EstCompatibleSemantiquement(0, 1941, 582, 1607));
  EXPECT_TRUE(EstCompatibleSemantiquement(0, 1941, 582, 1896));  // holds 1607 as well
  EXPECT_TRUE(EstCompatibleSemantiquement(0, 1942, 582, 1886));
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1941, 582, 1886));
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1941, 582, 1645));  // below 1607, holds neither
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1645, 582, 1607));  // not a part
  EXPECT_TRUE(EstCompatibleSemantiquement(582, 1941, 582, 1607));
  EXPECT_TRUE(EstCompatibleSemantiquement(582, 1928, 582, 1928));  // as a plain part class
  // Required group of humans: k holds the human being.
  EXPECT_TRUE(EstCompatibleSemantiquement(0, 1903, 581, 1645));
  EXPECT_TRUE(EstCompatibleSemantiquement(0, 1903, 581, 1607));
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1903, 581, 1886));
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1645, 581, 1645));
  EXPECT_TRUE(EstCompatibleSemantiquement(581, 1903, 581, 1645));
  for (std::uint16_t r : {0, 581, 582, 7}) EXPECT_FALSE(EstCompatibleSemantiquement(7, 1645, r, 1645)) << r;
  EXPECT_FALSE(EstCompatibleSemantiquement(0, 1645, 583, 1645));

  rdico::InfoFormeDicoFrancais f;
  rdico::DescripteurSemantique faible(1645);
  faible.Poids = 64;
  f.Descripteurs.push_back(faible);
  EXPECT_FALSE(f.ADescripteurCompatible(1607));
  f.InfoMot->Descripteurs.push_back(rdico::DescripteurSemantique(1645));
  EXPECT_TRUE(f.ADescripteurCompatible(1607));
  EXPECT_FALSE(f.ADescripteurCompatible(1886));
}

// The extracted lists: every link joins two classes (no zero row), and the two
// compatibility lists stay sorted for their binary search.
TEST(ClassesSemantiques, Recomptes) {
  using namespace classes_semantiques_detail;
  EXPECT_EQ(kNbLiens, 580u);
  EXPECT_EQ(kNbPartieCompatible, 179u);
  EXPECT_EQ(kNbEnsembleCompatible, 183u);
  for (std::size_t i = 0; i < kNbLiens; ++i) {
    EXPECT_NE(kLiens[i][0], 0) << i;
    EXPECT_NE(kLiens[i][1], 0) << i;
  }
  EXPECT_TRUE(std::is_sorted(kPartieCompatible, kPartieCompatible + kNbPartieCompatible));
  EXPECT_TRUE(std::is_sorted(kEnsembleCompatible, kEnsembleCompatible + kNbEnsembleCompatible));
}

}  // namespace
