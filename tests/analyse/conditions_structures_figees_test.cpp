// The combination kinds and conditions of the fixed structures on small
// hand-made trees: the kind a head stands for, whether the daughter fits
// it, and the gender, determiner and dependant conditions with the traits
// they leave on the words.
#include "analyse/conditions_structures_figees.h"

#include <gtest/gtest.h>

#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/sarbre.h"
#include "constantes/traits_lexicaux.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

std::vector<int> Sortes(SArbre* tete, bool option) {
  std::vector<int> sortes = {999};  // emptied first
  tete->DonneSortesCombinaison(option, sortes);
  return sortes;
}

// The holder's category comes first: a noun may attach to 423, an adjective not.
TEST(ConditionsStructuresFigees, LesPairesDeCategories) {
  const struct {
    std::uint16_t fille, tete;
    bool attendu;
  } cas[] = {
      {45, 423, true}, {51, 423, false}, {423, 45, false}, {1, 390, true},  {1, 389, false},
      {68, 208, true}, {68, 45, false},  {75, 436, true},  {75, 51, false}, {100, 45, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EstPaireCategoriesFigee(c.fille, c.tete), c.attendu) << c.fille << " sur " << c.tete;
}

TEST(ConditionsStructuresFigees, LaSorteSelonLaCategorieDeLaTete) {
  essai::Lectures l({"à", "Paris"});
  const struct {
    std::uint16_t categorieNoeud, categorieMot;
    bool determine, option;
    std::vector<int> attendu;
  } cas[] = {
      {45, 45, false, false, {274}},   {68, 68, false, false, {274}},   {51, 51, false, true, {255}},
      {208, 208, false, false, {256}}, {389, 68, true, false, {264}},   {389, 68, false, false, {268}},
      {389, 45, true, false, {268}},   {390, 68, false, false, {268}},  {390, 45, false, false, {264}},
      {404, 68, true, false, {267}},   {404, 45, true, false, {269}},   {406, 68, false, false, {269}},
      {406, 45, false, false, {267}},  {419, 151, false, false, {257}}, {423, 151, false, false, {258}},
      {436, 45, true, false, {263}},   {436, 45, false, false, {262}},  {100, 45, false, false, {}},
  };
  for (const auto& c : cas) {
    SArbre* n = l.Noeud(l.AjouteAccordSauve({.categorie = c.categorieMot, .position = 1}));
    n->MetsCategorie(c.categorieNoeud);
    if (c.determine) n->codes |= SArbre::kDetermine;
    EXPECT_EQ(Sortes(n, c.option), c.attendu) << c.categorieNoeud << " sur " << c.categorieMot;
  }
}

TEST(ConditionsStructuresFigees, LaFilleSelonLaSorte) {
  essai::Lectures l({"coup", "de", "pied", "très", "fort"});
  // 256: the daughter starts with its word and the head ends with its own.
  SArbre* fille = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 2}));
  SArbre* tete = l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 3}));
  EXPECT_TRUE(fille->VerifieSorteCombinaison(tete, {256}));
  SArbre* avant = l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 1}));
  SArbre* filleAvecAvant = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 2}), {Gauche(avant, 150)});
  EXPECT_FALSE(filleAvecAvant->VerifieSorteCombinaison(tete, {256}));
  // 255 on a head of trait 996: the daughter ends with its word, the head
  // has no dependant of its own.
  SArbre* tete996 = l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 3, .traits = {996}}));
  SArbre* apres = l.Noeud(l.AjouteAccordSauve({.categorie = 35, .position = 4}));
  SArbre* tete996Modifiee =
      l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 3, .traits = {996}}), {Droite(apres, 81)});
  EXPECT_TRUE(fille->VerifieSorteCombinaison(tete996, {255}));
  EXPECT_FALSE(fille->VerifieSorteCombinaison(tete996Modifiee, {255}));
  // 274: a proper-noun head without dependants takes a bare daughter; any
  // other head takes one whose right dependants are all of relation 40.
  SArbre* nomPropre = l.Noeud(l.AjouteAccordSauve({.categorie = 68, .position = 0}));
  SArbre* complement = l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 3}));
  SArbre* fille40 = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 2}), {Droite(complement, 40)});
  SArbre* filleObjet = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 2}), {Droite(complement, 81)});
  EXPECT_TRUE(fille->VerifieSorteCombinaison(nomPropre, {274}));
  EXPECT_TRUE(fille40->VerifieSorteCombinaison(tete, {274}));
  EXPECT_FALSE(filleObjet->VerifieSorteCombinaison(nomPropre, {274}));
  EXPECT_FALSE(fille40->VerifieSorteCombinaison(tete996Modifiee, {274}));
  // Another kind: a bare daughter, then the head's group test.
  EXPECT_TRUE(fille->VerifieSorteCombinaison(tete, {262}));
  EXPECT_FALSE(fille->VerifieSorteCombinaison(tete996Modifiee, {262}));
}

