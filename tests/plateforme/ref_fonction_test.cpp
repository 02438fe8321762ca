// The light function reference: every kind of callable is called with the
// arguments given, the callable is referred to (not copied), and the empty
// ones are told apart.
#include "kdt/ref_fonction.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Ref = kdt::RefFonction<int(int)>;

int Double(int n) { return 2 * n; }
long Triple(long n) { return 3 * n; }  // another signature the arguments convert to

int Appelle(Ref f, int n) { return f ? f(n) : -1; }

TEST(RefFonction, AppelleChaqueSorteDAppelable) {
  const int k = 10;
  const std::function<int(int)> fonction = [](int n) { return n + 1; };
  int (*pointeur)(int) = &Double;
  EXPECT_EQ(Appelle([k](int n) { return n + k; }, 1), 11);
  EXPECT_EQ(Appelle([](int n) { return -n; }, 4), -4);
  EXPECT_EQ(Appelle(Double, 4), 8);
  EXPECT_EQ(Appelle(pointeur, 5), 10);
  EXPECT_EQ(Appelle(Triple, 2), 6);
  EXPECT_EQ(Appelle(fonction, 1), 2);
}

TEST(RefFonction, RenvoieALAppelableSansLeCopier) {
  struct Compteur {
    int appels = 0;
    int operator()(int n) { return n + ++appels; }
  } compteur;
  const Ref f(compteur);
  EXPECT_EQ(f(0), 1);
  EXPECT_EQ(f(0), 2);
  EXPECT_EQ(compteur.appels, 2);
  const Ref copie = f;
  EXPECT_EQ(copie(10), 13);
}

TEST(RefFonction, LesVidesLeDisent) {
  int (*nul)(int) = nullptr;
  const std::function<int(int)> vide;
  for (const Ref& f : {Ref(), Ref(nullptr), Ref(nul), Ref(vide)}) EXPECT_FALSE(f);
  EXPECT_EQ(Appelle({}, 3), -1);
}

}  // namespace
