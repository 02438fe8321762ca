// The veto test of a nominal group after its head: the kinds it never lets
// through, and what it asks of an inverted subject.
#include <gtest/gtest.h>

#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_test.h"

namespace {

class VetoGroupeApres : public essai::FixtureVeto {};

TEST_F(VetoGroupeApres, GenresRefusesEtGenresGardes) {
  SArbre* h = Noeud("mange", 151, 0, 1);
  SArbre* d = Noeud("pomme", 45, 1);
  for (std::uint16_t k : {3, 4, 5, 7, 10, 11}) EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, h, d, k)) << k;
  for (std::uint16_t k : {1, 2, 6, 8, 9, 14}) EXPECT_TRUE(Essaie(VetoCoocGroupe632Apres, h, d, k)) << k;
  // A direct object takes trait 81 off the new node.
  EXPECT_TRUE(Essaie(VetoCoocGroupe632Apres, h, d, 1));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(81));
  // «cela» is no attribute of the object, nor «qui de droit» a real subject.
  EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, h, Noeud("cela", 113, 1, 0, {}, 1497), 9));
  EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, h, Noeud("qui de droit", 113, 1, 0, {}, 1233), 8));
}

TEST_F(VetoGroupeApres, SujetInverse) {
  SArbre* d = Noeud("pomme", 45, 1);
  // A verb without a personal mode takes no inverted subject.
  EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, Noeud("manger", 151, 0, 16), d, 0));
  EXPECT_TRUE(Essaie(VetoCoocGroupe632Apres, Noeud("mange", 151, 0, 1), d, 0));
  // «ça» is never an inverted subject.
  EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, Noeud("mange", 151, 0, 1), Noeud("ça", 113, 1, 0, {}, 1495), 0));
}

}  // namespace
