// The four vetoes of every candidate attachment: the head-side and
// dependent-side vetoes of the context, and the two pair vetoes of the nodes.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantites.h"

namespace {

class Vetos : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  bool Tete(SArbre* h, SArbre* d, std::uint16_t r, bool teteAGauche) {
    c_.ReinitialiseEtat();
    return c_.EstTeteIncompatible(h, d, r, teteAGauche);
  }
  bool Dependant(SArbre* d, SArbre* h, std::uint16_t r, bool teteAGauche) {
    c_.ReinitialiseEtat();
    return c_.EstDependantIncompatible(d, h, r, teteAGauche);
  }
};

// «cesse» as dependent: under 15 without own dependents; under 9 below
// «avoir» with an introducer; refused under every other relation.
TEST_F(Vetos, CesseDependantSeulementSous15Ou9) {
  SArbre* avoir = Noeud("a", 151, 0, 1, {}, MotFixeAvoir);
  SArbre* autre = Noeud("fait", 151, 0, 1);
  SArbre* sans = Noeud("sans", 6, 1);
  SArbre* cesse = Noeud("cesse", 45, 2, 0, {}, MotFixeCesse);
  SArbre* introduite = arbres_.Noeud(Lecture("cesse", 45, 2, 0, {}, MotFixeCesse), {essai::Gauche(sans, 249)});
  EXPECT_FALSE(Dependant(cesse, avoir, 15, true));
  EXPECT_TRUE(Dependant(introduite, avoir, 15, true));  // it has a dependent of its own
  EXPECT_FALSE(Dependant(introduite, avoir, 9, true));
  EXPECT_TRUE(Dependant(cesse, avoir, 9, true));       // no introducer
  EXPECT_TRUE(Dependant(introduite, autre, 9, true));  // not below «avoir»
  for (std::uint16_t r : {2, 62, 81, 122, 150, 249}) {
    EXPECT_TRUE(Dependant(cesse, avoir, r, true)) << r;
    EXPECT_TRUE(Dependant(introduite, avoir, r, true)) << r;
  }
}

// «cesse» as head accepts a relation-249 dependent at once (even one that a
// later step would refuse) and refuses every other relation.
TEST_F(Vetos, CesseTeteSeulementSous249) {
  SArbre* cesse = Noeud("cesse", 45, 1, 0, {}, MotFixeCesse);
  SArbre* sans = Noeud("sans", 6, 0);
  EXPECT_FALSE(Tete(cesse, sans, 249, false));
  sans->MetsTraitSyntaxique(42, true);  // a head with trait bit 42 is refused, but only after step 10
  cesse->MetsTraitSyntaxique(42, true);
  EXPECT_FALSE(Tete(cesse, sans, 249, false));
  for (std::uint16_t r : {2, 15, 122, 151}) EXPECT_TRUE(Tete(cesse, sans, r, false)) << r;
}

// The order of the steps: the first that answers decides, and the weight and
// trait marks are those of the steps run before it.
TEST_F(Vetos, OrdreDesEtapesEtEffets) {
  SArbre* verbe = Noeud("voit", 151, 0, 1);
  SArbre* d = Noeud("x", 45, 1);
  // head side, step 7: trait bit 43 of the dependent accepts at once unless the relation is 56 or 2
  d->MetsTraitSyntaxique(43, true);
  verbe->MetsTraitSyntaxique(42, true);
  EXPECT_FALSE(Tete(verbe, d, 81, true));
  EXPECT_TRUE(Tete(verbe, d, 2, true));
  EXPECT_TRUE(Tete(verbe, d, 56, true));
  verbe->MetsTraitSyntaxique(42, false);
  d->MetsTraitSyntaxique(43, false);
  // step 15: a simple dependent with trait bit 117 below a verb keeps 44/128 and withholds 117
  d->MetsTraitSyntaxique(117, true);
  EXPECT_FALSE(Tete(verbe, d, 81, true));
  EXPECT_EQ(c_.poids, 44);
  EXPECT_TRUE(c_.traitsABloquer.Bit(117));
  // step 21: a head with trait bit 72 on the right takes only its six relations
  SArbre* h = Noeud("y", 45, 2);
  h->MetsTraitSyntaxique(72, true);
  SArbre* g = Noeud("z", 35, 1);
  for (std::uint16_t r : {75, 104, 222, 254, 288, 309}) EXPECT_FALSE(Tete(h, g, r, false)) << r;
  EXPECT_TRUE(Tete(h, g, 81, false));
  EXPECT_FALSE(Tete(h, g, 81, true));
  // dependent side, step 5 answers before step 7: trait bit 42 accepted under 242 only
  SArbre* x = Noeud("x", 45, 1);
  x->MetsCategorie(689);
  EXPECT_TRUE(Dependant(x, verbe, 81, true));
  EXPECT_FALSE(Dependant(x, verbe, 62, true));
  x->MetsTraitSyntaxique(42, true);
  EXPECT_FALSE(Dependant(x, verbe, 242, true));
  EXPECT_TRUE(Dependant(x, verbe, 62, true));
  // step 37: trait bit 13 under relation 2 withholds trait bit 11; any other relation but 9 is refused
  SArbre* t = Noeud("t", 35, 1);
  t->MetsTraitSyntaxique(13, true);
  EXPECT_FALSE(Dependant(t, verbe, 2, true));
  EXPECT_TRUE(c_.traitsABloquer.Bit(11));
  EXPECT_TRUE(Dependant(t, verbe, 64, true));
  EXPECT_TRUE(Dependant(t, verbe, 9, true));  // no co-occurrence 2619 on the head
}

