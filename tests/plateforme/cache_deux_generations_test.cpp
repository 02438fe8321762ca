// The two-generation cache: an entry asked again survives any number of
// renewals, one not asked again goes after two, the bound holds, and a
// value filled in a reused node holds nothing of the entry dropped there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kdt/cache_deux_generations.h"

namespace {

using Cache = kdt::CacheDeuxGenerations<std::string, std::vector<std::string>>;

void Garde(Cache& c, const std::string& cle) {
  ASSERT_EQ(c.Trouve(cle), nullptr) << cle;
  std::vector<std::string>& v = c.Insere(cle);
  EXPECT_TRUE(v.empty()) << cle;
  v.push_back(cle);
}

TEST(CacheDeuxGenerations, GardeLesEntreesRedemandeesEtRespecteLaBorne) {
  constexpr std::size_t kMax = 8;
  Cache c(kMax);
  Garde(c, "de");
  Garde(c, "oubliée");
  for (int i = 0; i < 10 * static_cast<int>(kMax); ++i) {
    Garde(c, "m" + std::to_string(i));
    if (i % 3 == 0) {
      ASSERT_NE(c.Trouve("de"), nullptr) << i;
    }
    EXPECT_LE(c.Taille(), 2 * kMax);
  }
  const std::vector<std::string>* de = c.Trouve("de");
  ASSERT_NE(de, nullptr);
  EXPECT_EQ(*de, std::vector<std::string>{"de"});
  EXPECT_EQ(c.Trouve("oubliée"), nullptr);
  // The last entries sit in reused nodes: their own values only.
  const std::string dernier = "m" + std::to_string(10 * kMax - 1);
  ASSERT_NE(c.Trouve(dernier), nullptr);
  EXPECT_EQ(*c.Trouve(dernier), std::vector<std::string>{dernier});
  // Filling a kept key again starts from an empty value.
  EXPECT_TRUE(c.Insere("de").empty());
  c.Vide();
  EXPECT_EQ(c.Taille(), 0u);
  EXPECT_EQ(c.Trouve(dernier), nullptr);
}

}  // namespace
