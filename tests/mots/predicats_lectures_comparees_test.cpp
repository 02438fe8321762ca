// Two readings of one span compared (a real alternative or the same word),
// and the proper-noun and case-pattern word predicates.
#include <gtest/gtest.h>

#include "lectures_essai.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_verbes_pronoms_relations.h"

namespace {

using essai::Lectures;
using essai::Lu;

// A candidate A against a reference B of the same span, step by step.
TEST(PredicatsLecturesComparees, FormesCompatibles) {
  struct Cas {
    const char* quoi;
    Lu a, b;
    bool compatibles;
  };
  const Cas cas[] = {
      {"nom et adjectif", {.categorie = 45}, {.categorie = 51}, true},
      {"deux noms", {.categorie = 45}, {.categorie = 45}, false},
      {"verbe et auxiliaire", {.categorie = 151}, {.categorie = 206}, false},
      {"deux auxiliaires", {.categorie = 206, .fixe = MotFixeEtreV}, {.categorie = 206, .fixe = MotFixeAvoir}, false},
      {"même auxiliaire", {.categorie = 206, .fixe = MotFixeEtreV}, {.categorie = 206, .fixe = MotFixeEtreV}, false},
      {"deux participes", {.categorie = 205}, {.categorie = 208}, false},
      {"verbe conjugué et participe",
       {.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4},
       {.categorie = 208},
       true},
      {"verbe au drapeau 2 et participe", {.categorie = 151, .morpho = 1u << 2}, {.categorie = 208}, false},
      {"vous … ez et participe",
       {.categorie = 151, .nombre = 2, .modes = 1, .temps = 1, .personnes = 2},
       {.categorie = 208},
       false},
      {"nom et verbe au drapeau 2", {.categorie = 45}, {.categorie = 151, .morpho = 1u << 2}, true},
      {"origine 6", {.categorie = 45, .origine = 6}, {.categorie = 51}, false},
      {"origine 10", {.categorie = 45, .origine = 10}, {.categorie = 51}, false},
  };
  for (const Cas& c : cas) {
    Lectures l({"mot"});
    Mot* a = l.Ajoute(c.a);
    Mot* b = l.Ajoute(c.b);
    EXPECT_EQ(SontFormesCompatibles(a, b), c.compatibles) << c.quoi;
  }
  // Readings of different starts are compared only when B has flag 0.
  Lectures l({"un", "deux"});
  Mot* a = l.Ajoute({.categorie = 45, .position = 0, .longueur = 2});
  EXPECT_FALSE(SontFormesCompatibles(a, l.Ajoute({.categorie = 51, .position = 1})));
  EXPECT_TRUE(SontFormesCompatibles(a, l.Ajoute({.categorie = 51, .position = 1, .morpho = 1})));
  EXPECT_FALSE(SontFormesCompatibles(nullptr, a));
}

TEST(PredicatsLecturesComparees, AutreLectureCompatible) {
  Lectures l({"porte"});
  Mot* nom = l.Ajoute({.categorie = 45});
  EXPECT_FALSE(AAutreLectureCompatibleNonDouteuse(nom));
  Mot* verbe = l.Ajoute({.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4});
  EXPECT_TRUE(AAutreLectureCompatibleNonDouteuse(nom));
  EXPECT_TRUE(SontFormesCompatiblesEtProbable(verbe, nom));
  Mot* rare = l.Ajoute({.categorie = 51, .pourcentage = 77});
  EXPECT_TRUE(SontFormesCompatiblesEtNonDouteuse(rare, nom));
  EXPECT_FALSE(SontFormesCompatiblesEtProbable(rare, nom));
  EXPECT_TRUE(EstMemeCategorieMot(nom, l.Ajoute({.categorie = 45})));
  EXPECT_FALSE(EstMemeCategorieMot(nom, verbe));
}

TEST(PredicatsLecturesComparees, NomsPropresEtCasse) {
  Lectures l({"Paris", "Lyon", "ville"});
  Mot* paris = l.Ajoute({.categorie = 68, .position = 0, .traits = {1415}, .casse = 2});
  EXPECT_TRUE(EstCategNomPropre68SaufTraitsMasqueA(paris));
  EXPECT_TRUE(EstCategNomPropre68EtTrait1415(paris));
  EXPECT_FALSE(EstCategNomPropre68EtTrait2137A2144(paris));
  EXPECT_FALSE(EstTraitsMasqueA(paris));
  // A neighbour in case pattern 2 on either side makes the pattern common.
  EXPECT_TRUE(paris->EstEtatCasseEgal2EtAutres());
  Mot* lyon = l.Ajoute({.categorie = 68, .position = 1, .casse = 2});
  EXPECT_FALSE(paris->EstEtatCasseEgal2EtAutres());
  EXPECT_FALSE(lyon->EstEtatCasseEgal2EtAutres());
  Mot* ville = l.Ajoute({.categorie = 45, .position = 2, .casse = 1});
  EXPECT_FALSE(ville->EstEtatCasseEgal2EtAutres());
  EXPECT_FALSE(EstPasEtatCasseEgal1(ville));
  EXPECT_TRUE(EstPasEtatCasseEgal1(lyon));
  EXPECT_FALSE(EstCategNomPropre68EtNeufInfosFlexion(paris));
  Mot* complet =
      l.Ajoute({.categorie = 68, .position = 0, .infos = {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511}});
  EXPECT_TRUE(EstCategNomPropre68EtNeufInfosFlexion(complet));
  EXPECT_TRUE(EstCategNomPropre68EtInfoFlexion1524Ou1560Ou1811Ou1647(complet));
}

}  // namespace
