// The in-place stable sort gives std::stable_sort's order, equal keys in
// their first order, on short and long ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "kdt/tri_stable.h"

namespace {

TEST(TrieStable, MemeOrdreQueLeTriStableStandard) {
  std::mt19937 alea(7);
  for (int n : {0, 1, 2, 3, 5, 17, 31, 32, 33, 64, 100, 257}) {
    for (int essai = 0; essai < 20; ++essai) {
      // (key, original place): few keys, so many equal ones.
      std::vector<std::pair<int, int>> v;
      for (int i = 0; i < n; ++i) v.emplace_back(static_cast<int>(alea() % 4), i);
      auto attendu = v;
      const auto cle = [](const auto& a, const auto& b) { return a.first < b.first; };
      std::stable_sort(attendu.begin(), attendu.end(), cle);
      kdt::TrieStable(v.begin(), v.end(), cle);
      ASSERT_EQ(v, attendu) << "n = " << n;
    }
  }
}

}  // namespace
