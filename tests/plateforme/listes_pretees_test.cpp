// Lent vectors: nested lenders never share a vector, a vector given back
// comes out again empty with its storage, its elements are released, and a
// table of lists that shrinks then grows gets its lists' storage back, and a
// list asked to hold more trades its storage for a spare one that does.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "kdt/listes_pretees.h"

namespace {

TEST(ListePretee, LesPretsImbriquesOntChacunLeurListeEtLaRendentVide) {
  const int* stockage = nullptr;
  {
    kdt::ListePretee<int> externe;
    externe->assign(100, 1);
    {
      kdt::ListePretee<int> interne;
      EXPECT_TRUE(interne->empty());
      interne->assign(50, 2);
      EXPECT_NE(interne->data(), externe->data());
    }
    // The inner one ended first: the outer list is untouched.
    EXPECT_EQ(externe->size(), 100u);
    EXPECT_EQ((*externe)[99], 1);
    stockage = externe->data();
  }
  // The last vector given back is lent first, empty, on its storage.
  kdt::ListePretee<int> suivante;
  EXPECT_TRUE(suivante->empty());
  EXPECT_GE(suivante->capacity(), 100u);
  EXPECT_EQ(suivante->data(), stockage);
}

TEST(ListePretee, LesElementsSontLiberesAuRetour) {
  auto forme = std::make_shared<int>(7);
  std::vector<std::shared_ptr<int>> prise = kdt::ListePretee<std::shared_ptr<int>>::Prends();
  prise.push_back(forme);
  EXPECT_EQ(forme.use_count(), 2);
  kdt::ListePretee<std::shared_ptr<int>>::Rends(std::move(prise));
  EXPECT_EQ(forme.use_count(), 1);
}

TEST(ListePretee, UneTableQuiRaccourcitPuisGranditRetrouveSesListes) {
  std::vector<std::vector<int>> table(2);
  kdt::ListePretee<int>::AjusteNombre(table, 4);
  ASSERT_EQ(table.size(), 4u);
  table[3].assign(30, 3);
  const int* stockage = table[3].data();
  kdt::ListePretee<int>::AjusteNombre(table, 3);
  EXPECT_EQ(table.size(), 3u);
  kdt::ListePretee<int>::AjusteNombre(table, 4);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_TRUE(table[3].empty());
  EXPECT_EQ(table[3].data(), stockage);
}
// With the caller's kept lists, each position gets back its own list after
// the table shrank by several, even when the thread lent lists meanwhile.
TEST(ListePretee, UneTableAvecSesListesGardeesRetrouveChaqueListeASaPlace) {
  std::vector<std::vector<int>> table, gardees;
  kdt::ListePretee<int>::AjusteNombre(table, 5, gardees);
  std::vector<const int*> stockages;
  for (std::size_t p = 0; p < table.size(); ++p) {
    table[p].assign(10 * (p + 1), static_cast<int>(p));
    stockages.push_back(table[p].data());
  }
  kdt::ListePretee<int>::AjusteNombre(table, 2, gardees);
  EXPECT_EQ(gardees.size(), 3u);
  {
    kdt::ListePretee<int> pretee;
    pretee->assign(100, 0);
  }
  kdt::ListePretee<int>::AjusteNombre(table, 5, gardees);
  ASSERT_EQ(table.size(), 5u);
  EXPECT_TRUE(gardees.empty());
  for (std::size_t p = 0; p < table.size(); ++p) {
    EXPECT_EQ(table[p].data(), stockages[p]) << p;
    if (p >= 2) {
      EXPECT_TRUE(table[p].empty());
    }
  }
}


TEST(ListePretee, UneListeTropPetitePrendUneListeDeReserveQuiSuffit) {
  std::thread([] {  // a thread of its own: no spares yet
    const int* grand = nullptr;
    {
      kdt::ListePretee<int> petite, large;
      large->reserve(64);
      petite->reserve(4);
      grand = large->data();
    }  // the small one given back last: on top of the spares
    std::vector<int> liste;
    liste.reserve(2);
    const int* sienne = liste.data();
    kdt::ListePretee<int>::Ajuste(liste, 50);
    EXPECT_EQ(liste.data(), grand) << "the spare under the top one holds it";
    EXPECT_TRUE(liste.empty());
    kdt::ListePretee<int>::Ajuste(liste, 10);
    EXPECT_EQ(liste.data(), grand) << "large enough already: kept";
    kdt::ListePretee<int>::Ajuste(liste, 100000);
    EXPECT_EQ(liste.data(), grand) << "no spare holds it: unchanged";
    // The storage traded away stays a spare, under the small one.
    kdt::ListePretee<int> premiere, seconde;
    EXPECT_EQ(seconde->data(), sienne);
  }).join();
}

}  // namespace