TEST(ConditionsStructuresFigees, LesGenresImposesMarquentLeMot) {
  essai::Lectures l({"la", "main", "froide"});
  SArbre* fille = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .genre = 2}));
  SArbre* masculin = l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 2, .genre = 1}));
  const TraitsLexicaux t38 = MasqueTrait(38), t39 = MasqueTrait(39);
  // Kind 255: the head's gender is imposed without being tested.
  EXPECT_TRUE(VerifieConditionCombinaison(fille, masculin, 255, kConditionTeteFeminine, nullptr, 0, 0, 0));
  EXPECT_TRUE(masculin->mot->ATraitsLexicaux(t38));
  EXPECT_FALSE(masculin->mot->ATraitsLexicaux(t39));
  // Another kind tests it; a head of both genders passes.
  SArbre* autre = l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 2, .genre = 1}));
  EXPECT_FALSE(VerifieConditionCombinaison(fille, autre, 263, kConditionTeteFeminine, nullptr, 0, 0, 0));
  EXPECT_FALSE(autre->mot->ATraitsLexicaux(t38));
  SArbre* epicene = l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 2, .genre = 3}));
  EXPECT_TRUE(VerifieConditionCombinaison(fille, epicene, 263, kConditionTeteMasculine, nullptr, 0, 0, 0));
  EXPECT_TRUE(epicene->mot->ATraitsLexicaux(t38 | t39));
  // The daughter's gender is always tested.
  EXPECT_FALSE(VerifieConditionCombinaison(fille, epicene, 255, kConditionFilleMasculine, nullptr, 0, 0, 0));
  EXPECT_TRUE(VerifieConditionCombinaison(fille, epicene, 255, kConditionFilleFeminine, nullptr, 0, 0, 0));
  EXPECT_TRUE(fille->mot->ATraitsLexicaux(t38));
  EXPECT_FALSE(fille->mot->ATraitsLexicaux(t39));
  // No condition, or a code without meaning here: true.
  EXPECT_TRUE(VerifieConditionCombinaison(fille, autre, 263, 0, nullptr, 0, 0, 0));
  EXPECT_TRUE(VerifieConditionCombinaison(fille, autre, 263, 1234, nullptr, 0, 0, 0));
}

TEST(ConditionsStructuresFigees, LeNombreDuDeterminantDeLaTete) {
  essai::Lectures l({"des", "pieds", "agiles"});
  SArbre* fille = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 0}));
  SArbre* des = l.Noeud(l.AjouteAccordSauve({.categorie = 53, .position = 0, .nombre = 2}));
  SArbre* teteDeterminee =
      l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .genre = 1}), {Gauche(des, 122)});
  SArbre* teteNue = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .genre = 1}));
  const struct {
    SArbre* tete;
    std::uint16_t sorte, code;
    bool attendu;
  } cas[] = {
      {teteDeterminee, 263, kConditionDeterminantPluriel, true},
      {teteDeterminee, 263, kConditionDeterminantSingulier, false},
      {teteDeterminee, 267, kConditionDeterminantSingulier, false},
      {teteNue, 267, kConditionDeterminantPluriel, true},
      {teteNue, 263, kConditionDeterminantPluriel, false},
      // Kind 264 only for a feminine head or one before which a word elides.
      {teteNue, 264, kConditionDeterminantPluriel, true},
      {teteNue, 262, kConditionDeterminantSingulier, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(VerifieConditionCombinaison(fille, c.tete, c.sorte, c.code, nullptr, 0, 0, 0), c.attendu)
        << c.sorte << " " << c.code;
}

TEST(ConditionsStructuresFigees, LeDependant25DeLaTete) {
  essai::Lectures l({"tout", "à", "fait"});
  SArbre* fille = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 0}));
  SArbre* tout = l.Noeud(l.AjouteAccordSauve({.categorie = 35, .position = 0, .fixe = MotFixeToutAdv}));
  SArbre* tete = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1}), {Gauche(tout, 25)});
  SArbre* nue = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1}));
  const std::int32_t noTout = tout->mot->DonneNoMot();
  const struct {
    SArbre* tete;
    ConditionDependantFige condition;
    bool attendu;
  } cas[] = {
      {nue, {4347, 0, {}}, false},          // required and missing
      {nue, {4348, 0, {}}, true},           // missing, not required
      {tete, {0, 4352, {}}, true},          // just before the head's word
      {tete, {0, 4350, {}}, false},         // not just after it
      {tete, {0, 0, {noTout}}, true},       // a listed word
      {tete, {0, 0, {noTout + 1}}, false},  // not listed
  };
  for (const auto& c : cas)
    EXPECT_EQ(VerifieConditionCombinaison(fille, c.tete, 264, kConditionDependant25, &c.condition, 0, 0, 0), c.attendu);
}

