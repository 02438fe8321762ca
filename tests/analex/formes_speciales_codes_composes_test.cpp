// Composite attribute codes and the associated-category lists.
#include <gtest/gtest.h>

#include <vector>

#include "constantes/codes_composes.h"

namespace {

// Checks the numbering that packs a relation and a semantic class into one code, then the category
// lists that end with 0. The codes form three blocks of 561, one for each relation from 581 to
// 583, and the rank of the class gives the place in its block. Both directions share that class
// table, so its order and size fix each code.
TEST(CodesComposes, CalculeEtDecompose) {
  struct Cas {
    std::uint16_t relation, classe, code;
  };
  // The code is 12000 + 561 × (relation − 581) + rank: 582 with 1607, at rank 152, gives 12000 +
  // 561 + 152 = 12713. An unlisted class such as 1501 counts as rank 0. Relations 580 and 584 both
  // land one block lower, so 584 with 1454 gives 12000 − 561 = 11439.
  const Cas cas[] = {{581, 1645, 12190}, {582, 1607, 12713}, {581, 1454, 12000}, {583, 4377, 13682},
                     {581, 1501, 12000}, {581, 590, 12000},  {580, 1645, 11629}, {584, 1454, 11439},
                     {581, 4406, 12000}, {581, 65535, 12000}};
  for (const Cas& c : cas) EXPECT_EQ(CalculeCodeCompose(c.relation, c.classe), c.code) << c.relation << "/" << c.classe;
  struct Inverse {
    std::uint16_t code, relation, classe;
  };
  // Only 12000 to 13682 decode, and a refusal sets both outputs to 0. Code 11629, which relation
  // 580 produced above, therefore does not come back.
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
  // A rank outside 0 to 560 gives 0, which is why no real class may be 0.
  EXPECT_EQ(DonneClasseSemantique(561), 0);
  EXPECT_EQ(DonneClasseSemantique(-1), 0);
}

TEST(CodesComposes, ListesDeCodes) {
  const std::uint16_t liste[] = {45, 67, 0};
  EXPECT_FALSE(EstDansListeCodes(0, nullptr));
  EXPECT_FALSE(EstDansListeCodes(45, nullptr));
  // Code 0 matches the terminator of a list, whereas a null list contains nothing, not even 0.
  EXPECT_TRUE(EstDansListeCodes(0, liste));
  EXPECT_TRUE(EstDansListeCodes(67, liste));
  EXPECT_FALSE(EstDansListeCodes(68, liste));

  EXPECT_EQ(DonneListeCategoriesAssociees(45), DonneListeCategoriesAssociees(68));
  EXPECT_TRUE(EstDansListeCodes(67, DonneListeCategoriesAssociees(45)));
  EXPECT_TRUE(EstDansListeCodes(205, DonneListeCategoriesAssociees(51)));
  EXPECT_TRUE(EstDansListeCodes(51, DonneListeCategoriesAssociees(151)));
  // Being a member gives no list: 52 and 205 stand in the list of 51 but have none themselves.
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

TEST(CodesComposes, LesSeptListesAssociees) {
  // Copies up to the 0, which is left out. Null also gives an empty vector, so absent lists are
  // compared with nullptr directly.
  auto contenu = [](const std::uint16_t* liste) {
    std::vector<std::uint16_t> v;
    for (; liste && *liste; ++liste) v.push_back(*liste);
    return v;
  };
  using V = std::vector<std::uint16_t>;
  const V noms = {45, 67, 68}, adjectifs = {51, 52, 66, 151, 205}, verbes = {151, 51},
          adverbes = {35, 41, 19, 36, 20, 21, 31, 42, 34, 37, 32, 30},
          conjonctions = {174, 154, 156, 157, 155, 152, 164, 165, 166, 167,
                          168, 170, 171, 172, 173, 175, 17,  16,  10,  153},
          prepositions = {4, 43, 7, 8, 5, 6, 12, 14, 11, 13, 15};
  EXPECT_EQ(contenu(DonneListeCategoriesAssociees(45)), noms);
  EXPECT_EQ(contenu(DonneListeCategoriesAssociees(68)), noms);
  EXPECT_EQ(contenu(DonneListeCategoriesAssociees(51)), adjectifs);
  EXPECT_EQ(contenu(DonneListeCategoriesAssociees(151)), verbes);
  // Every member of a group list gets that list.
  for (const V* groupe : {&adverbes, &conjonctions, &prepositions})
    for (std::uint16_t c : *groupe) EXPECT_EQ(contenu(DonneListeCategoriesAssociees(c)), *groupe) << c;
  for (std::uint16_t autre : {52, 66, 67, 205, 999}) EXPECT_EQ(DonneListeCategoriesAssociees(autre), nullptr) << autre;
}

}  // namespace
