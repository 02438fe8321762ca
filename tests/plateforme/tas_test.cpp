// The framework's arena (marks, roll-back, reset, placement) and lists.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "verbule/liste.h"
#include "verbule/tas.h"

namespace {

TEST(Tas, ReculRendLesMemesAdresses) {
  Tas tas(256, 128);
  // Taken before the mark, so no roll-back below may hand this block out again.
  void* avant = tas.Donne(24);
  const MarqueTas m = MarqueTas::Prends(tas);
  std::vector<void*> premiers = {tas.Donne(40), tas.Donne(8), tas.Donne(100)};
  // Nested mark inside the first run.
  tas.ReculeJusquaMarque(m);
  std::vector<void*> seconds = {tas.Donne(40), tas.Donne(8), tas.Donne(100)};
  EXPECT_EQ(premiers, seconds);
  // Marks nest: the inner one is rolled back first, then the outer one, which also drops
  // everything taken since.
  const MarqueTas interne = MarqueTas::Prends(tas);
  void* x = tas.Donne(16);
  tas.ReculeJusquaMarque(interne);
  EXPECT_EQ(tas.Donne(16), x);
  tas.ReculeJusquaMarque(m);
  EXPECT_EQ(tas.Donne(40), premiers[0]);
  EXPECT_NE(avant, premiers[0]);
  // Only the addresses are examined; the blocks themselves were already given back by the
  // roll-back.
  for (void* p : seconds) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % Tas::kAlignement, 0u);
}

TEST(Tas, ReculAuTraversDesBlocs) {
  Tas tas(128, 128);
  tas.Donne(64);
  const MarqueTas m = MarqueTas::Prends(tas);
  std::vector<void*> a;
  // A block of 128 bytes holds at most two requests of 48, so the twenty requests spread well past
  // the marked block.
  for (int i = 0; i < 20; ++i) a.push_back(tas.Donne(48));
  const std::size_t blocs = tas.DonneNbBlocs();
  EXPECT_GT(blocs, 3u);
  tas.ReculeJusquaMarque(m);
  // Only the 64 bytes taken before the mark still count as used, although the later blocks stay
  // reserved.
  EXPECT_EQ(tas.DonneTailleUtilisee(), 64u);
  std::vector<void*> b;
  for (int i = 0; i < 20; ++i) b.push_back(tas.Donne(48));
  EXPECT_EQ(a, b);
  EXPECT_EQ(tas.DonneNbBlocs(), blocs);  // the blocks were reused
}

TEST(Tas, DemandePlusGrandeQueLaCroissance) {
  Tas tas(128, 128);
  void* petit = tas.Donne(32);
  // The request exceeds the growth step of 128, so the arena must reserve a block fitted to it.
  auto* grand = static_cast<char*>(tas.Donne(1000));
  for (int i = 0; i < 1000; ++i) grand[i] = 'x';  // the whole block is usable
  void* apres = tas.Donne(32);
  EXPECT_NE(petit, apres);
  EXPECT_GE(tas.DonneTailleReservee(), 1000u + 128u);
  // Again after a reset: the big block is kept, the small blocks too.
  tas.Raz();
  EXPECT_EQ(tas.Donne(32), petit);
  EXPECT_EQ(tas.Donne(1000), grand);
}

TEST(Tas, RazApresBeaucoupDeBlocs) {
  Tas tas(256, 256);
  void* premier = tas.Donne(16);
  for (int i = 0; i < 1000; ++i) tas.Donne(200);
  const std::size_t reserve = tas.DonneTailleReservee();
  const std::size_t pic = tas.DonnePic();
  EXPECT_GE(pic, 200u * 1000u);
  tas.Raz();
  EXPECT_EQ(tas.DonneTailleUtilisee(), 0u);
  EXPECT_EQ(tas.Donne(16), premier);
  for (int i = 0; i < 1000; ++i) tas.Donne(200);
  EXPECT_EQ(tas.DonneTailleReservee(), reserve);  // nothing allocated the second time
  // The reset leaves the peak alone, and the second run, identical to the first, does not raise
  // it.
  EXPECT_EQ(tas.DonnePic(), pic);
}

struct Lanceur : ObjetSysto {
  explicit Lanceur(Tas* tas, bool lance) {
    // This block comes after the object's own, so undoing a failed construction must release both.
    tas->Donne(64);  // the constructor allocates, then fails
    if (lance) throw std::runtime_error("échec");
  }
  int valeur = 7;
};

