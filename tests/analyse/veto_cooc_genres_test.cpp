// The veto tests that choose on the kind, the head's category and a few
// conditions on the pair.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/veto_cooc.h"

namespace {

class VetoGenres : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  // The answer and the weight left by the test, from a fresh weight.
  std::pair<bool, int> Essaie(TestVetoCooc t, SArbre* h, SArbre* d, std::uint16_t k) {
    c_.poids = 128;
    const bool r = t(&c_, h, d, k);
    return {r, c_.poids};
  }
};

TEST_F(VetoGenres, GenresAdmisParTest) {
  SArbre* h = Noeud("voit", 151, 0, 1);
  SArbre* d = Noeud("x", 45, 1);
  struct Cas {
    TestVetoCooc test;
    std::uint16_t admis;  // bit k: kind k accepted
  };
  const Cas cas[] = {
      {VetoCoocSujetSeul, 1 << 0},
      {VetoCoocAttributDuSujetSeul, 1 << 2},
      {VetoCoocPronomPersonnelLui, 1 << 3},
      {VetoCoocComplementOuMesure, (1 << 6) | (1 << 14)},
      {VetoCoocNoeud375, (1 << 1) | (1 << 4) | (1 << 6)},
      {VetoCoocPronomPersonnelY, (1 << 3) | (1 << 6) | (1 << 7) | (1 << 11)},
      {VetoCoocAttributSeul, (1 << 2) | (1 << 9)},
      {VetoCoocRefuseToujours, 0},
      {VetoCoocAccepteToujours, 0x4FFF},
  };
  for (const Cas& k : cas)
    for (std::uint16_t g : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14}) {
      auto [admis, poids] = Essaie(k.test, h, d, g);
      EXPECT_EQ(admis, ((k.admis >> g) & 1) != 0) << g;
      EXPECT_EQ(poids, 128);  // the context is left untouched
    }
}

TEST_F(VetoGenres, TeteExclueEtPoids) {
  SArbre* verbe = Noeud("est", 151, 0, 1);
  SArbre* exclue = Noeud("x", 151, 0, 1);
  exclue->MetsCategorie(550);
  SArbre* d = Noeud("y", 416, 1);
  EXPECT_EQ(Essaie(VetoCoocNoeud416Apres, verbe, d, 2), std::make_pair(true, 115));
  EXPECT_FALSE(Essaie(VetoCoocNoeud416Apres, exclue, d, 2).first);
  EXPECT_EQ(Essaie(VetoCoocNoeud403Apres, verbe, d, 8), std::make_pair(true, 76));
  exclue->MetsCategorie(324);
  EXPECT_EQ(Essaie(VetoCoocNoeud403Apres, exclue, d, 8), std::make_pair(false, 128));  // refused before scaling
  EXPECT_FALSE(Essaie(VetoCoocNoeud342, exclue, d, 6).first);
  EXPECT_TRUE(Essaie(VetoCoocNoeud342, exclue, d, 1).first);
  EXPECT_EQ(Essaie(VetoCoocNoeud417Apres, verbe, d, 9), std::make_pair(true, 115));  // 9 goes on as 6
  EXPECT_EQ(Essaie(VetoCoocPronomInterrogatif137Apres, verbe, d, 8), std::make_pair(true, 108));
  EXPECT_EQ(Essaie(VetoCoocPronomInterrogatifQuEstCeQue, verbe, d, 4), std::make_pair(true, 76));
}

// «avoir» takes an attribute of the object only with «cela» or «ceci» as its object.
TEST_F(VetoGenres, AttributDeLObjetDAvoir) {
  SArbre* d = Noeud("x", 402, 2);
  SArbre* a = arbres_.Noeud(Lecture("a", 151, 0, 1, {}, 1569));
  EXPECT_FALSE(Essaie(VetoCoocNoeud402, a, d, 9).first);
  EXPECT_TRUE(Essaie(VetoCoocNoeud402, a, d, 1).first);
  SArbre* cela = Noeud("cela", 121, 1, 0, {}, 1497);
  SArbre* aCela = arbres_.Noeud(Lecture("a", 151, 0, 1, {}, 1569), {essai::Droite(cela, 81)});
  EXPECT_TRUE(Essaie(VetoCoocNoeud402, aCela, d, 9).first);
  SArbre* d271 = arbres_.Noeud(Lecture("x", 402, 2), {essai::Droite(Noeud("z", 488, 3), 271)});
  EXPECT_FALSE(Essaie(VetoCoocNoeud402, aCela, d271, 9).first);
}

TEST_F(VetoGenres, NumeroAvecTraitDUnion) {
  SArbre* h = Noeud("habite", 151, 0, 1);
  EXPECT_TRUE(Essaie(VetoCoocNumero, h, Noeud("12-14", 89, 1), 6).first);
  EXPECT_FALSE(Essaie(VetoCoocNumero, h, Noeud("12", 89, 1), 6).first);
  EXPECT_FALSE(Essaie(VetoCoocNumero, h, Noeud("12-14", 89, 1), 1).first);
}

// A refusal for one kind leaves the others of the same pair possible.
TEST_F(VetoGenres, UnRefusNeBarrePasLesAutresGenres) {
  InitialiseTableVetoCooc();
  TestVetoCooc t = DonneTestVetoCooc(347, true);
  ASSERT_EQ(t, &VetoCoocObjetIndirectOuComplement);
  SArbre* h = Noeud("pense", 151, 0, 1);
  SArbre* d = Noeud("x", 347, 1);
  EXPECT_FALSE(Essaie(t, h, d, 1).first);
  EXPECT_TRUE(Essaie(t, h, d, 6).first);
}

}  // namespace