TEST(ConditionsStructuresFigees, LeDeterminantDeLaTete) {
  essai::Lectures l({"ces", "deux", "mains"});
  auto tete = [&](Lu det) {
    SArbre* d = l.Noeud(l.AjouteAccordSauve(det));
    return l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 2}), {Gauche(d, 122)});
  };
  SArbre* ces = tete({.categorie = 53, .position = 0, .traits = {1068}, .nombre = 2});
  SArbre* ce = tete({.categorie = 53, .position = 0, .traits = {1068}, .nombre = 1});
  SArbre* le = tete({.categorie = 53, .position = 0, .traits = {1066}, .nombre = 1});
  SArbre* un = tete({.categorie = 53, .position = 0, .traits = {1064}, .nombre = 1});
  const TraitsLexicaux t57 = MasqueTrait(57);
  // 1072: a plural demonstrative is accepted and marked; a singular one is
  // refused and left unmarked.
  EXPECT_TRUE(VerifieDeterminantCombinaison(ces, 1072, 0, 0, false));
  EXPECT_TRUE(ces->DonneDependantGauche(122)->mot->ATraitsLexicaux(t57));
  EXPECT_FALSE(VerifieDeterminantCombinaison(ce, 1072, 0, 0, false));
  EXPECT_FALSE(ce->DonneDependantGauche(122)->mot->ATraitsLexicaux(t57));
  EXPECT_TRUE(VerifieDeterminantCombinaison(le, 1066, 0, 0, false));
  EXPECT_FALSE(VerifieDeterminantCombinaison(le, 1064, 0, 0, false));
  EXPECT_TRUE(VerifieDeterminantCombinaison(un, 4133, 0, 0, false));
  EXPECT_FALSE(VerifieDeterminantCombinaison(le, 9999, 0, 0, false));
  // By word: the determiner's word number, or its numeric value.
  const std::int32_t noLe = le->DonneDependantGauche(122)->mot->DonneNoMot();
  EXPECT_TRUE(VerifieDeterminantCombinaison(le, 0, noLe, 77, true));
  EXPECT_FALSE(VerifieDeterminantCombinaison(le, 0, noLe + 1, 77, true));
  // The condition code passes through to the determiner test.
  SArbre* fille = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1}));
  EXPECT_TRUE(VerifieConditionCombinaison(fille, le, 264, kConditionDeterminant, nullptr, 1066, 0, 0));
  EXPECT_FALSE(VerifieConditionCombinaison(fille, le, 264, kConditionDeterminantMot, nullptr, 1066, noLe + 1, 77));
  // Without a determiner only a head of category 406 passes.
  SArbre* nue = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 2}));
  EXPECT_FALSE(VerifieDeterminantCombinaison(nue, 1066, 0, 0, false));
  nue->MetsCategorie(406);
  EXPECT_TRUE(VerifieDeterminantCombinaison(nue, 1066, 0, 0, false));
  EXPECT_TRUE(EstAttributTestDeterminant(2364));
  EXPECT_FALSE(EstAttributTestDeterminant(4338));
}

TEST(ConditionsStructuresFigees, LeTestDeGroupeDeLaTete) {
  essai::Lectures l({"un", "an", "2020", "très", "sûr"});
  // «an» admits a number after it; another noun does not.
  SArbre* nombre = l.Noeud(l.AjouteAccordSauve({.categorie = 69, .position = 2}));
  SArbre* an = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .fixe = MotFixeAn}), {Droite(nombre, 45)});
  SArbre* nom = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1}), {Droite(nombre, 45)});
  bool marque = false;
  MarqueMotAnOuAnnee(nom, &marque);
  EXPECT_FALSE(marque);
  MarqueMotAnOuAnnee(an, &marque);
  EXPECT_TRUE(marque);
  EXPECT_TRUE(an->EstMotsSeulementLegers());
  EXPECT_FALSE(nom->EstMotsSeulementLegers());
  // Inflection information 1547 counts on an adjective only.
  SArbre* tres = l.Noeud(l.AjouteAccordSauve({.categorie = 35, .position = 3}));
  SArbre* adjectif =
      l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 4, .infos = {1547}}), {Gauche(tres, 17)});
  SArbre* nom1547 = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 4, .infos = {1547}}), {Gauche(tres, 17)});
  EXPECT_TRUE(EstAdjectifTrait996OuInfoFlexion1547(adjectif));
  EXPECT_FALSE(EstAdjectifTrait996OuInfoFlexion1547(nom1547));
  SArbre* adjectif996 =
      l.Noeud(l.AjouteAccordSauve({.categorie = 51, .position = 4, .traits = {996}}), {Gauche(tres, 17)});
  EXPECT_FALSE(EstAdjectifTrait996OuInfoFlexion1547(adjectif996));
}

}  // namespace
