// Rule tests of introduced groups, subordinating conjunctions and the
// determiners of adjectival and special heads, on hand-made trees.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/regles_tests.h"
#include "mots/table_mots_fixes.h"

namespace {

class ReglesGroupes : public ::testing::Test {
 protected:
  SArbre* Noeud(const char* texte, std::uint16_t categorie, int debut, std::uint8_t genre, std::uint8_t nombre,
                std::initializer_list<std::uint16_t> traits = {}, NoMotFixe fixe = 0,
                std::initializer_list<essai::Lien> liens = {}) {
    const std::int32_t noMot = fixe ? TableMotsFixes[fixe].noMot : 1000;
    auto* m = essai::Lecture<Mot_AvecMorpho>(nullptr, texte, categorie, traits, debut, debut + 1, 0, noMot);
    m->MetsGenre(genre);
    m->MetsNombre(nombre);
    mots_.emplace_back(m);
    return arbres_.Noeud(m, liens);
  }
  ContexteAnalyse c_{nullptr, nullptr};
  essai::Arbres arbres_;
  std::vector<std::unique_ptr<Mot>> mots_;
};

TEST_F(ReglesGroupes, CategorieDuGroupeIntroduit) {
  struct Cas {
    std::uint16_t groupe;
    std::uint16_t categoriePreposition;
    NoMotFixe preposition;
    std::uint16_t attendue;
  };
  const Cas cas[] = {
      {457, 6, 0, 408},
      {457, 5, 0, 393},
      {457, 4, MotFixeAvecPrep, 459},  // «de» before «à» before the others
      {285, 4, MotFixePourPrep, 439},
      {439, 4, 0, 439},  // the two heads of a row agree
      {45, 6, 0, 406},
      {45, 5, 0, 390},
      {45, 4, MotFixeAvecPrep, 436},  // any other group
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* p = Noeud("p", k.categoriePreposition, 0, 0, 0, {}, k.preposition);
    SArbre* g = Noeud("g", 45, 1, 1, 1);
    g->MetsCategorie(k.groupe);
    EXPECT_TRUE(c_.ChoisitCategorieResultat(g, p));
    EXPECT_EQ(c_.categorieResultat, k.attendue) << k.groupe << " " << k.categoriePreposition;
  }
}

TEST_F(ReglesGroupes, DeterminantDevantAdjectif) {
  // «le petit»: 70 % and the determined tail.
  SArbre* le = Noeud("le", 53, 0, 1, 1, {1066});
  SArbre* petit = Noeud("petit", 51, 1, 1, 1);
  petit->MetsCategorie(631);
  petit->MetsTraitSyntaxique(79, true);
  EXPECT_TRUE(RegleDeterminantDevantAdjectif(&c_, petit, le));
  EXPECT_EQ(c_.poids, 89);
  EXPECT_TRUE(c_.traitsAEnlever.Bit(79));
  // «le non violent»: accepted at once, trait 79 kept.
  c_.ReinitialiseEtat();
  SArbre* le2 = Noeud("le", 53, 0, 1, 1, {1066});
  SArbre* non = Noeud("non", 35, 1, 0, 0, {}, MotFixeNonAdv);
  SArbre* violent = Noeud("violent", 51, 2, 1, 1, {}, 0, {essai::Gauche(non, 25)});
  violent->MetsCategorie(631);
  violent->MetsTraitSyntaxique(79, true);
  EXPECT_TRUE(RegleDeterminantDevantAdjectif(&c_, violent, le2));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_FALSE(c_.traitsAEnlever.Bit(79));
  // A 256 determiner of category 54 is refused before the adjective.
  c_.ReinitialiseEtat();
  SArbre* det54 = Noeud("d", 54, 0, 1, 1, {1066});
  EXPECT_FALSE(RegleDeterminant256DevantAdjectif(&c_, petit, det54));
}

// The refusals of a determiner before an adjectival head: a participle that
// already governs a complement is a verb («d’effectué des mesures»), «un
// seul», «tel» and a determiner read by a confusion are no determined groups.
TEST_F(ReglesGroupes, DeterminantDevantAdjectifRefuse) {
  struct Cas {
    const char* nom;
    SArbre* tete;
    SArbre* determinant;
    bool accepte;
  };
  SArbre* mesures = Noeud("mesures", 45, 2, 2, 2);
  SArbre* effectue = Noeud("effectué", 208, 1, 1, 1, {}, 0, {essai::Droite(mesures, 92)});
  SArbre* seul = Noeud("seul", 51, 1, 1, 1, {}, MotFixeSeulAdj);
  SArbre* tel = Noeud("tel", 51, 1, 1, 1, {}, MotFixeTelAdj);
  SArbre* petit = Noeud("petit", 51, 1, 1, 1);
  SArbre* confondu = Noeud("le", 53, 0, 1, 1, {1066});
  confondu->mot->MetsOrigine(1);
  const Cas cas[] = {
      {"participe et complément", effectue, Noeud("d’", 53, 0, 3, 3), false},
      {"un seul", seul, Noeud("un", 53, 0, 1, 1, {}, MotFixeUnDet), false},
      {"le tel", tel, Noeud("le", 53, 0, 1, 1, {1066}), false},
      {"déterminant d'une confusion", petit, confondu, false},
      {"le petit", petit, Noeud("le", 53, 0, 1, 1, {1066}), true},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    k.tete->MetsCategorie(631);
    EXPECT_EQ(RegleDeterminantDevantAdjectif(&c_, k.tete, k.determinant), k.accepte) << k.nom;
  }
}

TEST_F(ReglesGroupes, DeterminantDeDateOuDeNumero) {
  struct Cas {
    std::uint16_t tete;
    std::uint16_t trait;  // of the determiner, 0 for none
    bool accepte;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {91, 0, false, 128},   {91, 1068, true, 128},  // a date wants 1066 or 1068
      {91, 1066, true, 128}, {86, 0, true, 89},      // a fraction without 1066: 70 %
      {87, 0, false, 128},   {93, 1066, true, 128},  // a telephone number or postal code wants 1066
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* det =
        Noeud("le", 53, 0, 1, 1,
              k.trait ? std::initializer_list<std::uint16_t>{k.trait} : std::initializer_list<std::uint16_t>{});
    SArbre* tete = Noeud("x", 45, 1, 1, 1);
    tete->MetsCategorie(k.tete);
    tete->MetsTraitSyntaxique(79, true);
    EXPECT_EQ(RegleDeterminantDateOuNumero(&c_, tete, det), k.accepte) << k.tete << " " << k.trait;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.tete << " " << k.trait;
      EXPECT_TRUE(c_.traitsAEnlever.Bit(79));
    }
  }
}

