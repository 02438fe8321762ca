// Rule tests of adverbs, negation, «tout», auxiliaries and adverbs after a
// group, on readings placed in a sentence: the traits they add, block or
// remove, their weights and result categories, and the refusals that hinge
// on a neighbouring word.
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

class ReglesAdverbesAuxiliaires : public essai::FixtureNoeuds {
 protected:
  ReglesAdverbesAuxiliaires() : FixtureNoeuds({"a", "b", "c", "d", "e"}) {}
};

TEST_F(ReglesAdverbesAuxiliaires, NegationDevantAdverbeAjouteLeTrait102) {
  // «pas souvent»: the negation is kept from rising with its trait 7, and the
  // new node gets trait 102 though the head lacks it.
  SArbre* souvent = Noeud({.categorie = 35, .position = 1}, 35);
  SArbre* pas = Noeud({.categorie = 21, .position = 0, .fixe = 271}, 21);
  EXPECT_TRUE(RegleNegationDevantAdverbe(&c_, souvent, pas));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(102));
  EXPECT_TRUE(c_.traitsABloquer.Bit(7));
  // Another adverb than «pas», «plus», «jamais» or «guère» is refused.
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleNegationDevantAdverbe(&c_, souvent, Noeud({.categorie = 21, .position = 0}, 21)));
}

// «pas» before «comme» is refused when it also reads as a noun after a word
// that reads as a determiner (a determiner, a probable adjective, a masculine
// singular trait-1064 word); after another word it is accepted.
TEST_F(ReglesAdverbesAuxiliaires, NegationDevantCommeSelonLeMotPrecedent) {
  const struct {
    Lu avant;
    bool accepte;
  } cas[] = {
      {{.categorie = 53, .position = 1}, false},
      {{.categorie = 51, .position = 1, .pourcentage = 100}, false},
      {{.categorie = 51, .position = 1, .pourcentage = 60}, true},
      {{.categorie = 45, .position = 1, .traits = {1064}, .genre = 1, .nombre = 1}, false},
      {{.categorie = 45, .position = 1, .traits = {1064}, .genre = 2, .nombre = 1}, true},
  };
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"a", "un", "pas", "comme"});
    l.Ajoute(k.avant);
    SArbre* pas = l.Noeud(l.Ajoute({.categorie = 21, .position = 2, .fixe = 271}));
    l.Ajoute({.categorie = 45, .position = 2});
    SArbre* comme = l.Noeud(l.Ajoute({.categorie = 154, .position = 3, .fixe = 313}));
    EXPECT_EQ(RegleAdverbeDevantComme(&c_, comme, pas), k.accepte) << int(k.avant.categorie);
  }
}

TEST_F(ReglesAdverbesAuxiliaires, ToutDevantAdverbeSelonAccord) {
  // A feminine plural «tout» in mid-sentence: halved, then 85 %: 128 → 64 → 54.
  SArbre* tete = Noeud({.categorie = 35, .position = 2, .traits = {3694}}, 35);
  SArbre* toutes = Noeud({.categorie = 42, .position = 1, .genre = 2, .nombre = 2}, 42);
  EXPECT_TRUE(RegleToutDevantAdverbe(&c_, tete, toutes));
  EXPECT_EQ(c_.poids, 54);
  // A masculine singular «tout» in mid-sentence: 85 % only; another adverb
  // of trait 1448: unchanged.
  const struct {
    Lu dependant;
    std::uint8_t poids;
  } cas[] = {{{.categorie = 42, .position = 1, .genre = 1, .nombre = 1}, 108},
             {{.categorie = 35, .position = 1, .traits = {1448}}, 128}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    EXPECT_TRUE(RegleToutDevantAdverbe(&c_, tete, Noeud(k.dependant, k.dependant.categorie)));
    EXPECT_EQ(c_.poids, k.poids) << k.dependant.categorie;
  }
  // A head without trait 3694 refuses.
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleToutDevantAdverbe(&c_, Noeud({.categorie = 35, .position = 2}, 35), toutes));
  // Relation 34: a masculine singular «tout» leaves the weight unchanged; a
  // feminine one before a consonant costs 75 %.
  c_.ReinitialiseEtat();
  SArbre* adverbe = Noeud({.categorie = 35, .position = 3, .traits = {1038}, .texte = "doucement"}, 35);
  EXPECT_TRUE(RegleToutDevantAdverbeAccorde(&c_, adverbe,
                                            Noeud({.categorie = 42, .position = 2, .genre = 1, .nombre = 1}, 42)));
  EXPECT_EQ(c_.poids, 128);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleToutDevantAdverbeAccorde(&c_, adverbe,
                                            Noeud({.categorie = 42, .position = 2, .genre = 2, .nombre = 1}, 42)));
  EXPECT_EQ(c_.poids, 96);
}

TEST_F(ReglesAdverbesAuxiliaires, NegationDevantNomSelonLaPlace) {
  // «pas question» at the start and the end of the sentence is accepted; the
  // same pair inside a sentence, with no comma before «pas», is refused.
  Lectures l{"pas", "question"};
  SArbre* pas = l.Noeud(l.Ajoute({.categorie = 21, .position = 0, .fixe = 271}));
  pas->MetsCategorie(21);
  SArbre* question = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  question->MetsCategorie(404);
  EXPECT_TRUE(RegleNegationDevantNom(&c_, question, pas));
  SArbre* milieu = Noeud({.categorie = 45, .position = 2}, 404);
  EXPECT_FALSE(RegleNegationDevantNom(&c_, milieu, Noeud({.categorie = 21, .position = 1, .fixe = 271}, 21)));
}

