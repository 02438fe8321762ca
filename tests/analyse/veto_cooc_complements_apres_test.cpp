// The co-occurrence vetoes of complements after their head, on hand-made
// nodes: the kinds a group of category 419 may fill, the 85 % of a
// category-427 group under a head of group 642, category 345, the
// participial group 468, the infinitive groups 423/424, the
// prepositional groups, the «de» groups (404), the groups of 635 and the
// bare nouns.
#include <gtest/gtest.h>

#include "analyse/veto_cooc.h"
#include "fixture_noeuds_test.h"
#include "noeuds_test.h"

namespace {

using essai::Gauche;

class VetoComplementsApres : public essai::FixtureNoeuds {
 protected:
  VetoComplementsApres() : FixtureNoeuds({"h", "d"}) {}
};

TEST_F(VetoComplementsApres, Noeud419SelonLeGenre) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 419);
  for (std::uint16_t k : {1, 3, 6, 7, 8, 10}) {
    c_.poids = 128;
    EXPECT_TRUE(VetoCoocNoeud419(&c_, h, d, k)) << k;
    EXPECT_EQ(c_.poids, 128) << k;
  }
  for (std::uint16_t k : {0, 2, 4, 5, 9}) EXPECT_FALSE(VetoCoocNoeud419(&c_, h, d, k)) << k;
  // An excluded head takes no real subject of that kind.
  SArbre* exclue = Noeud({.categorie = 151, .position = 0}, 550);
  EXPECT_FALSE(VetoCoocNoeud419(&c_, exclue, d, 8));
  EXPECT_TRUE(VetoCoocNoeud419(&c_, exclue, d, 1));
}

TEST_F(VetoComplementsApres, Noeud427ParGroupeDeLaTete) {
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 427);
  SArbre* tete642 = Noeud({.categorie = 45, .position = 0}, 508);
  c_.poids = 128;
  EXPECT_TRUE(VetoCoocNoeud427(&c_, tete642, d, 1));
  EXPECT_EQ(c_.poids, 108);
  EXPECT_FALSE(VetoCoocNoeud427(&c_, tete642, d, 2));
  EXPECT_FALSE(VetoCoocNoeud427(&c_, Noeud({.categorie = 45, .position = 0}, 45), d, 1));
}

// Category 345 fills kind 4 only, at full weight under a head other than «avoir».
TEST_F(VetoComplementsApres, Noeud345SeulementGenre4) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 345);
  c_.poids = 128;
  EXPECT_TRUE(VetoCoocNoeud345(&c_, h, d, 4));
  EXPECT_EQ(c_.poids, 128);
  for (std::uint16_t k : {0, 1, 2, 6}) EXPECT_FALSE(VetoCoocNoeud345(&c_, h, d, k)) << k;
}

// A participial group after its head: the kinds it may fill, and no object
// of a proposed «avoir».
TEST_F(VetoComplementsApres, Noeud468Apres) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 208, .position = 1, .modes = 2}, 468);
  for (std::uint16_t k : {1, 2, 3, 6, 8}) EXPECT_TRUE(VetoCoocNoeud468Apres(&c_, h, d, k)) << k;
  for (std::uint16_t k : {0, 5, 7, 9}) EXPECT_FALSE(VetoCoocNoeud468Apres(&c_, h, d, k)) << k;
  SArbre* avoir = Noeud({.categorie = 151, .position = 0, .fixe = MotFixeAvoir, .origine = 3}, 151);
  EXPECT_FALSE(VetoCoocNoeud468Apres(&c_, avoir, d, 1));
}

// An infinitive group after its head: kinds 1, 3, 6, 8 and the attribute of
// the object (7) at once, no kind 5; as an attribute (2) not in category 424.
TEST_F(VetoComplementsApres, Noeud423SelonLeGenre) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 151, .position = 1, .modes = 16}, 423);
  for (std::uint16_t k : {1, 2, 3, 6, 7, 8}) EXPECT_TRUE(VetoCoocNoeud423(&c_, h, d, k)) << k;
  for (std::uint16_t k : {0, 5, 9}) EXPECT_FALSE(VetoCoocNoeud423(&c_, h, d, k)) << k;
  EXPECT_FALSE(VetoCoocNoeud423(&c_, h, Noeud({.categorie = 151, .position = 1, .modes = 16}, 424), 2));
}

// A prepositional group after its head: an object only with syntactic
// trait 11, a complement of kinds 3, 6 and 14, none of 396 under «être» but
// the adverbial one.
TEST_F(VetoComplementsApres, Groupe633Apres) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 436);
  for (std::uint16_t k : {3, 6, 14}) EXPECT_TRUE(VetoCoocGroupe633Apres(&c_, h, d, k)) << k;
  for (std::uint16_t k : {0, 1, 2, 5, 8}) EXPECT_FALSE(VetoCoocGroupe633Apres(&c_, h, d, k)) << k;
  d->MetsTraitSyntaxique(11, true);
  EXPECT_TRUE(VetoCoocGroupe633Apres(&c_, h, d, 1));
  SArbre* etre = Noeud({.categorie = 151, .position = 0, .fixe = MotFixeEtreV, .modes = 1}, 151);
  SArbre* g396 = Noeud({.categorie = 45, .position = 1}, 396);
  EXPECT_FALSE(VetoCoocGroupe633Apres(&c_, etre, g396, 3));
  EXPECT_TRUE(VetoCoocGroupe633Apres(&c_, etre, g396, 6));
}

