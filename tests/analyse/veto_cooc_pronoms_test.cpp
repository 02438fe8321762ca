// The veto tests of pronoun dependents and the nodes 400 and 401.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/veto_cooc_test.h"

namespace {

using VetoPronoms = essai::FixtureVeto;

// Placed after its head the node 400 takes any kind; 401 only kinds 3 and 6.
TEST_F(VetoPronoms, Noeuds400Et401) {
  SArbre* h = Noeud("parle", 151, 0, 1);
  SArbre* d = Noeud("x", 400, 1);
  for (std::uint16_t k : {0, 1, 6, 14}) EXPECT_TRUE(Essaie(VetoCoocNoeud400, h, d, k)) << k;
  EXPECT_TRUE(Essaie(VetoCoocNoeud401, h, d, 3));
  EXPECT_TRUE(Essaie(VetoCoocNoeud401, h, d, 6));
  EXPECT_FALSE(Essaie(VetoCoocNoeud401, h, d, 1));
  h->MetsCategorie(324);
  EXPECT_FALSE(Essaie(VetoCoocNoeud401, h, d, 6));
  EXPECT_TRUE(Essaie(VetoCoocPronomInterrogatif139, h, d, 6));  // no head-category refusal
}

TEST_F(VetoPronoms, PronomPersonnel108) {
  SArbre* h = Noeud("regarde", 151, 1, 1);
  SArbre* d = Noeud("me", 108, 0);
  EXPECT_TRUE(Essaie(VetoCoocPronomPersonnel108, h, d, 5));  // no syntactic trait 3 on the head
  EXPECT_TRUE(Essaie(VetoCoocPronomPersonnel108, h, d, 3));
  EXPECT_TRUE(Essaie(VetoCoocPronomPersonnel108, h, d, 1));  // no auxiliary «avoir»
  EXPECT_FALSE(Essaie(VetoCoocPronomPersonnel108, h, d, 0));
  EXPECT_FALSE(Essaie(VetoCoocPronomPersonnel108, h, d, 6));
}

// Interrogative «qui» after the head: the weight drops to 96 before the
// agreement checks; «qui» before it goes through the shared subject check.
TEST_F(VetoPronoms, InterrogatifQui) {
  SArbre* h = Noeud("vient", 151, 0, 1);
  SArbre* d = Noeud("qui", 127, 1);
  SArbre* infinitif = Noeud("venir", 151, 1, 16);
  EXPECT_FALSE(Essaie(VetoCoocPronomInterrogatifQuiApres, infinitif, d, 0));
  EXPECT_EQ(c_.poids, 96);  // lowered before the mode check refused
  EXPECT_TRUE(Essaie(VetoCoocPronomInterrogatifQuiApres, h, d, 0));
  EXPECT_TRUE(Essaie(VetoCoocPronomInterrogatifQuiApres, h, d, 2));
  EXPECT_FALSE(Essaie(VetoCoocPronomInterrogatifQuiApres, h, d, 3));
  EXPECT_FALSE(Essaie(VetoCoocPronomInterrogatifQui, infinitif, d, 0));  // no personal mode
  EXPECT_TRUE(Essaie(VetoCoocPronomInterrogatifQui, h, d, 0));
  EXPECT_FALSE(Essaie(VetoCoocPronomInterrogatifQui, infinitif, d, 8));
}

TEST_F(VetoPronoms, RelatifsEtIndefinis) {
  SArbre* h = Noeud("parle", 151, 2, 1);
  SArbre* duquel = Noeud("duquel", 361, 0);
  EXPECT_FALSE(Essaie(VetoCoocPronomRelatifDuquel, h, duquel, 2));
  EXPECT_TRUE(Essaie(VetoCoocPronomRelatifDuquel, h, duquel, 4));
  EXPECT_EQ(c_.poids, 128);
  SArbre* dont = Noeud("dont", 136, 0);
  EXPECT_FALSE(Essaie(VetoCoocPronomRelatifDont, h, dont, 0));  // never a subject
  EXPECT_TRUE(Essaie(VetoCoocPronomRelatifDont, h, dont, 6));
  EXPECT_EQ(c_.poids, 108);

  // Kind 0 marks syntactic trait 8 for the new node even when it refuses.
  SArbre* rien = Noeud("rien", 131, 0);
  SArbre* infinitif = Noeud("faire", 151, 1, 16);
  EXPECT_FALSE(Essaie(VetoCoocPronomIndefini131, infinitif, rien, 0));
  TraitsLexicaux t8;
  EXPECT_TRUE(c_.traitsAAjouter.Contient(DonneTraitsUnePosition(t8, 8)));
  EXPECT_TRUE(Essaie(VetoCoocPronomIndefini131, infinitif, rien, 1));
  EXPECT_EQ(c_.poids, 128);
  SArbre* rienDuTout = Noeud("rien", 132, 0);
  EXPECT_TRUE(Essaie(VetoCoocPronomIndefini131, infinitif, rienDuTout, 1));
  EXPECT_EQ(c_.poids, 64);  // halved unless the text is "rien du tout"
}

TEST_F(VetoPronoms, RepriseParPronomSujet) {
  SArbre* h = Noeud("est", 151, 1, 1);
  SArbre* d = Noeud("sien", 123, 0);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieRepriseParPronomSujet(h, d));  // no subject: nothing changes
  EXPECT_EQ(c_.poids, 128);
  SArbre* avecSujet = arbres_.Noeud(Lecture("est", 151, 1, 1), {essai::Gauche(Noeud("Paul", 47, 0), 295)});
  EXPECT_FALSE(c_.VerifieRepriseParPronomSujet(avecSujet, d));
  // «Le sien, il …» / «La sienne, il …»: a detached possessive that the
  // subject pronoun takes up must agree with it.
  SArbre* il = Noeud("il", 113, 2, 0, {}, 1408);
  il->mot->MetsGenre(1);
  il->mot->MetsNombre(1);
  SArbre* est = arbres_.Noeud(Lecture("est", 151, 3, 1), {essai::Gauche(il, 295)});
  for (std::uint8_t genre : {1, 2}) {
    SArbre* p = Noeud(genre == 1 ? "sien" : "sienne", 123, 0);
    p->mot->MetsGenre(genre);
    p->mot->MetsNombre(1);
    p->MetsTraitSyntaxique(20, true);
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieRepriseParPronomSujet(est, p), genre == 1) << int(genre);
    if (genre == 1) {
      EXPECT_EQ(c_.poids, 96);
    }
  }
}

