// A dictionary trait's byte value read as a percentage of the weight.
#include <gtest/gtest.h>

#include "analyse/controles_complements.h"

TEST(ValeurDeTrait, FacteurDuPourcentage) {
  const struct {
    unsigned valeur;
    unsigned facteur;
  } cas[] = {{96, 96}, {100, 99}, {64, 64}, {115, 113}, {128, 128}, {255, 254}, {0, 0}};
  for (const auto& c : cas) EXPECT_EQ(FacteurDeValeurDeTrait(c.valeur), c.facteur) << c.valeur;
}
