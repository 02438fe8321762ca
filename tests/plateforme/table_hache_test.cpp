/*
 * Pins down the open-addressing table cell by cell, then its growth, and the string comparisons
 * that go with it. The probe tests bypass insertion: they allocate the cells, write states and
 * keys straight into them, and read the index a search returns. That index and the found flag must
 * be read together, since a search that fails still returns a cell. The growth test goes through
 * the public insertion instead, with strings as keys.
 */
#include "kdt/table_hache.h"

#include <gtest/gtest.h>

#include <string>

#include "kdt/chaine_malgray.h"

namespace {

using TableNombres = kdt::TableHache<std::uint32_t, std::uint32_t>;

// Where a search starts: the cell it returns in an empty table.
template <typename K>
std::uint64_t Debut(std::uint64_t capacite, K clef) {
  kdt::TableHache<K, std::uint32_t> t(capacite);
  t.AlloueCellules(capacite);
  // Starts at 1 so that the 0 expected below proves the search wrote the flag.
  std::uint8_t trouve = 1;
  const std::uint64_t i = t.TrouveIndice(clef, trouve);
  EXPECT_EQ(trouve, 0);
  return i;
}

TEST(TableHache, CelluleDeDepartEtPas) {
  EXPECT_EQ(Debut<std::uint32_t>(113, 0), 0u);
  EXPECT_EQ(TableNombres::Pas(0, 113), 3u);
  EXPECT_EQ(Debut<std::uint32_t>(113, 113), 0u);
  EXPECT_EQ(TableNombres::Pas(113, 113), 5u);
  // The prime equal to the capacity gives way to the next one.
  EXPECT_EQ(TableNombres::Pas(2, 7), 11u);
  // The sign is extended to 64 bits before hashing: -1 becomes 2^64 - 1, which is 29 modulo 113.
  // The unsigned key 4294967295 has the same 32 bits but is 2^32 - 1, hence 15.
  const std::uint64_t moinsUn = kdt::FonctionDeHache<std::int32_t>{}(-1);
  EXPECT_EQ(moinsUn, ~std::uint64_t{0});
  EXPECT_EQ(Debut<std::int32_t>(113, -1), 29u);
  EXPECT_EQ(TableNombres::Pas(moinsUn, 113), 59u);
  EXPECT_EQ(Debut<std::uint32_t>(113, 4294967295u), 15u);
  EXPECT_EQ(Debut<std::uint32_t>(1, 5), 0u);
}

TEST(TableHache, CellulesSupprimeesEtTablePleine) {
  // Key 0 in 113 cells probes 0, 3, 6, 9…
  TableNombres t;
  t.AlloueCellules(113);
  t.DonneCellule(0).etat = TableNombres::kSupprimee;
  t.DonneCellule(3) = {7, 70, TableNombres::kUtilisee};
  std::uint8_t trouve = 1;
  // The search passes the deleted cell 0 and the other key in 3, then stops at the free cell 6,
  // yet returns 0: a deleted cell is preferred to the free one.
  EXPECT_EQ(t.TrouveIndice(0, trouve), 0u);
  EXPECT_EQ(trouve, 0);
  t.DonneCellule(6).etat = TableNombres::kSupprimee;
  EXPECT_EQ(t.TrouveIndice(0, trouve), 6u);  // the later deleted cell
  t.DonneCellule(9) = {0, 90, TableNombres::kUtilisee};
  // Deleted cells do not end a search, otherwise the key lying behind them in 9 would be lost.
  EXPECT_EQ(t.TrouveIndice(0, trouve), 9u);
  EXPECT_EQ(trouve, 1);
  // Every cell used by other keys: back at the start, not found.
  TableNombres pleine(7);
  pleine.AlloueCellules(7);
  for (std::uint64_t i = 0; i < 7; ++i) pleine.DonneCellule(i) = {static_cast<std::uint32_t>(100 + i), 0, 2};
  EXPECT_EQ(pleine.TrouveIndice(3, trouve), 3u);
  EXPECT_EQ(trouve, 0);
}

TEST(TableHache, CroissanceEtCellules) {
  kdt::TableHache<kdt::ChaineN, kdt::ChaineN> t;
  EXPECT_FALSE(t.ACellules());
  EXPECT_EQ(t.Trouve(u"x"), nullptr);
  auto cle = [](int i) { return kdt::DepuisNombre(i); };
  for (int i = 0; i < 91; ++i) t.TrouveOuInsere(cle(i)) = cle(1000 + i);
  EXPECT_EQ(t.Capacite(), 113u);
  // 91 keys fit in 113 cells; the 92nd makes the table grow to 227.
  t.TrouveOuInsere(cle(91)) = cle(1091);
  EXPECT_EQ(t.Capacite(), 227u);
  for (int i = 92; i < 183; ++i) t.TrouveOuInsere(cle(i)) = cle(1000 + i);
  EXPECT_EQ(t.Capacite(), 457u);
  for (int i = 0; i < 183; ++i) ASSERT_NE(t.Trouve(cle(i)), nullptr) << i;
  EXPECT_EQ(*t.Trouve(cle(5)), cle(1005));
  EXPECT_EQ(t.NbUtilisees(), 183u);
  // Letter case makes another key.
  t.TrouveOuInsere(u"Paul") = u"Jean";
  EXPECT_EQ(t.Trouve(u"paul"), nullptr);
  t.AssureCellules();
  EXPECT_EQ(t.Capacite(), 457u);
  t.ReinitialiseCellules(11);
  EXPECT_EQ(t.Capacite(), 11u);
  EXPECT_EQ(t.NbUtilisees(), 0u);
  EXPECT_EQ(t.Trouve(cle(5)), nullptr);
}

TEST(ChaineMalgray, ModesEtNombres) {
  EXPECT_TRUE(kdt::Egal(u"Élève", u"Élève", kdt::kMalgrayExact));
  EXPECT_FALSE(kdt::Egal(u"Élève", u"élève", kdt::kMalgrayExact));
  EXPECT_TRUE(kdt::Egal(u"Élève", u"élève", kdt::kMalgrayCasse));
  EXPECT_FALSE(kdt::Egal(u"élève", u"eleve", kdt::kMalgrayCasse));
  EXPECT_TRUE(kdt::Egal(u"L’Élève", u"l'eleve", 14));
  EXPECT_TRUE(kdt::TerminePar(u"1ERS", u"s", kdt::kMalgrayCasse));
  // A suffix longer than the text is simply no match.
  EXPECT_FALSE(kdt::TerminePar(u"s", u"ss", kdt::kMalgrayCasse));
  EXPECT_TRUE(kdt::CommenceParMajuscule(u"Éric"));
  EXPECT_FALSE(kdt::CommenceParMajuscule(u""));
  EXPECT_EQ(kdt::DepuisNombre(-42), u"-42");
  EXPECT_EQ(kdt::DepuisNombre(255, 16, 4, true, true), u"00FF");
  EXPECT_EQ(kdt::DernierCar(u""), u'\0');
}

}  // namespace
