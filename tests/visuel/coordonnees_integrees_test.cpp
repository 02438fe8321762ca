// The built-in point lists of the visual dictionary.
#include <gtest/gtest.h>

#include "verbule/contexte_perso.h"
#include "visuel/donnees_visuel.h"

namespace {

using visuel::Coordonnee;
using visuel::DonneesVisuelFormatPlumeralImpl;

TEST(CoordonneesIntegrees, Contenu) {
  int listes = 0, points = 0;
  // Both totals run over the whole built-in table, so a list or a point lost, added or doubled
  // changes a count even when each entry number is still there.
  for (const visuel::EntreeCoordonneesIntegrees& e : visuel::kEntreesCoordonneesIntegrees) {
    listes += static_cast<int>(e.listes.size());
    for (const auto& l : e.listes) points += static_cast<int>(l.size());
  }
  EXPECT_EQ(listes, 27);
  EXPECT_EQ(points, 150);

  ContextePerso contexte;
  // With both paths empty there is no file to read, so these answers can come only from the lists
  // built into the program.
  DonneesVisuelFormatPlumeralImpl d(contexte, kdt::UniChemin(), kdt::UniChemin());
  for (const visuel::EntreeCoordonneesIntegrees& e : visuel::kEntreesCoordonneesIntegrees)
    EXPECT_TRUE(d.ContientCoordonneesIntegrees(static_cast<int>(e.numero))) << e.numero;
  for (int absent : {0, 1, 2770, -1}) EXPECT_FALSE(d.ContientCoordonneesIntegrees(absent)) << absent;

  using Listes = std::vector<std::vector<Coordonnee>>;
  // Doubles are compared exactly, so the stored values must be these very constants, with lists
  // and points in this order.
  EXPECT_EQ(d.DonneCoordonneesIntegrees(1439), (Listes{{{0.20125, 0.313207547169811}, {0.28375, 0.350943396226415}},
                                                       {{0.1925, 0.315094339622641}, {0.21, 0.311320754716981}},
                                                       {{0.275, 0.354716981132075}, {0.2925, 0.349056603773585}}}));
  const Listes chemin = d.DonneCoordonneesIntegrees(13479);
  ASSERT_EQ(chemin.size(), 1u);
  ASSERT_EQ(chemin[0].size(), 9u);
  // The path is closed: nine points, the last repeating the first, give eight segments.
  EXPECT_EQ(chemin[0].front(), chemin[0].back());
  // The decimal constant itself, not the double nearest to 95/530.
  EXPECT_EQ(d.DonneCoordonneesIntegrees(2657)[0][0].y, 0.179245283018868);
}

TEST(CoordonneesIntegrees, NumerosAbsentsEtCopies) {
  ContextePerso contexte;
  DonneesVisuelFormatPlumeralImpl d(contexte, kdt::UniChemin(), kdt::UniChemin());
  // An absent number gets an entry without lists.
  EXPECT_TRUE(d.DonneCoordonneesIntegrees(2770).empty());
  // The request just made is what turns this answer to true; after a request, the check no longer
  // tells built-in numbers from absent ones.
  EXPECT_TRUE(d.ContientCoordonneesIntegrees(2770));
  EXPECT_TRUE(d.DonneCoordonneesIntegrees(2770).empty());
  // The result is a copy.
  auto copie = d.DonneCoordonneesIntegrees(28975);
  copie[0][0].x = 5;
  copie.clear();
  EXPECT_EQ(d.DonneCoordonneesIntegrees(28975)[0][0].x, 0.5775);
  // Past 91 entries the table grows; every entry keeps its lists.
  for (int no = 50000; no < 50069; ++no) d.DonneCoordonneesIntegrees(no);
  // The loop above asked for 69 further numbers, and a request is enough to insert an entry, as
  // 2770 showed.
  EXPECT_EQ(d.DonneCoordonneesIntegrees(1439).size(), 3u);
  EXPECT_EQ(d.DonneCoordonneesIntegrees(28975)[1].size(), 3u);
  EXPECT_EQ(d.DonneCoordonneesIntegrees(2657)[0][4].x, 0.2385);
}

}  // namespace
