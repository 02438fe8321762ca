// The permissive-analysis flag: clear at load, set only by a set-up of kind 4.
// (It stays set for the rest of this process: no other test here reads it.)
#include <gtest/gtest.h>

#include "reglages/analyse_permissive.h"

TEST(AnalysePermissive, SeuleLaMiseEnPlaceDeSorte4LaLeve) {
  EXPECT_FALSE(AnalysePermissive());
  for (int sorte : {0, 1, 3, 5}) MetsAnalysePermissiveSelonSorte(sorte);
  EXPECT_FALSE(AnalysePermissive());
  MetsAnalysePermissiveSelonSorte(4);
  EXPECT_TRUE(AnalysePermissive());
  MetsAnalysePermissiveSelonSorte(1);
  EXPECT_TRUE(AnalysePermissive());
}
