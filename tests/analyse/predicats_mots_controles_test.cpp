// The word predicates of the attachment checks, on readings placed in a sentence.
#include "analyse/predicats_mots_controles.h"

#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/predicats_rattachements.h"

namespace {

using essai::Lectures;
using essai::Lu;

// One reading alone answers by its category, traits, fixed word and masks.
TEST(PredicatsMotsControles, LectureSeule) {
  const struct {
    bool (*predicat)(Mot*);
    Lu lu;
    bool attendu;
    const char* nom;
  } cas[] = {
      {EstAdverbeTrait375, {.categorie = 35, .traits = {375}}, true, "adverbe 375"},
      {EstAdverbeTrait375, {.categorie = 36, .traits = {375}}, false, "adverbe 36"},
      {EstDontFiable, {.categorie = 136}, true, "dont"},
      {EstDontFiable, {.categorie = 136, .origine = 3}, false, "dont reconstruit"},
      {EstVerbeProbableParticipe, {.categorie = 208}, true, "participe"},
      {EstVerbeProbableParticipe, {.categorie = 208, .traits = {1226}}, false, "participe 1226"},
      {EstDeterminantPlurielOuCompte, {.categorie = 53, .traits = {1066}, .nombre = 2}, true, "les"},
      {EstDeterminantPlurielOuCompte, {.categorie = 53, .traits = {1066}, .nombre = 1}, false, "le"},
      {EstDeterminantPleinOuTrait1064Singulier, {.categorie = 53, .traits = {1068}}, true, "ce"},
      {EstDeterminantPleinOuTrait1064Singulier, {.categorie = 53, .traits = {1064}, .nombre = 1}, true, "un"},
      {EstDeterminantPleinOuTrait1064Singulier, {.categorie = 53, .traits = {1064}, .nombre = 2}, false, "des"},
      {EstInfinitifOuLeInfinitif, {.categorie = 151, .modes = 32}, true, "infinitif"},
      {EstInfinitifOuLeInfinitif, {.categorie = 151, .modes = 33}, false, "modes mêlés"},
      {EstPronomRelatifCompose, {.categorie = 128}, true, "lequel"},
      {EstPronomRelatifCompose, {.categorie = 126}, false, "relatif simple"},
      {EstSujetNonPronominal, {.categorie = 160}, false, "code 160"},
      {EstSujetNonPronominal, {.categorie = 170}, true, "code 170"},
      {EstSujetNonPronominal, {.categorie = 45}, true, "nom"},
      {EstTroisiemeSingulierVerbal, {.categorie = 151, .nombre = 1, .personnes = 4}, true, "part"},
      {EstTroisiemeSingulierVerbal, {.categorie = 151, .nombre = 1, .personnes = 1}, false, "pars"},
      {EstVerbeMode16ApresClitique, {.categorie = 151, .modes = 16}, true, "participe présent"},
      {EstNiNomNiAdjectif, {.categorie = 51}, false, "adjectif"},
      {EstPonctuationDeMasque, {.categorie = 196}, true, "symbole"},
      {EstPonctuationDeMasque, {.categorie = 184}, false, "virgule"},
  };
  for (const auto& c : cas) {
    Lectures l({"mot"});
    EXPECT_EQ(c.predicat(l.Ajoute(c.lu)), c.attendu) << c.nom;
  }
}

// «serrer» in the present singular: second and third person, not first.
TEST(PredicatsMotsControles, SerrerPresentSingulier) {
  for (const auto& [personnes, attendu] : {std::pair{2, true}, {4, true}, {1, false}}) {
    Lectures l({"serre"});
    Mot* m = l.Ajoute({.categorie = 151, .fixe = 1817, .nombre = 1, .modes = 1, .temps = 8,
                       .personnes = static_cast<std::uint8_t>(personnes)});
    EXPECT_EQ(EstSerrerPresentSingulier(m), attendu) << personnes;
  }
}

// Trait 1204 counts on the first two tokens only, trait 1367 on the first five.
TEST(PredicatsMotsControles, DebutSelonLaPosition) {
  const struct {
    std::uint16_t trait;
    int position;
    bool attendu;
  } cas[] = {{1204, 0, true}, {1204, 1, true}, {1204, 2, false}, {1367, 4, true}, {1367, 5, false}};
  for (const auto& c : cas) {
    Lectures l({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(EstDebutTrait1204Ou1367(l.Ajoute({.categorie = 35, .position = c.position, .traits = {c.trait}})),
              c.attendu)
        << c.trait << " à " << c.position;
  }
}

TEST(PredicatsMotsControles, VirguleAvantCardinalEtNom) {
  {
    Lectures l({",", "trois", "grands", "chats"});
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 71, .position = 1});
    l.Ajoute({.categorie = 51, .position = 2});
    l.Ajoute({.categorie = 45, .position = 3});
    EXPECT_TRUE(EstVirguleAvantCardinalNom(virgule));
  }
  {
    Lectures l({",", "trois", "grands"});
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 71, .position = 1});
    l.Ajoute({.categorie = 51, .position = 2});
    EXPECT_FALSE(EstVirguleAvantCardinalNom(virgule));
  }
}

// A comma introduces a relative through «avec lequel», not through «avec» and a noun.
TEST(PredicatsMotsControles, RelatifApresVirgule) {
  {
    Lectures l({",", "avec", "lequel"});
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 4, .position = 1});
    l.Ajoute({.categorie = 128, .position = 2, .fixe = 1510});
    EXPECT_TRUE(EstRelatifIntroducteur(virgule));
  }
  {
    Lectures l({",", "avec", "Paul"});
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 4, .position = 1});
    l.Ajoute({.categorie = 45, .position = 2});
    EXPECT_FALSE(EstRelatifIntroducteur(virgule));
  }
  Lectures l({"qui"});
  EXPECT_TRUE(EstRelatifIntroducteur(l.Ajoute({.categorie = 126, .fixe = 1488})));
}

// A clitic chain before a participle in mode 16: «en le» + verb.
TEST(PredicatsMotsControles, CliticsAvantParticipe) {
  Lectures l({"le", "voyant"});
  Mot* le = l.Ajoute({.categorie = 148});
  l.Ajoute({.categorie = 151, .position = 1, .modes = 16});
  EXPECT_TRUE(EstVerbeMode16ApresClitique(le));
  Lectures m({"le", "voit"});
  Mot* le2 = m.Ajoute({.categorie = 148});
  m.Ajoute({.categorie = 151, .position = 1, .modes = 1});
  EXPECT_FALSE(EstVerbeMode16ApresClitique(le2));
}

}  // namespace
