// Composite attribute codes and the associated-category lists.
#include <gtest/gtest.h>

#include "constantes/codes_composes.h"

namespace {

TEST(CodesComposes, CalculeEtDecompose) {
  struct Cas {
    std::uint16_t relation, classe, code;
  };
  const Cas cas[] = {{581, 1645, 12190}, {582, 1607, 12713}, {581, 1454, 12000}, {583, 4377, 13682},
                     {581, 1501, 12000}, {581, 590, 12000},  {580, 1645, 11629}, {584, 1454, 11439},
                     {581, 4406, 12000}, {581, 65535, 12000}};
  for (const Cas& c : cas) EXPECT_EQ(CalculeCodeCompose(c.relation, c.classe), c.code) << c.relation << "/" << c.classe;
  struct Inverse {
    std::uint16_t code, relation, classe;
  };
  const Inverse inverses[] = {{12000, 581, 1454}, {13682, 583, 4377}, {12713, 582, 1607}, {11999, 0, 0},
                              {13683, 0, 0},      {11629, 0, 0},      {65535, 0, 0}};
  for (const Inverse& c : inverses) {
    std::uint16_t relation = 9, classe = 9;
    DecomposeCodeCompose(c.code, relation, classe);
    EXPECT_EQ(relation, c.relation) << c.code;
    EXPECT_EQ(classe, c.classe) << c.code;
  }
}

TEST(CodesComposes, AllerRetourDeChaquePaire) {
  int classes = 0;
  for (int rang = 0; rang < kNbClassesSemantiques; ++rang) {
    const std::uint16_t classe = DonneClasseSemantique(rang);
    ASSERT_NE(classe, 0);
    ++classes;
    for (std::uint16_t relation : {581, 582, 583}) {
      std::uint16_t r = 0, c = 0;
      DecomposeCodeCompose(CalculeCodeCompose(relation, classe), r, c);
      EXPECT_EQ(r, relation);
      EXPECT_EQ(c, classe);
    }
  }
  EXPECT_EQ(classes, 561);
  EXPECT_EQ(DonneClasseSemantique(0), 1454);
  EXPECT_EQ(DonneClasseSemantique(560), 4377);
  EXPECT_EQ(DonneClasseSemantique(561), 0);
  EXPECT_EQ(DonneClasseSemantique(-1), 0);
}

TEST(CodesComposes, ListesDeCodes) {
  const std::uint16_t liste[] = {45, 67, 0};
  EXPECT_FALSE(EstDansListeCodes(0, nullptr));
  EXPECT_FALSE(EstDansListeCodes(45, nullptr));
  EXPECT_TRUE(EstDansListeCodes(0, liste));
  EXPECT_TRUE(EstDansListeCodes(67, liste));
  EXPECT_FALSE(EstDansListeCodes(68, liste));

  EXPECT_EQ(DonneListeCategoriesAssociees(45), DonneListeCategoriesAssociees(68));
  EXPECT_TRUE(EstDansListeCodes(67, DonneListeCategoriesAssociees(45)));
  EXPECT_TRUE(EstDansListeCodes(205, DonneListeCategoriesAssociees(51)));
  EXPECT_TRUE(EstDansListeCodes(51, DonneListeCategoriesAssociees(151)));
  EXPECT_EQ(DonneListeCategoriesAssociees(52), nullptr);
  EXPECT_EQ(DonneListeCategoriesAssociees(205), nullptr);
  EXPECT_EQ(DonneListeCategoriesAssociees(999), nullptr);
  // The adverb list holds 0 as its end: category 0 gets it.
  const std::uint16_t* adverbes = DonneListeCategoriesAssociees(35);
  ASSERT_NE(adverbes, nullptr);
  EXPECT_EQ(DonneListeCategoriesAssociees(0), adverbes);
  EXPECT_EQ(DonneListeCategoriesAssociees(30), adverbes);
  EXPECT_TRUE(EstDansListeCodes(153, DonneListeCategoriesAssociees(170)));
  EXPECT_TRUE(EstDansListeCodes(15, DonneListeCategoriesAssociees(6)));
  EXPECT_FALSE(EstDansListeCodes(35, DonneListeCategoriesAssociees(6)));
}

}  // namespace