// «y» read as a subject: only at the start of the sentence and never for a
// singular «avoir» («il y a»); a singular verb other than «aller» costs weight.
TEST_F(VetoPronoms, YSujet) {
  struct Cas {
    const char* verbe;
    NoMotFixe fixe;
    std::uint8_t nombre;
    int debutY;
    bool accepte;
    std::uint8_t poids;
  };
  const std::vector<Cas> cas = {
      {"a", MotFixeAvoir, 1, 0, false, 128},   {"ont", MotFixeAvoir, 2, 0, true, 128},
      {"faut", 0, 1, 0, true, 44},             {"va", MotFixeAller, 1, 0, true, 128},
      {"faut", 0, 1, 2, false, 128},
  };
  for (const Cas& k : cas) {
    SArbre* y = Noeud("y", 113, k.debutY, 0, {}, MotFixeYPronPers1417);
    SArbre* v = Noeud(k.verbe, 151, k.debutY + 1, 1, {}, k.fixe);
    v->mot->MetsNombre(k.nombre);
    EXPECT_EQ(Essaie(VetoCoocPronomPersonnel113, v, y, 0), k.accepte) << k.verbe << " " << k.debutY;
    EXPECT_EQ(c_.poids, k.poids) << k.verbe << " " << k.debutY;
  }
}

}  // namespace