TEST_F(ReglesGroupes, TetesSpeciales) {
  SArbre* le = Noeud("le", 53, 0, 1, 1, {1066});
  SArbre* mot = Noeud("mot", 714, 1, 1, 1);
  EXPECT_TRUE(RegleMotClicSimple(&c_, mot, le));
  SArbre* adj = Noeud("a", 51, 2, 1, 1);
  SArbre* motAvecDependant = Noeud("mot", 714, 1, 1, 1, {}, 0, {essai::Droite(adj, 150)});
  EXPECT_FALSE(RegleMotClicSimple(&c_, motAvecDependant, le));
  // Not a coordination: refused whatever the categories.
  SArbre* groupe = Noeud("g", 45, 1, 1, 1);
  groupe->MetsCategorie(404);
  EXPECT_FALSE(RegleDeterminantDeCoordination(&c_, groupe, le));
  // A masculine singular determiner before a 739 head.
  EXPECT_TRUE(RegleDeterminantMasculin739(&c_, groupe, le));
  SArbre* la = Noeud("la", 53, 0, 2, 1, {1066});
  EXPECT_FALSE(RegleDeterminantMasculin739(&c_, groupe, la));
}

TEST_F(ReglesGroupes, LorsquePossible) {
  struct Cas {
    NoMotFixe conjonction;
    std::uint8_t genre;
    bool accepte;
  };
  for (const Cas& k : {Cas{MotFixeLorsque, 1, true}, {MotFixeLorsque, 2, false}, {MotFixeQuandConj479, 1, false}}) {
    SArbre* conj = Noeud("c", 174, 0, 0, 0, {}, k.conjonction);
    SArbre* possible = Noeud("possible", 51, 1, k.genre, 1, {}, MotFixePossible);
    EXPECT_EQ(RegleLorsquePossible(&c_, possible, conj), k.accepte) << k.conjonction << " " << int(k.genre);
  }
  // The same singular pair is refused as a conjunction before an adjective.
  SArbre* lorsque = Noeud("lorsque", 174, 0, 0, 0, {1060}, MotFixeLorsque);
  SArbre* possible = Noeud("possible", 51, 1, 1, 1, {}, MotFixePossible);
  EXPECT_FALSE(RegleConjonctionDevantAdjectif(&c_, possible, lorsque));
}

TEST_F(ReglesGroupes, ApresIntroducteurDeGroupe631) {
  // «de» before an adjective group gives 402; before «tel» it needs a
  // pronoun 131 or 144 right before it.
  SArbre* de = Noeud("de", 6, 0, 0, 0);
  SArbre* grand = Noeud("grand", 51, 1, 1, 1);
  grand->MetsCategorie(631);
  EXPECT_TRUE(RegleIntroductionGroupe631(&c_, grand, de));
  EXPECT_EQ(c_.categorieResultat, 402);
  c_.ReinitialiseEtat();
  SArbre* tel = Noeud("tel", 51, 1, 1, 1, {}, MotFixeTelAdj);
  tel->MetsCategorie(631);
  EXPECT_FALSE(RegleIntroductionGroupe631(&c_, tel, de));
  // Another preposition than «pour», «à», «sauf», «excepté», «en» refuses.
  SArbre* dans = Noeud("dans", 4, 0, 0, 0);
  EXPECT_FALSE(RegleIntroductionGroupe631(&c_, grand, dans));
}

}  // namespace
