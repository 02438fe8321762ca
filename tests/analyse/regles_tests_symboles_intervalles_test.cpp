// The rule tests of number ranges, typographic symbols, indefinites after a
// number and comparative correlatives on hand-made trees
// over readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/controles_symboles_intervalles.h"
#include "analyse/regles_tests.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Lu;

class ReglesNombres : public essai::FixtureNoeuds {
 protected:
  ReglesNombres() : FixtureNoeuds({"a", "b", "c"}) {}
  // A number of word category `mot` at `p`, written `texte`, of value `v`.
  SArbre* Nombre(int p, std::uint16_t mot, std::uint16_t noeud, std::int64_t v, const char* texte) {
    SArbre* n = Noeud({.categorie = mot, .position = p, .texte = texte}, noeud);
    n->mot->MetsValeurNumerique(v);
    return n;
  }
};

// Two numbers in a row that give an approximate value («deux trois jours»):
// increasing, consecutive or 5, 10, 2 or 50 apart at the scale of the smaller
// one; number words at most 16 after a word of category 701; digits of equal
// length, consecutive above 10 at 75 % and below 100 only (so not 1990 1991).
TEST_F(ReglesNombres, NuanceDeNombres) {
  struct Cas {
    std::uint16_t mot;
    std::int64_t a, b;
    const char *ta, *tb;
    bool admis;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {71, 2, 3, "deux", "trois", true, 128},     {71, 3, 2, "trois", "deux", false, 0},
      {71, 4, 6, "quatre", "six", false, 0},      {71, 10, 12, "dix", "douze", true, 128},
      {71, 5, 10, "cinq", "dix", true, 128},      {71, 20, 30, "vingt", "trente", false, 0},
      {69, 10, 11, "10", "11", true, 96},         {69, 100, 101, "100", "101", false, 0},
      {69, 3, 4, "3", "4", true, 128},            {69, 5, 10, "5", "10", false, 0},
      {69, 20, 25, "20", "25", true, 128},        {69, 20, 27, "20", "27", false, 0},
      {69, 1990, 1991, "1990", "1991", false, 0}, {69, 150, 151, "150", "151", false, 0},
  };
  for (const Cas& k : cas) {
    SArbre* d = Nombre(0, k.mot, 701, k.a, k.ta);
    SArbre* h = Nombre(1, k.mot, 582, k.b, k.tb);
    c_.ReinitialiseEtat();
    ASSERT_EQ(RegleNombreNuance(&c_, h, d), k.admis) << k.ta << " " << k.tb;
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.poids) << k.ta << " " << k.tb;
    }
  }
  // Without category 701 nor morphological flag 4, a number word needs more.
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleNombreNuance(&c_, Nombre(1, 71, 582, 3, "trois"), Nombre(0, 71, 582, 2, "deux")));
}

// «deux autres», «trois chacun»: an indefinite pronoun after a cardinal from
// 2 to 9.
TEST_F(ReglesNombres, IndefiniApresCardinalDeDeuxANeuf) {
  for (std::int64_t v : {1, 2, 9, 10, 12}) {
    SArbre* nombre = Nombre(0, 71, 582, v, "n");
    SArbre* pronom = Noeud({.categorie = 133, .position = 1}, 133);
    c_.ReinitialiseEtat();
    EXPECT_EQ(RegleIndefiniApresNombre(&c_, nombre, pronom), v >= 2 && v <= 9) << v;
  }
}

class ReglesSymboles : public essai::FixtureNoeuds {
 protected:
  ReglesSymboles() : FixtureNoeuds({"copyright", "©", "2024", "x", "©", "2024"}) {}
};

// «copyright ©» makes category 691; «© 2024» makes 690, unless «copyright»
// stands before the sign.
TEST_F(ReglesSymboles, CopyrightEtAnnee) {
  SArbre* copyright = Noeud({.categorie = 45, .position = 0, .fixe = MotFixeCopyright}, 45);
  SArbre* signe = Noeud({.categorie = 192, .position = 1}, 192);
  c_.ReinitialiseEtat();
  ASSERT_TRUE(RegleSymboleTypographique(&c_, copyright, signe));
  EXPECT_EQ(c_.categorieResultat, 691);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleSymboleTypographique(&c_, Noeud({.categorie = 100, .position = 2}, 100), signe));
  SArbre* seul = Noeud({.categorie = 192, .position = 4}, 192);
  c_.ReinitialiseEtat();
  ASSERT_TRUE(RegleSymboleTypographique(&c_, Noeud({.categorie = 100, .position = 5}, 100), seul));
  EXPECT_EQ(c_.categorieResultat, 690);
}

// A symbol 197 typed between two words without blanks («arch/configs») is
// part of them; with a blank on either side it may stand apart.
TEST_F(ReglesSymboles, SymboleColleEntreDeuxMots) {
  for (int blancs : {0, 1}) {
    const int p = blancs ? 0 : 3;
    SArbre* avant = Noeud({.categorie = 45, .position = p}, 45);
    avant->mot->MetsEspaceApres(blancs, blancs ? 1 : 0);
    SArbre* barre = Noeud({.categorie = 197, .position = p + 1, .texte = "/"}, 197);
    barre->mot->MetsEspaceApres(0, 0);
    c_.ReinitialiseEtat();
    EXPECT_EQ(RegleSymboleTypographique(&c_, avant, barre), blancs == 1) << blancs;
  }
}

// A comparative correlative keeps traits 17 and 7 down and names the new
// node by its head; a head of group 632 keeps the rule's result when asked.
TEST_F(ReglesSymboles, CorrelatifComparatif) {
  struct Cas {
    std::uint16_t tete;
    bool applique;
    std::uint16_t attendu;
  };
  const Cas cas[] = {{205, false, 324}, {51, false, 323}, {35, false, 326}, {510, true, 1}};
  for (const Cas& k : cas) {
    SArbre* tete = Noeud({.categorie = k.tete, .position = 3}, k.tete);
    SArbre* que = Noeud({.categorie = 170, .position = 4}, 322);
    c_.ReinitialiseEtat();
    c_.categorieResultat = 1;
    ASSERT_TRUE(c_.VerifieCorrelatifComparatif(tete, que, k.applique)) << k.tete;
    EXPECT_EQ(c_.categorieResultat, k.attendu) << k.tete;
    EXPECT_TRUE(c_.traitsABloquer.Bit(17));
    EXPECT_TRUE(c_.traitsABloquer.Bit(7));
  }
}

}  // namespace
