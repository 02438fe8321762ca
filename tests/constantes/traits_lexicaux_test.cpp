/*
 * Checks the 128-bit trait sets, held as two 64-bit words: haut for bits 64 and up, bas for the
 * rest. The tests go from the named masks to the set operations, then to masks built from a
 * position and to left shifts. Much of the risk lies at the edge between the words, so bits 63 and
 * 64 recur throughout.
 */
#include "constantes/traits_lexicaux.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TraitsLexicaux, MasquesConstruits) {
  EXPECT_EQ(kMasqueTrait0.bas, 1u);
  EXPECT_EQ(kMasqueTrait0.haut, 0u);
  EXPECT_EQ(kMasqueTrait63.bas, std::uint64_t{1} << 63);
  EXPECT_EQ(kMasqueTrait64.haut, 1u);
  EXPECT_EQ(kMasqueTrait64.bas, 0u);
  EXPECT_EQ(kMasqueTrait86.haut, std::uint64_t{1} << 22);
  int n = 0;
#define COMPTE(i) \
  ++n;            \
  EXPECT_TRUE(kMasqueTrait##i.Bit(i));
  // The list macro calls COMPTE once per named mask; pasting the index into the name ties each
  // constant to its own bit.
  VERBULE_MASQUES_TRAITS(COMPTE)
#undef COMPTE
  EXPECT_EQ(n, kNbMasquesTraits);
}

TEST(TraitsLexicaux, ContenirIntersecterMettre) {
  TraitsLexicaux t = kMasqueTrait33 | kMasqueTrait40;
  // Intersecte needs one shared bit, and 33 is enough; Contient needs the argument's full set of
  // bits.
  EXPECT_TRUE(t.Intersecte(kMasqueTraits33a36));
  EXPECT_FALSE(t.Contient(kMasqueTraits33a36));
  EXPECT_TRUE(t.Contient(kMasqueTrait40));
  TraitsLexicaux u = kMasqueTrait1 | kMasqueTrait70 | kMasqueTrait33;
  u.Mets(kMasqueTraits33a36, false);
  EXPECT_EQ(u, kMasqueTrait1 | kMasqueTrait70);
  u.Mets(kMasqueTrait86, true);
  EXPECT_TRUE(u.Contient(kMasqueTrait86));
}

TEST(TraitsLexicaux, PositionsEtDecalage) {
  TraitsLexicaux t;
  // Bit 126 falls at 126 - 64 = 62 of haut. It is the last position accepted here, although
  // MasqueTrait goes on to 127.
  DonneTraitsUnePosition(t, 126);
  EXPECT_EQ(t.haut, std::uint64_t{1} << 62);
  EXPECT_THROW(DonneTraitsUnePosition(t, 127), std::out_of_range);
  try {
    DonneTraitsDeuxPositions(t, 127, 0);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid bitset position");
  }
  DonneTraitsDeuxPositions(t, 3, 100);
  // The earlier content of t is replaced, not added to. Braces list haut first, so bit 36 there is
  // trait 100.
  EXPECT_EQ(t, (kMasqueTrait3 | TraitsLexicaux{std::uint64_t{1} << 36, 0}));
  // Every position, both words' edges included, gives the mask of its trait.
  for (unsigned p = 0; p <= 126; ++p) {
    EXPECT_EQ(DonneTraitsUnePosition(t, p), MasqueTrait(p)) << p;
    EXPECT_EQ(DonneTraitsDeuxPositions(t, p, 126 - p), MasqueTrait(p) | MasqueTrait(126 - p)) << p;
  }
  TraitsLexicaux s = kMasqueTrait1, r;
  // The sum is written to both the source s and the result r.
  AjouteTraits(r, s, kMasqueTrait2);
  EXPECT_EQ(s, kMasqueTrait1 | kMasqueTrait2);
  EXPECT_EQ(r, s);
  TraitsLexicaux d;
  // Bit 0 moves to 127, while bit 1 would reach 128 and is dropped.
  DecaleMasqueAGauche(TraitsLexicaux{0, 3}, 127, d);
  EXPECT_EQ(d, (TraitsLexicaux{std::uint64_t{1} << 63, 0}));
  // Shifts across the words' boundary, and out of the set.
  const TraitsLexicaux source{std::uint64_t{1}, (std::uint64_t{1} << 63) | 1};
  const struct {
    unsigned n;
    TraitsLexicaux attendu;
  } cas[] = {{0, source},
             {1, {3, 2}},
             {63, {(std::uint64_t{1} << 63) | (std::uint64_t{1} << 62), std::uint64_t{1} << 63}},
             {64, {(std::uint64_t{1} << 63) | 1, 0}},
             {65, {2, 0}},
             {127, {std::uint64_t{1} << 63, 0}},
             {128, {}},
             {500, {}}};
  for (const auto& c : cas) {
    DecaleMasqueAGauche(source, c.n, d);
    EXPECT_EQ(d, c.attendu) << c.n;
  }
  for (unsigned n : {0u, 63u, 64u, 127u}) EXPECT_TRUE(MasqueTrait(n).Bit(n)) << n;
  EXPECT_TRUE(MasqueTrait(128).EstVide());
}

TEST(TraitsLexicaux, Drapeaux128) {
  EXPECT_EQ(kDrapeau1280.mot0, 1u);
  EXPECT_EQ(kDrapeau12864.mot1, 1u);
  EXPECT_EQ(kDrapeau12875, kDrapeau12875Bis);
  EXPECT_EQ(kDrapeau128120, kDrapeau128120Bis);
}

}  // namespace
