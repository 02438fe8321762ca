/*
 * Checks how categories map to groups: which categories a group holds, which codes name a group
 * and what number a code gets. The fixture builds the masks once, before the suite's first test,
 * and the tests then only query them. Spot checks come first; the last test sweeps the whole
 * definition table, so a definition that gains or loses a category shows up there even when no
 * spot check covers it.
 */
#include "constantes/groupes_categories.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class GroupesCategories : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ConstruisMasquesGroupesCategories(); }
};

TEST_F(GroupesCategories, Appartenance) {
  struct Cas {
    std::uint16_t categorie, groupe;
    bool attendu;
  } cas[] = {
      {51, 575, true},  {575, 575, false}, {152, 577, true}, {152, 585, true},  {35, 577, true},
      {51, 151, false}, {151, 151, false}, {51, 763, false}, {800, 575, false}, {241, 575, true},
      {436, 596, true}, {436, 611, true},  {208, 645, true}, {208, 642, true},  {242, 642, true},
      {0, 575, false},  {744, 632, true},  {87, 632, true},  {240, 575, true},  {1023, 648, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EstCategorieDansGroupe(c.categorie, c.groupe), c.attendu) << c.categorie << " in " << c.groupe;
}

TEST_F(GroupesCategories, GroupesVides) {
  for (std::uint16_t g : {583, 620, 639, 654, 753, 754})
    for (std::uint16_t c = 0; c < kNbCategories; ++c) EXPECT_FALSE(EstCategorieDansGroupe(c, g)) << g << " " << c;
}

TEST_F(GroupesCategories, NumerosEtCodes) {
  // Numbers start at 1 and follow code order across gaps: 654 is 80 (654 - 574), yet 703 is
  // already 81.
  EXPECT_EQ(DonneNoGroupeCategorie(151), 0);
  EXPECT_EQ(DonneNoGroupeCategorie(575), 1);
  EXPECT_EQ(DonneNoGroupeCategorie(654), 80);
  EXPECT_EQ(DonneNoGroupeCategorie(703), 81);
  EXPECT_EQ(DonneNoGroupeCategorie(761), 94);
  EXPECT_EQ(DonneNoGroupeCategorie(763), -1);
  EXPECT_TRUE(EstCodeGroupe(574));
  EXPECT_FALSE(EstCodeGroupe(573));
  EXPECT_FALSE(EstCodeGroupe(655));
  int codes = 0;
  for (std::uint16_t c = 0; c < 1024; ++c) codes += EstCodeGroupe(c);
  // One more than the 94 sizes listed in the next test: 574 passes as a code, although 575 is
  // number 1.
  EXPECT_EQ(codes, 95);
  EXPECT_EQ(DonneDrapeauxClasseCategorie(528) & 1, 1);
  EXPECT_EQ(DonneDrapeauxClasseCategorie(572) & 1, 0);
  EXPECT_EQ(DonneDrapeauxClasseCategorie(750) & 1, 1);
}

TEST_F(GroupesCategories, EffectifsDesQuatreVingtQuatorzeGroupes) {
  // Members of each group after expansion, in group-number order.
  const int effectifs[kNbGroupes] = {
      4, 3, 11, 3, 5,  5, 4, 2, 0, 16,  6, 3, 8, 4, 3,  10, 2, 6,  4, 3, 3, 15, 12, 3, 6,  70, 4, 7, 17, 4, 3, 2,
      6, 3, 10, 2, 17, 4, 8, 6, 5, 8,   2, 4, 3, 0, 17, 7,  2, 4,  7, 7, 2, 4,  4,  4, 4,  29, 5, 2, 5,  5, 3, 9,
      0, 4, 2,  6, 3,  2, 4, 2, 4, 147, 8, 2, 4, 6, 19, 0,  6, 11, 3, 3, 6, 5,  37, 5, 15, 2,  2, 0, 0,  8};
  int total = 0;
  std::set<int> membres;
  for (int g = 0; g < kNbGroupes; ++g) {
    // Sizes are matched by index, one below the group number: index 8 is group 9, code 583, which
    // is empty.
    std::uint16_t code = groupes_categories_detail::kDefinitionsGroupes[g].code;
    int n = 0;
    for (std::uint16_t c = 0; c < kNbCategories; ++c)
      if (EstCategorieDansGroupe(c, code)) {
        ++n;
        membres.insert(c);
      }
    EXPECT_EQ(n, effectifs[g]) << "group " << g + 1 << " (code " << code << ")";
    total += n;
  }
  // Groups overlap (152 is in both 577 and 585), so 762 memberships come from only 275 distinct
  // categories.
  EXPECT_EQ(total, 762);
  EXPECT_EQ(membres.size(), 275u);
  EXPECT_LE(*membres.rbegin(), 755);
}

}  // namespace