TEST_F(ReglesAdverbesAuxiliaires, FermeApresNombre) {
  struct Cas {
    std::int64_t valeur;
    bool accepte;
  };
  for (const Cas& k : {Cas{60, true}, Cas{1, true}, Cas{61, false}, Cas{0, false}}) {
    Lectures l{"n", "ferme"};
    Mot* m = l.Ajoute({.categorie = 69, .position = 0});
    m->MetsValeurNumerique(k.valeur);
    SArbre* nombre = l.Noeud(m);
    nombre->MetsCategorie(69);
    SArbre* ferme = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = 356}));
    ferme->MetsCategorie(35);
    EXPECT_EQ(RegleFermeApresNombre(&c_, nombre, ferme), k.accepte) << k.valeur;
  }
}

TEST_F(ReglesAdverbesAuxiliaires, TraitsDesAdverbesApresConjonctionEtPronom) {
  // «et plus»: trait 17 is blocked before the refusal of «plus».
  SArbre* et = Noeud({.categorie = 157, .position = 0}, 590);
  EXPECT_FALSE(RegleComparatifApresConjonction(&c_, et, Noeud({.categorie = 36, .position = 1, .fixe = 262}, 36)));
  EXPECT_TRUE(c_.traitsABloquer.Bit(17));
  // «non plus» after a pronoun gives the new node trait 7.
  c_.ReinitialiseEtat();
  SArbre* lui = Noeud({.categorie = 109, .position = 2}, 109);
  SArbre* nonPlus = Noeud({.categorie = 30, .position = 3, .fixe = 270}, 30);
  EXPECT_TRUE(RegleNonPlusApresPronom(&c_, lui, nonPlus));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(7));
}

TEST_F(ReglesAdverbesAuxiliaires, AuxiliaireEtre) {
  // «est venu»: «être» is accepted, «avoir» refused without an auxiliary of
  // its own; the head needs trait 2681 (without 2659) or 2660.
  SArbre* venu = Noeud({.categorie = 205, .position = 1, .traits = {2681}}, 205);
  EXPECT_TRUE(RegleAuxiliaireEtre(&c_, venu, Noeud({.categorie = 206, .position = 0, .fixe = 1671, .modes = 1}, 206)));
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleAuxiliaireEtre(&c_, venu, Noeud({.categorie = 206, .position = 0, .fixe = 1569, .modes = 1}, 206)));
  c_.ReinitialiseEtat();
  SArbre* mange = Noeud({.categorie = 205, .position = 3, .traits = {2681, 2659}}, 205);
  EXPECT_FALSE(
      RegleAuxiliaireEtre(&c_, mange, Noeud({.categorie = 206, .position = 2, .fixe = 1671, .modes = 1}, 206)));
}

TEST_F(ReglesAdverbesAuxiliaires, AuxiliaireTransmetSesTraitsEtRetireLe17) {
  // «a aussi mangé»: «aussi» as the head's left dependent 65 takes trait 17
  // off the new node; the auxiliary's traits go to the new node.
  SArbre* aussi = Noeud({.categorie = 35, .position = 1, .fixe = 296}, 35);
  SArbre* mange = Noeud({.categorie = 205, .position = 2}, 205, {Gauche(aussi, 65)});
  SArbre* a = Noeud({.categorie = 206, .position = 0, .fixe = 1569, .modes = 1}, 206);
  a->MetsTraitSyntaxique(40, true);
  EXPECT_TRUE(RegleAuxiliaireAvecAccordEtre(&c_, mange, a));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(17));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(40));
  // An auxiliary of the passive: «avoir» always; otherwise the participle
  // must not be invariable.
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleAuxiliairePassif(&c_, mange, a));
}

TEST_F(ReglesAdverbesAuxiliaires, RepetitionDeNumero) {
  // «12 bis»: accepted for an adverb with trait 3682; refused when the number
  // has a right dependent of another relation than 55.
  SArbre* bis = Noeud({.categorie = 35, .position = 1, .traits = {3682}}, 35);
  EXPECT_TRUE(RegleRepetitionDeNumero(&c_, Noeud({.categorie = 69, .position = 0}, 69), bis));
  SArbre* autre = Noeud({.categorie = 45, .position = 3}, 45);
  SArbre* numero = Noeud({.categorie = 69, .position = 2}, 69, {Droite(autre, 92)});
  EXPECT_FALSE(RegleRepetitionDeNumero(&c_, numero, Noeud({.categorie = 35, .position = 4, .traits = {3682}}, 35)));
}

TEST_F(ReglesAdverbesAuxiliaires, AdverbesApresUnGroupe) {
  // «environ» after a year takes the category 100; after a number that is a
  // cardinal the node becomes a year too.
  SArbre* annee = Noeud({.categorie = 100, .position = 0}, 100);
  SArbre* environ = Noeud({.categorie = 35, .position = 1, .traits = {1327}}, 35);
  EXPECT_TRUE(RegleEnvironApresAnnee(&c_, annee, environ));
  EXPECT_EQ(c_.categorieResultat, 100);
  // A duration adverb needs «il y a» (category 8) or «depuis» before the group.
  c_.ReinitialiseEtat();
  SArbre* longtemps = Noeud({.categorie = 35, .position = 3, .fixe = 372}, 35);
  SArbre* deja = Noeud({.categorie = 35, .position = 4, .traits = {1052}}, 35);
  EXPECT_FALSE(RegleAdverbeDeDuree(&c_, longtemps, deja));
  l_.Ajoute({.categorie = 4, .position = 2, .fixe = 1440});
  EXPECT_TRUE(RegleAdverbeDeDuree(&c_, longtemps, deja));
}

}  // namespace
