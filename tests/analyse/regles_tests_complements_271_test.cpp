// Rule tests of the relative clauses and clause complements of a nominal
// head (relation 271), on readings placed in a sentence: agreement and the
// trait the new node inherits, the weights of the complements of 485 and of
// the infinitive, the inflection information the heads need, and the result
// category of a pronoun's complement.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class Complements271 : public essai::FixtureNoeuds {
 protected:
  Complements271() : FixtureNoeuds({"tete", "proposition", "x"}) {}
  // A head at position 0 (word category, node category, information) and its
  // clause at position 1.
  SArbre* Tete(std::uint16_t categorieMot, std::uint16_t categorieNoeud, std::vector<std::uint16_t> infos = {},
               std::uint8_t genre = 1, std::uint8_t nombre = 1, NoMotFixe fixe = 0,
               std::vector<std::uint16_t> traits = {}) {
    return Noeud({.categorie = categorieMot,
                  .position = 0,
                  .traits = traits,
                  .infos = infos,
                  .fixe = fixe,
                  .genre = genre,
                  .nombre = nombre},
                 categorieNoeud);
  }
  SArbre* Proposition(std::uint16_t categorieNoeud, std::uint8_t nombre = 1, NoMotFixe fixe = 0) {
    return Noeud({.categorie = 151, .position = 1, .fixe = fixe, .nombre = nombre, .modes = 1}, categorieNoeud);
  }
};

TEST_F(Complements271, AccordDeLaRelativeEtTrait54) {
  // «le chat qui dort»: the numbers agree, nothing inherited.
  SArbre* chat = Tete(45, 510);
  chat->MetsTraitSyntaxique(54, true);
  EXPECT_TRUE(RegleComplementNominal(&c_, chat, Proposition(488)));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_FALSE(c_.traitsAAjouter.Bit(54));
  // «les chats qui dort»: accepted, the new node inherits trait 54 of its head.
  c_.ReinitialiseEtat();
  SArbre* chats = Tete(45, 510, {}, 1, 2);
  chats->MetsTraitSyntaxique(54, true);
  EXPECT_TRUE(RegleComplementNominal(&c_, chats, Proposition(454)));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(54));
  // Without trait 54 on the head the disagreement still gives it to the new node.
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleComplementNominal(&c_, Tete(45, 510, {}, 1, 2), Proposition(454)));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(54));
}

TEST_F(Complements271, PoidsSelonLaTete) {
  struct Cas {
    bool (*regle)(ContexteAnalyse*, SArbre*, SArbre*);
    std::uint16_t proposition;
    std::vector<std::uint16_t> infos;  // of the head
    NoMotFixe fixe;                    // of the head
    bool accepte;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {RegleComplement485, 485, {1466}, 0, true, 96},          // 75 %
      {RegleComplement485, 485, {1645}, 0, true, 128},         // a place: unchanged
      {RegleComplement485, 485, {}, 0, true, 32},              // quartered
      {RegleComplementInfinitif479, 479, {}, 0, true, 54},     // 85 % then halved
      {RegleComplementInfinitif479, 479, {}, 957, true, 108},  // «fin»: 85 % only
      {RegleComplement453, 453, {}, 0, false, 128},            // the head needs information
      {RegleComplement453, 453, {1511}, 0, true, 128},         // 1511 without 1645
      {RegleComplement453, 453, {1511, 1645}, 0, false, 128},  // 1511 with 1645
      {RegleComplement453, 453, {1677}, 0, true, 128},         // 1677 alone
      {RegleComplement489, 489, {}, 0, false, 128},            // needs 1717 or 1703
      {RegleComplement489, 489, {1703}, 0, true, 128},
      {RegleComplement623, 623, {}, 0, false, 128},  // needs 1862, «date» or «durer»
      {RegleComplement623, 623, {1862}, 0, true, 128},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* tete = Tete(45, 510, k.infos, 1, 1, k.fixe);
    EXPECT_EQ(k.regle(&c_, tete, Proposition(k.proposition)), k.accepte) << k.proposition << " " << k.fixe;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.proposition << " " << k.fixe;
    }
  }
}