// The pair veto of the dependent: right after «de» or «à», a pronoun of
// category 109 is refused under any relation but 2, 3, 25 and 197.
TEST_F(Vetos, DependantApresPreposition) {
  essai::Phrase p({"de", "lui", "et"});
  p.Ajoute("de", 6, 0, 1);
  Mot* lui = p.Ajoute("lui", 109, 1, 2);
  SArbre* d = arbres_.Noeud(lui);
  SArbre* h = Noeud("parle", 151, 3, 1);
  for (std::uint16_t r : {2, 3, 25, 197}) {
    EXPECT_FALSE(d->VetoAttachementDependant(h, r, true)) << r;
    EXPECT_FALSE(d->VetoAttachementDependant(h, r, false)) << r;
  }
  for (std::uint16_t r : {62, 81, 122, 249}) EXPECT_TRUE(d->VetoAttachementDependant(h, r, false)) << r;
  // not after a preposition, and no number: no veto
  SArbre* seul = arbres_.Noeud(p.Ajoute("et", 109, 2, 3));
  EXPECT_FALSE(seul->VetoAttachementDependant(h, 81, false));
}

// Dependent side, step 46: bit 8 of the fourth flag word of the left tree's
// rightmost head word against bit 9 of the right tree's leftmost one, on
// either side of the head and whatever their categories.
TEST_F(Vetos, DrapeauxDesNoyauxVoisins) {
  SArbre* g = Noeud("x", 35, 0);
  SArbre* d = Noeud("y", 35, 1);
  EXPECT_FALSE(Dependant(d, g, 81, true));
  g->mot->MetsDrapeauEtat8(true);
  EXPECT_TRUE(Dependant(d, g, 81, true));
  EXPECT_TRUE(Dependant(g, d, 81, false));
  d->mot->MetsDrapeauEtat9(true);
  EXPECT_FALSE(Dependant(d, g, 81, true));
  EXPECT_FALSE(Dependant(g, d, 81, false));
  g->mot->MetsDrapeauEtat8(false);
  EXPECT_TRUE(Dependant(g, d, 81, false));
}

TEST_F(Vetos, VetoDeLaTete) {
  SArbre* verbe = Noeud("voit", 151, 0, 1);
  SArbre* d = Noeud("x", 45, 1);
  EXPECT_FALSE(verbe->VetoAttachementTete(d, true, 81));
  verbe->MetsTraitSyntaxique(29, true);
  EXPECT_TRUE(verbe->VetoAttachementTete(d, true, 81));
  EXPECT_FALSE(verbe->VetoAttachementTete(d, true, 238));
  EXPECT_FALSE(verbe->VetoAttachementTete(d, false, 81));
  SArbre* pronom = Noeud("tel", 129, 1, 0, {1445});
  EXPECT_TRUE(Noeud("a", 45, 0)->VetoAttachementTete(pronom, false, 81));
}

// A noun without determiner: sufficient under 290 with dependents 288 and 150
// only, or with a left dependent 199; otherwise only «espace» may be.
TEST_F(Vetos, DeterminationSuffisanteSansDeterminant) {
  SArbre* adj = Noeud("grand", 51, 2);
  SArbre* nom = arbres_.Noeud(Lecture("x", 45, 1), {essai::Droite(adj, 150)});
  SArbre* tete = Noeud("voit", 151, 0, 1);
  EXPECT_TRUE(ArbreEstDeterminationSuffisante(tete, nom, 290, false));
  EXPECT_FALSE(ArbreEstDeterminationSuffisante(tete, nom, 81, true));
  SArbre* quantite = Noeud("plein", 35, 0);
  SArbre* quantifie = arbres_.Noeud(Lecture("x", 45, 1), {essai::Gauche(quantite, 199)});
  EXPECT_TRUE(ArbreEstDeterminationSuffisante(tete, quantifie, 81, false));
  SArbre* espace = Noeud("espace", 45, 1, 0, {}, MotFixeEspaceN919);
  EXPECT_TRUE(ArbreEstDeterminationSuffisante(tete, espace, 81, true));
  EXPECT_FALSE(ArbreEstDeterminationSuffisante(tete, espace, 81, false));
}

}  // namespace
