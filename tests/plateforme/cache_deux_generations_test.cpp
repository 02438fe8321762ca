// The two-generation cache: an entry asked again survives any number of
// renewals, one not asked again goes after two, the bound holds, and a
// value filled in a reused node holds nothing of the entry dropped there.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kdt/cache_deux_generations.h"

namespace {

using Cache = kdt::CacheDeuxGenerations<std::string, std::vector<std::string>>;

// Keeps a new entry, by Trouve then Insere or by TrouveOuInsere.
void Garde(Cache& c, const std::string& cle, bool enUnAppel) {
  std::vector<std::string>* v = nullptr;
  if (enUnAppel) {
    const auto [valeur, nouvelle] = c.TrouveOuInsere(cle);
    ASSERT_TRUE(nouvelle) << cle;
    v = valeur;
  } else {
    ASSERT_EQ(c.Trouve(cle), nullptr) << cle;
    v = &c.Insere(cle);
  }
  EXPECT_TRUE(v->empty()) << cle;
  v->push_back(cle);
}

// Asks a kept entry again, by Trouve or by TrouveOuInsere.
const std::vector<std::string>* Redemande(Cache& c, const std::string& cle, bool enUnAppel) {
  if (!enUnAppel) return c.Trouve(cle);
  const auto [valeur, nouvelle] = c.TrouveOuInsere(cle);
  return nouvelle ? nullptr : valeur;
}

TEST(CacheDeuxGenerations, GardeLesEntreesRedemandeesEtRespecteLaBorne) {
  for (const bool enUnAppel : {false, true}) {
    SCOPED_TRACE(enUnAppel ? "TrouveOuInsere" : "Trouve puis Insere");
    constexpr std::size_t kMax = 8;
    Cache c(kMax);
    Garde(c, "de", enUnAppel);
    Garde(c, "oubliée", enUnAppel);
    for (int i = 0; i < 10 * static_cast<int>(kMax); ++i) {
      Garde(c, "m" + std::to_string(i), enUnAppel);
      if (i % 3 == 0) {
        ASSERT_NE(Redemande(c, "de", enUnAppel), nullptr) << i;
      }
      EXPECT_LE(c.Taille(), 2 * kMax);
    }
    const std::vector<std::string>* de = Redemande(c, "de", enUnAppel);
    ASSERT_NE(de, nullptr);
    EXPECT_EQ(*de, std::vector<std::string>{"de"});
    EXPECT_EQ(c.Trouve("oubliée"), nullptr);
  }
}

TEST(CacheDeuxGenerations, VideEtRemplitUneCleGardee) {
  constexpr std::size_t kMax = 8;
  Cache c(kMax);
  for (int i = 0; i < 10 * static_cast<int>(kMax); ++i) Garde(c, "m" + std::to_string(i), false);
  // The last entries sit in reused nodes: their own values only.
  const std::string dernier = "m" + std::to_string(10 * kMax - 1);
  ASSERT_NE(c.Trouve(dernier), nullptr);
  EXPECT_EQ(*c.Trouve(dernier), std::vector<std::string>{dernier});
  // Filling a kept key again starts from an empty value.
  EXPECT_TRUE(c.Insere(dernier).empty());
  c.Vide();
  EXPECT_EQ(c.Taille(), 0u);
  EXPECT_EQ(c.Trouve(dernier), nullptr);
}

// A value that counts the values made: one per node the cache ever makes.
struct Compte {
  inline static int faits = 0;
  Compte() { ++faits; }
  void clear() {}
};

// Once a generation was renewed, the cache holds two generations' worth of
// nodes and makes none again, however many new keys come.
TEST(CacheDeuxGenerations, NeFaitPlusDeNoeudApresLaPremiereReleve) {
  constexpr std::size_t kMax = 8;
  kdt::CacheDeuxGenerations<std::string, Compte> c(kMax);
  Compte::faits = 0;
  for (std::size_t i = 0; i <= kMax; ++i) c.Insere("a" + std::to_string(i));
  EXPECT_EQ(Compte::faits, static_cast<int>(2 * kMax));
  for (int i = 0; i < 20 * static_cast<int>(kMax); ++i) {
    const std::string cle = "b" + std::to_string(i);
    if (!c.Trouve(cle)) c.Insere(cle);
    if (i % 3 == 0) c.TrouveOuInsere("b" + std::to_string(i / 2));
  }
  EXPECT_EQ(Compte::faits, static_cast<int>(2 * kMax));
  EXPECT_LE(c.Taille(), 2 * kMax);
}

// Looked up through a view: an entry of either generation is found, and one
// found in the previous generation comes back into the current one.
TEST(CacheDeuxGenerations, TrouveParUneVueDeLaCle) {
  struct Hache {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  constexpr std::size_t kMax = 4;
  kdt::CacheDeuxGenerations<std::string, std::vector<std::string>, Hache, std::equal_to<>> c(kMax);
  c.Insere("de").push_back("de");
  for (int tour = 0; tour < 6; ++tour) {
    // kMax new keys: "de" goes to the previous generation at the latest.
    for (std::size_t i = 0; i < kMax; ++i) c.Insere("m" + std::to_string(tour) + "-" + std::to_string(i));
    const std::string texte = "de la";
    const std::vector<std::string>* de = c.Trouve(std::string_view(texte).substr(0, 2));
    ASSERT_NE(de, nullptr) << tour;
    EXPECT_EQ(*de, std::vector<std::string>{"de"});
    EXPECT_EQ(c.Trouve(std::string_view(texte).substr(0, 1)), nullptr);
  }
  EXPECT_EQ(c.Trouve(std::string_view("m0-0")), nullptr);
}

}  // namespace