TEST(Tas, ConstructeurQuiLanceRendSonBloc) {
  Tas tas(512, 512);
  tas.Donne(8);
  const std::size_t avant = tas.DonneTailleUtilisee();
  // When a constructor throws, the language calls the operator delete that matches the placement
  // new. The 8 bytes taken earlier must survive, which tells a roll-back from a reset.
  EXPECT_THROW((void)new (&tas) Lanceur(&tas, true), std::runtime_error);
  EXPECT_EQ(tas.DonneTailleUtilisee(), avant);
  auto* l = new (&tas) Lanceur(&tas, false);
  EXPECT_EQ(l->valeur, 7);
  EXPECT_GT(tas.DonneTailleUtilisee(), avant);
}

TEST(Liste, InsertionsTrieesGardentLOrdreDesEgaux) {
  int v[] = {5, 3, 5, 9, 3, 5};
  Tas tas(256, 256);
  // The same checks run on a list without an arena and on one that uses it.
  for (Tas* t : {static_cast<Tas*>(nullptr), &tas}) {
    Liste<int> l(t);
    auto avant = [](int* a, int* b) { return *a > *b; };  // descending
    // The list holds addresses, so the three 5s can be told apart and their order of arrival
    // verified.
    for (int& x : v) l.InsereAvantSucces(&x, avant);
    std::vector<int*> attendu = {&v[3], &v[0], &v[2], &v[5], &v[1], &v[4]};
    EXPECT_EQ(std::vector<int*>(l.begin(), l.end()), attendu);
    // After n: the first n stay in front whatever their key.
    int petit = 1, grand = 10;
    // By its key, 10 would go first, but two elements are held in front, so it lands at index 2.
    l.InsereAvantSuccesApresN(2, &grand, avant);
    EXPECT_EQ(l.DonneNieme(2), &grand);
    l.InsereAvantSuccesApresN(0, &petit, avant);
    EXPECT_EQ(l.DonneDernier(), &petit);
    EXPECT_TRUE(l.Enleve(&grand));
    EXPECT_FALSE(l.EstMembre(&grand));
    EXPECT_EQ(l.TrouveTest([](int* x) { return *x == 3; }), &v[1]);
    l.Vide();
    EXPECT_TRUE(l.EstVide());
  }
}

// On a list whose tail is in order, the insertion by halving gives the index
// of the linear one, equal keys after the ones already there.
TEST(Liste, InsertionDansOrdreCommeLineaire) {
  // Comparing tens only makes many distinct values equal, such as 30 and 37, which is where the
  // two insertions could differ.
  auto avant = [](int* a, int* b) { return *a / 10 > *b / 10; };  // tens, descending
  std::vector<int> valeurs;
  // Filled completely before any address is taken: a later push_back could move the storage and
  // leave the lists with dangling pointers.
  for (int i = 0; i < 200; ++i) valeurs.push_back((i * 37) % 90);
  Liste<int> lineaire, halving;
  // Deliberately out of order, which is why both insertions skip the first 3 elements.
  int tete[] = {5, 99, 42};
  for (int& t : tete) {
    lineaire.Ajoute(&t);
    halving.Ajoute(&t);
  }
  for (int& v : valeurs) {
    const int a = lineaire.InsereAvantSuccesApresN(3, &v, avant);
    EXPECT_EQ(halving.InsereDansOrdreApresN(3, &v, avant), a) << v;
  }
  EXPECT_EQ(std::vector<int*>(lineaire.begin(), lineaire.end()), std::vector<int*>(halving.begin(), halving.end()));
}

TEST(Liste, CurseurDansLesDeuxSens) {
  int v[] = {1, 2, 3};
  ListeD<int> l;
  for (int& x : v) l.Ajoute(&x);
  auto c = l.Premier();
  EXPECT_EQ(c.Courant(), &v[0]);
  // Suivant moves the cursor itself, so each line starts from where the previous one left it.
  EXPECT_EQ(c.Suivant().Suivant().Courant(), &v[2]);
  EXPECT_FALSE(c.Suivant().EstValide());
  // From past the end, the first step back reaches the last element and the second reaches v[1].
  EXPECT_EQ(c.Precedent().Precedent().Courant(), &v[1]);
  auto d = l.Dernier();
  EXPECT_EQ(d.Courant(), &v[2]);
  // Stepping again once past the end is allowed and leaves the cursor invalid.
  EXPECT_FALSE(d.Suivant().Suivant().EstValide());
}

}  // namespace
