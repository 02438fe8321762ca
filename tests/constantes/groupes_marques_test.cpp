// The usage-mark groups.
#include <gtest/gtest.h>

#include "constantes/groupes_marques.h"

namespace {

using Groupe = bool (*)(std::uint16_t);
// Recomptes pairs this array with its expected counts by index, so a predicate inserted here needs
// its count at the same place there.
constexpr Groupe kGroupes[] = {
    EstMarqueChronologique, EstMarqueDomaine,     EstMarqueDeSens,     EstMarqueGrossiere,
    EstMarqueCritiquee,     EstMarqueRegistre,    EstMarquePejorative, EstMarqueGlissementDeSens,
    EstMarqueRegionale,     EstMarqueModulatrice, EstMarqueUsage,      EstMarqueDepreciative};

TEST(GroupesMarques, MembresEtMarquesSansGroupe) {
  for (std::uint16_t m : {6, 8, 14}) EXPECT_FALSE(EstMarqueDomaine(m)) << m;
  for (std::uint16_t m : {0, 131, 196, 258, 259}) EXPECT_TRUE(EstMarqueDomaine(m)) << m;
  // «ou» and «aussi» modulate and belong to no other group.
  for (std::uint16_t m : {194, 238}) {
    int groupes = 0;
    // Each bool adds 0 or 1, so a total of 1, with EstMarqueModulatrice true, rules out the other
    // eleven groups.
    for (Groupe g : kGroupes) groupes += g(m);
    EXPECT_TRUE(EstMarqueModulatrice(m));
    EXPECT_EQ(groupes, 1) << m;
  }
  for (std::uint16_t m : {146, 161, 172, 173, 256}) EXPECT_FALSE(EstMarqueUsage(m)) << m;
  for (std::uint16_t m : {188, 189, 190, 191, 270}) EXPECT_TRUE(EstMarqueUsage(m)) << m;
  EXPECT_TRUE(EstMarqueGrossiere(269) && EstMarqueCritiquee(269));
  for (std::uint16_t m : {193, 260, 264, 268, 272})
    for (Groupe g : kGroupes) EXPECT_FALSE(g(m)) << m;
}

// How many of the 272 marks each group holds.
TEST(GroupesMarques, Recomptes) {
  // These are memberships, not distinct marks: 269 counts under both EstMarqueGrossiere and
  // EstMarqueCritiquee, at indexes 3 and 4.
  const int attendus[] = {6, 84, 11, 4, 2, 9, 4, 4, 16, 8, 49, 5};
  for (std::size_t g = 0; g < std::size(kGroupes); ++g) {
    int n = 0;
    for (std::uint16_t m = 0; m < 272; ++m) n += kGroupes[g](m);
    EXPECT_EQ(n, attendus[g]) << g;
  }
}

}  // namespace
