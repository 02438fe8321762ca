// Rule tests of approximations, conjunctions, apostrophes, «mais» at the
// end and interjection complements on readings placed in a sentence: the
// cases a real sentence of the built dictionary does not reach.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_appositions.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "constantes/groupes_categories.h"

namespace {

using Phrase = essai::PhraseDeRegles;

TEST(ReglesConjonctions, PronomIndefiniCoordonneDonneSaCategorie) {
  // «et rien ,»: a head 131 makes a node 263 whatever the rule names; a head 318 keeps 318.
  for (const auto& [categorie, attendue] : {std::pair{131, 263}, std::pair{318, 318}}) {
    Phrase p({"et", "rien", ","});
    SArbre* et = p.Noeud(157, 0);
    SArbre* tete = p.Noeud(categorie, 1);
    p.Noeud(184, 2);
    p.Prepare(34);
    ASSERT_TRUE(RegleCoordinationPronomIndefini(&p.contexte, tete, et)) << categorie;
    EXPECT_EQ(p.contexte.categorieResultat, attendue);
  }
  // Without a comma or the sentence's end after it: refused.
  Phrase q({"et", "rien", "ici"});
  EXPECT_FALSE(RegleCoordinationPronomIndefini(&q.contexte, q.Noeud(131, 1), q.Noeud(157, 0)));
}

TEST(ReglesConjonctions, CoordinationEnTeteSelonLaCategorie) {
  // An adverb in «-ment» whose dependants are all of relation 25 at the start takes «et»; a noun never does.
  Phrase p({"heureusement", "et"});
  SArbre* et = p.Noeud(157, 1);
  EXPECT_TRUE(RegleCoordinationEnTete(&p.contexte, p.Noeud(35, 0, {1015}), et));
  EXPECT_FALSE(RegleCoordinationEnTete(&p.contexte, p.Noeud(35, 0, {}, 272), et));  // «plus»
  EXPECT_FALSE(RegleCoordinationEnTete(&p.contexte, p.Noeud(45, 0, {1015}), et));
}

TEST(ReglesConjonctions, UnionDeNomsSansBarreOblique) {
  // Two nouns joined by «&» or «et» (trait 1019): accepted, unless the conjunction holds a slash.
  Phrase p({"recherche", "et", "développement"});
  EXPECT_TRUE(RegleUnionNom(&p.contexte, p.Noeud(45, 0, {1019}), p.Noeud(157, 1)));
  EXPECT_FALSE(RegleUnionNom(&p.contexte, p.Noeud(45, 0), p.Noeud(157, 1)));  // no trait 1019
  Phrase q({"recherche", "et/ou", "développement"});
  EXPECT_FALSE(RegleUnionNom(&q.contexte, q.Noeud(45, 0, {1019}), q.Noeud(157, 1)));
}

TEST(ReglesConjonctions, UnionDeNombres) {
  // «vingt et»: accepted; «moins» is the only comparative taken; a coordinated number or one with a 98 is not.
  Phrase p({"vingt", "et", "moins"});
  SArbre* vingt = p.Noeud(71, 0);
  EXPECT_TRUE(RegleUnionNombre(&p.contexte, vingt, p.Noeud(157, 1)));
  EXPECT_TRUE(RegleUnionNombre(&p.contexte, vingt, p.Noeud(36, 2, {}, 382)));
  EXPECT_FALSE(RegleUnionNombre(&p.contexte, vingt, p.Noeud(36, 2)));
  EXPECT_FALSE(RegleUnionNombre(&p.contexte, p.Noeud(71, 0, {1221}), p.Noeud(157, 1)));
}

TEST(ReglesApostrophes, GenreDeLaTeteEtDeLApostrophe) {
  // Same gender: refused after the group, admitted before it.
  Phrase p({"madame", "chère"});
  SArbre* tete = p.Noeud(510, 0, {1177, 1247}, 0, 2);
  SArbre* apres = p.Noeud(292, 1, {1177, 1247}, 0, 2);
  apres->MetsTraitSyntaxique(27, true);
  EXPECT_FALSE(RegleApostropheApresGroupe(&p.contexte, tete, apres));
  SArbre* avant = p.Noeud(292, 1, {1177, 1247}, 0, 2);
  avant->MetsTraitSyntaxique(28, true);
  EXPECT_TRUE(RegleApostropheAvantGroupe(&p.contexte, tete, avant));
  // A masculine head with a feminine apostrophe after it: admitted.
  SArbre* masculin = p.Noeud(510, 0, {1177, 1247}, 0, 1);
  EXPECT_TRUE(RegleApostropheApresGroupe(&p.contexte, masculin, apres));
  // Without traits 1177 and 1247 (or 1127) on both: refused.
  EXPECT_FALSE(RegleApostropheAvantGroupe(&p.contexte, p.Noeud(510, 0, {}, 0, 2), avant));
}

TEST(ReglesInterjections, AdverbeAvantOuApresLInterjection) {
  // «bien merci»: before an interjection that has a dependant of its own, refused; after it, accepted.
  Phrase p({"bien", "merci", "beaucoup"});
  SArbre* merci = p.Noeud(1, 1, {2070});
  SArbre* avant = p.Noeud(35, 0, {2071});
  EXPECT_TRUE(RegleInterjectionAdverbe(&p.contexte, merci, avant));
  SArbre* avecDependant = p.Attache(p.Noeud(1, 1, {2070}), p.Noeud(35, 2, {2071}), 193, 1);
  ASSERT_NE(avecDependant, nullptr);
  EXPECT_FALSE(RegleInterjectionAdverbe(&p.contexte, avecDependant, avant));
  EXPECT_TRUE(RegleInterjectionAdverbe(&p.contexte, merci, p.Noeud(35, 2, {2071})));
  EXPECT_FALSE(RegleInterjectionAdverbe(&p.contexte, merci, p.Noeud(35, 2)));  // no trait 2071
}

TEST(ReglesRepetitions, MotsDeterminesDifferents) {
  // «plus loin, plus loin»: the left dependants 25 are the same word: accepted; «moins»: refused.
  Phrase p({"plus", "loin", "plus", "loin"});
  auto groupe = [&](int position, NoMotFixe adverbe) {
    return p.AttacheAGauche(p.Noeud(35, position + 1), p.Noeud(35, position, {}, adverbe), 25, 35);
  };
  SArbre* tete = groupe(0, 272);
  SArbre* meme = groupe(2, 272);
  SArbre* autre = groupe(2, 382);
  ASSERT_TRUE(tete && meme && autre);
  meme->type = tete->type;
  autre->type = tete->type;
  EXPECT_TRUE(RegleRepetitionDeterminee(&p.contexte, tete, meme));
  EXPECT_FALSE(RegleRepetitionDeterminee(&p.contexte, tete, autre));
}

}  // namespace
