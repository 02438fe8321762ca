// The veto test of a nominal group after its head: the kinds it never lets
// through, what it asks of an inverted subject, and bare quantities.
#include <gtest/gtest.h>

#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_test.h"

namespace {

class VetoGroupeApres : public essai::FixtureVeto {
 protected:
  static void SetUpTestSuite() { ConstruisMasquesGroupesCategories(); }
};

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

// A bare number after a verb: a conjugated verb refuses it (the number path
// weighs it instead), an infinitive takes it only in a marked segment, and
// «en» on the verb keeps it.
TEST_F(VetoGroupeApres, QuantiteNue) {
  SArbre* trente = Noeud("trente", 71, 1);
  EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, Noeud("commence", 151, 0, 1), trente, 1));
  EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, Noeud("commence", 151, 0, 1), trente, 6));
  SArbre* infinitif = Noeud("commencer", 151, 0, 16);
  EXPECT_FALSE(Essaie(VetoCoocGroupe632Apres, infinitif, trente, 1));
  c_.ReinitialiseEtat();
  c_.drapeauxRegles = 0x8;
  EXPECT_TRUE(VetoCoocGroupe632Apres(&c_, infinitif, trente, 1));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(65));
  SArbre* en = Noeud("en", 146, 0);
  SArbre* veux = arbres_.Noeud(Lecture("veux", 151, 1, 1), {essai::Gauche(en, 85)});
  EXPECT_TRUE(Essaie(VetoCoocGroupe632Apres, veux, Noeud("trois", 71, 2), 1));
  EXPECT_EQ(c_.poids, 128);
}

}  // namespace