TEST_F(Complements271, ConditionsDeLaTete) {
  // A clause 453 hands its trait 7 down to no one.
  SArbre* ou = Proposition(453);
  ou->MetsTraitSyntaxique(7, true);
  EXPECT_TRUE(RegleComplement453(&c_, Tete(45, 510, {1677}), ou));
  EXPECT_TRUE(c_.traitsABloquer.Bit(7));
  // A 623 complement of a head with a number other than one, or with a right complement 94.
  c_.ReinitialiseEtat();
  SArbre* x = l_.Noeud(l_.Ajoute({.categorie = 45, .position = 2}));
  SArbre* tete = l_.Noeud(l_.Ajoute({.categorie = 45, .position = 0, .infos = {1862}}), {Droite(x, 94)});
  tete->MetsCategorie(510);
  EXPECT_FALSE(RegleComplement623(&c_, tete, Proposition(623)));
  // «faire» after a noun without trait 2514 is refused; another verb passes.
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleComplementFaire492(&c_, Tete(45, 510), Proposition(492, 1, MotFixeFaireV)));
  EXPECT_TRUE(RegleComplementFaire492(&c_, Tete(45, 510), Proposition(492)));
  // «qui de droit» takes no complement 452.
  EXPECT_FALSE(RegleComplement452(&c_, Tete(45, 510, {}, 1, 1, MotFixeQuiDeDroit), Proposition(452)));
  EXPECT_TRUE(RegleComplement452(&c_, Tete(45, 510), Proposition(452)));
}

TEST_F(Complements271, CategorieDuComplementDePronom) {
  // «celui qui…»: the demonstrative's group becomes 333; a personal pronoun keeps its category.
  EXPECT_TRUE(RegleComplement271DePronom(&c_, Tete(121, 121, {}, 1, 1, MotFixeCelui, {1434}), Proposition(488)));
  EXPECT_EQ(c_.categorieResultat, 333);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleComplement271DePronom(&c_, Tete(109, 109), Proposition(454)));
  EXPECT_EQ(c_.categorieResultat, 109);
  // A complement of group 623 only after «celui».
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleComplement271DePronom(&c_, Tete(121, 121), Proposition(478)));
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleComplement271DePronom(&c_, Tete(121, 121, {}, 1, 1, MotFixeCelui, {1434}), Proposition(478)));
  EXPECT_EQ(c_.categorieResultat, 333);
}

TEST_F(Complements271, PronomQuiPrendUneProposition) {
  // Which pronoun takes which clause, and what «celui-ci», «celui-là» cost
  // before a clause that is not independent.
  struct Cas {
    const char* nom;
    std::uint16_t categorieMot;
    std::vector<std::uint16_t> traits;
    NoMotFixe fixe;
    std::uint16_t proposition;
    bool independante;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"«toi qui sais»", 109, {}, 0, 454, false, true, 128},
      {"personal pronoun, bound clause 488", 109, {}, 0, 488, false, false, 128},
      {"personal pronoun, independent clause", 109, {}, 0, 488, true, true, 128},
      {"«celui que tu vois» (1434)", 121, {1434}, 0, 488, false, true, 128},
      {"no trait: refused", 121, {}, 0, 488, false, false, 128},
      {"1436 with a clause 485", 129, {1436}, 0, 485, false, true, 128},
      {"1436 with another clause", 129, {1436}, 0, 488, false, false, 128},
      {"1435, bound clause", 131, {1435}, 0, 488, false, false, 128},
      {"1435, independent clause", 131, {1435}, 0, 488, true, true, 128},
      {"«celui-là que»", 121, {1434}, 1500, 488, false, true, 108},
      {"«celui-ci que»", 121, {1434}, 1499, 488, false, true, 89},
      {"«celui-ci», independent clause", 121, {1434}, 1499, 488, true, true, 128},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* tete = Tete(k.categorieMot, k.categorieMot, {}, 1, 1, k.fixe, k.traits);
    SArbre* proposition = Proposition(k.proposition);
    if (k.independante) {
      proposition->MetsTraitSyntaxique(20, true);
      proposition->MetsTraitSyntaxique(25, true);
    }
    EXPECT_EQ(c_.VerifieDemonstratifAvecProposition(tete, proposition), k.accepte) << k.nom;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
}

}  // namespace
