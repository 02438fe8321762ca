// The nominal ends of an interval («de lundi à vendredi», «du 3 au 10 mai»):
// which pairs of ends are admitted and what they weigh (128 = 100 %).
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Gauche;
using essai::Lu;

class Intervalles : public essai::FixtureNoeuds {
 protected:
  Intervalles() : FixtureNoeuds({"de", "a", "b", "à", "c", "d", "e", "f"}) {}

  // An end of category 390 over `nom`, with its introducer (relation 249 for
  // the first end, 245 for the second) and its determiner when given.
  SArbre* Borne(const Lu& nom, std::uint16_t relation, const Lu* determinant = nullptr) {
    SArbre* intro = Noeud({.categorie = 6, .position = nom.position - (determinant ? 2 : 1)}, 6);
    if (!determinant) return Noeud(nom, 390, {Gauche(intro, relation)});
    return Noeud(nom, 390, {Gauche(intro, relation), Gauche(Noeud(*determinant, 53), 122)});
  }
};

TEST_F(Intervalles, BornesNominales) {
  // Two time nouns of the same inflection with bare introducers are kept
  // unchanged; two plain nouns are refused; a shared sense with determiners
  // on both ends is kept at 90 %.
  const Lu det{.categorie = 53, .position = 2, .traits = {1066}, .nombre = 1};
  const Lu det2{.categorie = 53, .position = 5, .traits = {1066}, .nombre = 1};
  struct Cas {
    const char* nom;
    Lu debut, fin;
    bool determines;
    bool admis;
    int poids;
  };
  const Cas cas[] = {
      {"jours (1711)", {.categorie = 45, .position = 1, .infos = {1711}}, {.categorie = 45, .position = 4, .infos = {1711}},
       false, true, 128},
      {"noms simples", {.categorie = 45, .position = 1}, {.categorie = 45, .position = 4}, false, false, 128},
      {"même mot, déterminés", {.categorie = 45, .position = 3, .fixe = 1313}, {.categorie = 45, .position = 6, .fixe = 1313},
       true, true, 115},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* f = k.determines ? Borne(k.debut, 249, &det) : Borne(k.debut, 249);
    SArbre* t = k.determines ? Borne(k.fin, 245, &det2) : Borne(k.fin, 245);
    SArbre* df = f->DonneDependantGauche(122);
    SArbre* dt = t->DonneDependantGauche(122);
    EXPECT_EQ(c_.VerifieIntervalleNominal(f, t, df, dt), k.admis) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

TEST_F(Intervalles, MemeDeterminationDesMois) {
  // Two ends of inflection 1664 with determiners: both singular of trait
  // 1066 are kept unchanged; a plural second determiner refuses.
  const Lu mois1{.categorie = 45, .position = 3, .infos = {1664}};
  const Lu mois2{.categorie = 45, .position = 6, .infos = {1664}};
  const Lu singulier{.categorie = 53, .position = 2, .traits = {1066}, .nombre = 1};
  const Lu singulier2{.categorie = 53, .position = 5, .traits = {1066}, .nombre = 1};
  const Lu pluriel2{.categorie = 53, .position = 5, .traits = {1066}, .nombre = 2};
  SArbre* f = Borne(mois1, 249, &singulier);
  SArbre* pluriel = Borne(mois2, 245, &pluriel2);
  EXPECT_FALSE(c_.VerifieIntervalleNominal(f, pluriel, f->DonneDependantGauche(122), pluriel->DonneDependantGauche(122)));
  SArbre* t = Borne(mois2, 245, &singulier2);
  EXPECT_TRUE(c_.VerifieIntervalleNominal(f, t, f->DonneDependantGauche(122), t->DonneDependantGauche(122)));
  EXPECT_EQ(c_.poids, 128);
}

}  // namespace