// A group of 635 after the head: the result category is set before the
// kind decides; an object only with syntactic trait 11; category 411 is
// never an attribute of «être»; kinds 3, 5 and 7 refused.
TEST_F(VetoComplementsApres, Groupe635Apres) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 510);
  c_.categorieResultat = 0;
  VetoCoocGroupe635Apres(&c_, h, d, 6);
  EXPECT_EQ(c_.categorieResultat, 151);
  EXPECT_FALSE(VetoCoocGroupe635Apres(&c_, h, d, 1));
  d->MetsTraitSyntaxique(11, true);
  EXPECT_TRUE(VetoCoocGroupe635Apres(&c_, h, d, 1));
  for (std::uint16_t k : {3, 5, 7}) EXPECT_FALSE(VetoCoocGroupe635Apres(&c_, h, d, k)) << k;
  SArbre* etre = Noeud({.categorie = 151, .position = 0, .fixe = MotFixeEtreV, .modes = 1}, 151);
  EXPECT_FALSE(VetoCoocGroupe635Apres(&c_, etre, Noeud({.categorie = 45, .position = 1}, 411), 4));
  EXPECT_FALSE(VetoCoocGroupe635Apres(&c_, Noeud({.categorie = 151, .position = 0}, 550), d, 2));
}

// A bare noun after the head: with a fixed-structure daughter kind 1 is
// refused and kind 6 accepted; «non» with a determiner is no object.
TEST_F(VetoComplementsApres, Nom45Apres) {
  SArbre* h = Noeud({.categorie = 151, .position = 0, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, 151);
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 45);
  EXPECT_TRUE(VetoCoocNom45Apres(&c_, h, d, 1));
  EXPECT_TRUE(VetoCoocNom45Apres(&c_, h, d, 6));
  for (std::uint16_t k : {0, 3, 4, 5, 7}) EXPECT_FALSE(VetoCoocNom45Apres(&c_, h, d, k)) << k;
  c_.rattachementFige = 1;
  EXPECT_FALSE(VetoCoocNom45Apres(&c_, h, d, 1));
  EXPECT_TRUE(VetoCoocNom45Apres(&c_, h, d, 6));
  c_.rattachementFige = 0;
  SArbre* det = Noeud({.categorie = 71, .position = 1}, 71);
  SArbre* non = Noeud({.categorie = 45, .position = 1, .fixe = MotFixeNonN}, 45, {Gauche(det, 122)});
  EXPECT_FALSE(VetoCoocNom45Apres(&c_, h, non, 1));
}

}  // namespace

// The indirect object's weighting: a group that stands alone (here by its
// dependant 99) is raised by 108/128, unless it has a complement of its own;
// a group that does not stand alone is left as it is.
TEST_F(VetoComplementsApres, ObjetIndirectPondere) {
  SArbre* complement = Noeud({.categorie = 45, .position = 1}, 404);
  SArbre* autonome = Noeud({.categorie = 45, .position = 1}, 45);
  SArbre* nu = Noeud({.categorie = 45, .position = 1}, 390, {essai::Droite(autonome, 99)});
  SArbre* avecComplement =
      Noeud({.categorie = 45, .position = 1}, 390, {essai::Droite(autonome, 99), essai::Droite(complement, 92)});
  c_.poids = 128;
  c_.PenaliseObjetIndirectCooc(Noeud({.categorie = 45, .position = 1}, 390));
  EXPECT_EQ(c_.poids, 128);
  c_.poids = 128;
  c_.PenaliseObjetIndirectCooc(avecComplement);
  const int sansHausse = c_.poids;
  c_.poids = 128;
  c_.PenaliseObjetIndirectCooc(nu);
  EXPECT_EQ(c_.poids, (sansHausse * 108) >> 7);
}

namespace {

class ObjetAdjacent : public essai::FixtureNoeuds {
 protected:
  ObjetAdjacent() : FixtureNoeuds({"porte", "de", "ouverte"}) {}
};

// An adjective right after a noun object is its epithet, not the object's
// attribute, when the object ends with its word or has only epithets and
// complements; after another dependant it is not excluded, at half weight
// unless that dependant is a relative (271), 225 or 94.
TEST_F(ObjetAdjacent, ExclutAttributColle) {
  SArbre* adjectif = Noeud({.categorie = 51, .position = 2}, 51);
  SArbre* nu = Noeud({.categorie = 45, .position = 1}, 45);
  EXPECT_TRUE(c_.ExclutObjetAdjacent(nu, adjectif));
  EXPECT_FALSE(c_.ExclutObjetAdjacent(Noeud({.categorie = 113, .position = 1}, 113), adjectif));
  EXPECT_FALSE(c_.ExclutObjetAdjacent(Noeud({.categorie = 45, .position = 0}, 45), adjectif));  // not adjacent
  const struct {
    std::uint16_t relation;
    bool exclu;
    int poids;
  } cas[] = {{92, true, 128}, {271, false, 128}, {209, false, 64}};
  for (const auto& k : cas) {
    SArbre* suite = Noeud({.categorie = 45, .position = 1}, 406);
    SArbre* objet = Noeud({.categorie = 45, .position = 0}, 510, {essai::Droite(suite, k.relation)});
    c_.poids = 128;
    EXPECT_EQ(c_.ExclutObjetAdjacent(objet, adjectif), k.exclu) << k.relation;
    EXPECT_EQ(c_.poids, k.poids) << k.relation;
  }
}

}  // namespace
