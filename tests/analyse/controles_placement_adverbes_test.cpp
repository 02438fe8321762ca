// Where an adverb may stand against its verb: the refusals and weights
// (128 = 100 %) of an adverb before and after the verb, and of the adverbial
// complement refusal test that runs them.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Lu;

class PlacementAdverbes : public essai::FixtureNoeuds {
 protected:
  PlacementAdverbes() : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g", "h"}) {}
};

TEST_F(PlacementAdverbes, UneFoisApresPas) {
  // «… pas une fois» is refused; «une fois» after a verb without «pas» is kept unchanged.
  SArbre* pas = Noeud({.categorie = 21, .position = 1, .fixe = 271}, 21);
  SArbre* verbe = Noeud({.categorie = 151, .position = 0, .modes = 1}, 151, {Droite(pas, 26)});
  EXPECT_FALSE(c_.VerifiePlacementAdverbe(Noeud({.categorie = 35, .position = 2, .fixe = 441}, 35), verbe, true));
  SArbre* autre = Noeud({.categorie = 151, .position = 4, .modes = 1}, 151);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifiePlacementAdverbe(Noeud({.categorie = 35, .position = 5, .fixe = 441}, 35), autre, true));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(PlacementAdverbes, LaAvantLeVerbe) {
  // «là» right before the verb in mid-sentence: halved, refused when it is a
  // proposed reading; before an imperative only the proposed reading's
  // second case applies (halved), before an infinitive it is refused.
  struct Cas {
    const char* nom;
    int origine;
    std::uint8_t modes;
    bool admis;
    int poids;
  };
  const Cas cas[] = {
      {"indicatif", 0, 1, true, 64},
      {"lecture proposée", 3, 1, false, 128},
      {"impératif, lecture proposée", 3, 8, true, 64},
      {"infinitif, lecture proposée", 3, 16, false, 128},
  };
  Noeud({.categorie = 45, .position = 0}, 45);
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* la = Noeud({.categorie = 35, .position = 1, .fixe = 370, .origine = k.origine}, 35);
    SArbre* verbe = Noeud({.categorie = 151, .position = 2, .modes = k.modes}, 151);
    EXPECT_EQ(c_.VerifiePlacementAdverbe(la, verbe, true), k.admis) << k.nom;
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
}

TEST_F(PlacementAdverbes, NonAvantLeVerbe) {
  // «non» before a finite verb only at the start of the sentence.
  SArbre* debut = Noeud({.categorie = 35, .position = 0, .fixe = 387}, 35);
  EXPECT_TRUE(c_.VerifieAdverbeAvantVerbe(debut, Noeud({.categorie = 151, .position = 1, .modes = 1}, 151), true));
  Noeud({.categorie = 45, .position = 2}, 45);
  SArbre* milieu = Noeud({.categorie = 35, .position = 3, .fixe = 387}, 35);
  EXPECT_FALSE(c_.VerifieAdverbeAvantVerbe(milieu, Noeud({.categorie = 151, .position = 4, .modes = 1}, 151), true));
}

TEST_F(PlacementAdverbes, ApresLeVerbe) {
  // «oui» after a verb of trait 2148 needs the verb's object; an adverb of
  // trait 1013 may not follow a bare adjective ending the verb group.
  SArbre* verbe = Noeud({.categorie = 151, .position = 0, .traits = {2148}, .modes = 1}, 151);
  EXPECT_FALSE(c_.VerifieAdverbeApresVerbe(Noeud({.categorie = 35, .position = 1, .fixe = 393}, 35), verbe));
  SArbre* objet = Noeud({.categorie = 45, .position = 1}, 45);
  SArbre* avecObjet =
      Noeud({.categorie = 151, .position = 0, .traits = {2148}, .modes = 1}, 151, {Droite(objet, 81)});
  EXPECT_TRUE(c_.VerifieAdverbeApresVerbe(Noeud({.categorie = 35, .position = 2, .fixe = 393}, 35), avecObjet));
  SArbre* adjectif = Noeud({.categorie = 51, .position = 5}, 51);
  SArbre* etre = Noeud({.categorie = 151, .position = 4, .modes = 1}, 151, {Droite(adjectif, 50)});
  EXPECT_FALSE(c_.VerifieAdverbeApresVerbe(Noeud({.categorie = 35, .position = 6, .traits = {1013}}, 35), etre));
}

TEST_F(PlacementAdverbes, PoidsSelonLaPlace) {
  // An unmarked adverb that also reads «cher» keeps a quarter on a verb of
  // trait 2658; after a co-occurrence attachment «bien» costs 70 %, and
  // nothing without the rule's flag.
  SArbre* verbe = Noeud({.categorie = 151, .position = 1, .traits = {2658}, .modes = 1}, 151);
  Noeud({.categorie = 51, .position = 2, .fixe = 49}, 51);
  c_.PenaliseAdverbeDeVerbe(Noeud({.categorie = 35, .position = 2}, 35), verbe, true);
  EXPECT_EQ(c_.poids, 32);
  SArbre* mange = Noeud({.categorie = 151, .position = 4, .modes = 1}, 151);
  SArbre* bien = Noeud({.categorie = 35, .position = 5, .fixe = 305}, 35);
  c_.ReinitialiseEtat();
  c_.marquesCoocs[0] = 0x10;
  c_.PenaliseAdverbeDeVerbe(bien, mange, false);
  EXPECT_EQ(c_.poids, 128);
  c_.PenaliseAdverbeDeVerbe(bien, mange, true);
  EXPECT_EQ(c_.poids, 89);
}

TEST_F(PlacementAdverbes, AdverbePrisParLaFinDuGroupe) {
  // «là» after a plural determined group ending the verb group belongs to the
  // group («… ces gens là»), not to the verb; after a bare noun it may go to the verb.
  SArbre* ces = Noeud({.categorie = 53, .position = 1, .traits = {1068}}, 53);
  SArbre* gens = Noeud({.categorie = 45, .position = 2}, 510, {essai::Gauche(ces, 122)});
  SArbre* voit = Noeud({.categorie = 151, .position = 0, .modes = 1}, 151, {Droite(gens, 81)});
  EXPECT_TRUE(c_.EstAdverbeApresVerbeRefuse(voit, Noeud({.categorie = 35, .position = 3, .fixe = 370}, 35), true));
  SArbre* nom = Noeud({.categorie = 45, .position = 5}, 510);
  SArbre* autre = Noeud({.categorie = 151, .position = 4, .modes = 1}, 151, {Droite(nom, 81)});
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.EstAdverbeApresVerbeRefuse(autre, Noeud({.categorie = 35, .position = 6, .fixe = 370}, 35), true));
}

TEST_F(PlacementAdverbes, ComplementCirconstancielRefuse) {
  // Trait 1344 refuses at once; «juste» before «avant» is kept at 75 %.
  SArbre* verbe = Noeud({.categorie = 151, .position = 0, .modes = 1}, 151);
  EXPECT_TRUE(c_.EstComplementCirconstancielRefuse(Noeud({.categorie = 35, .position = 1, .traits = {1344}}, 35),
                                                   verbe, true));
  c_.ReinitialiseEtat();
  Noeud({.categorie = 5, .position = 3, .fixe = 1432}, 5);
  EXPECT_FALSE(
      c_.EstComplementCirconstancielRefuse(Noeud({.categorie = 35, .position = 2, .fixe = 369}, 35), verbe, true));
  EXPECT_EQ(c_.poids, 96);
}

}  // namespace
