// The refusals of an introducer by what it introduces: a second introducer
// before an introduced group, an introducer before an indefinite pronoun,
// before a quantity or a year, before a group that takes none, «nul» or
// «aucun» before «autre pareil», an introducer before an adjective group, and
// what «à» may introduce.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_introducteurs.h"
#include "analyse/sarbre.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lien;
using essai::Lu;

class ControlesIntroducteurs : public essai::FixtureNoeuds {
 protected:
  ControlesIntroducteurs() : FixtureNoeuds({"a", "b", "c", "d", "e", "f"}) {}
};

TEST_F(ControlesIntroducteurs, DoubleIntroducteur) {
  // Before «de» (6): no locution of category 14 nor «comme»; before «à» (5):
  // no locution of category 12; a word of the same sense twice never.
  SArbre* de = Noeud({.categorie = 6, .position = 1}, 6);
  SArbre* a = Noeud({.categorie = 5, .position = 1}, 5);
  SArbre* groupe = Noeud({.categorie = 45, .position = 2}, 436);
  struct Cas {
    const char* nom;
    Lu nouveau;
    SArbre* present;
    bool refuse;
  };
  const Cas cas[] = {
      {"préposition simple avant «de»", {.categorie = 4}, de, false},
      {"locution 14 avant «de»", {.categorie = 14, .position = 2}, de, true},
      {"«comme» avant «de»", {.categorie = 35, .position = 3, .fixe = 463}, de, true},
      {"trait 1246", {.categorie = 4, .position = 4, .traits = {1246}}, de, true},
      {"locution 12 avant «à»", {.categorie = 12, .position = 5}, a, true},
      {"locution 14 avant «à»", {.categorie = 14}, a, false},
  };
  for (const Cas& k : cas) EXPECT_EQ(Noeud(k.nouveau, k.nouveau.categorie)->RefuseDoubleIntroducteur(k.present, groupe), k.refuse) << k.nom;
  SArbre* pour = Noeud({.categorie = 4, .position = 3, .fixe = 1466}, 4);
  EXPECT_TRUE(pour->RefuseDoubleIntroducteur(Noeud({.categorie = 4, .position = 4, .fixe = 1466}, 4), groupe))
      << "même sens";
}

TEST_F(ControlesIntroducteurs, PronomIndefiniIntroduit) {
  // «à chacune de …», «de quelqu'une»: a feminine indefinite pronoun before a
  // feminine determiner is rather that determiner's head.
  SArbre* a = Noeud({.categorie = 5, .position = 0}, 5);
  SArbre* chacun = Noeud({.categorie = 133, .position = 1, .genre = 1}, 133);
  EXPECT_FALSE(chacun->RefuseIntroducteurDePronomIndefini(a));
  SArbre* chacune = Noeud({.categorie = 133, .position = 1, .genre = 2}, 133);
  EXPECT_FALSE(chacune->RefuseIntroducteurDePronomIndefini(a));
  Noeud({.categorie = 53, .position = 2, .genre = 2}, 53);
  EXPECT_TRUE(chacune->RefuseIntroducteurDePronomIndefini(a));
  // A dependant other than 255 refuses a 133 pronoun.
  SArbre* autre = Noeud({.categorie = 35, .position = 3}, 35);
  EXPECT_TRUE(Noeud({.categorie = 133, .position = 4}, 133, {Droite(autre, 98)})->RefuseIntroducteurDePronomIndefini(a));
}

TEST_F(ControlesIntroducteurs, IntroducteurDeQuantite) {
  SArbre* quantite = Noeud({.categorie = 69, .position = 1}, 582);
  EXPECT_FALSE(c_.RefuseIntroducteurDeQuantite(quantite, Noeud({.categorie = 4, .position = 0}, 4)));
  // «en» with morphological flag 4, «avec» with a dependant 197, a group
  // with a relative 271.
  EXPECT_TRUE(c_.RefuseIntroducteurDeQuantite(quantite, Noeud({.categorie = 4, .position = 0, .fixe = 1445, .morpho = 0x10}, 4)));
  SArbre* d197 = Noeud({.categorie = 35, .position = 1}, 35);
  EXPECT_TRUE(c_.RefuseIntroducteurDeQuantite(quantite, Noeud({.categorie = 4, .position = 0, .fixe = 1433}, 4, {Droite(d197, 197)})));
  SArbre* relative = Noeud({.categorie = 151, .position = 3}, 454);
  EXPECT_TRUE(c_.RefuseIntroducteurDeQuantite(Noeud({.categorie = 69, .position = 2}, 582, {Droite(relative, 271)}),
                                              Noeud({.categorie = 4, .position = 1}, 4)));
  // «entre» before a number followed by a conjunction: half.
  Noeud({.categorie = 157, .position = 4}, 157);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.RefuseIntroducteurDeQuantite(Noeud({.categorie = 69, .position = 3}, 582), Noeud({.categorie = 4, .position = 2, .fixe = 1447}, 4)));
  EXPECT_EQ(c_.poids, 64);
}

TEST_F(ControlesIntroducteurs, GroupeSansIntroducteur) {
  SArbre* de = Noeud({.categorie = 6, .position = 0}, 6);
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 1}, 510)->RefuseIntroducteurDeGroupe(de));
  EXPECT_TRUE(Noeud({.categorie = 35, .position = 1, .fixe = 391}, 35)->RefuseIntroducteurDeGroupe(de)) << "«où»";
  // A comparative after «à»/«de» only among «autant», «davantage», «mieux», «moins», «plus».
  EXPECT_TRUE(Noeud({.categorie = 36, .position = 1}, 36)->RefuseIntroducteurDeGroupe(de));
  EXPECT_FALSE(Noeud({.categorie = 36, .position = 1, .fixe = 380}, 36)->RefuseIntroducteurDeGroupe(de));
  // A left dependant other than 20, 25, 34 refuses.
  SArbre* determinant = Noeud({.categorie = 53, .position = 1}, 53);
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 2}, 510, {Gauche(determinant, 122)})->RefuseIntroducteurDeGroupe(de));
}

TEST_F(ControlesIntroducteurs, AucunNulDevantNom) {
  SArbre* a = Noeud({.categorie = 5, .position = 0}, 5);
  SArbre* nul = Noeud({.categorie = 53, .position = 1, .fixe = 496}, 53);
  SArbre* autre = Noeud({.categorie = 51, .position = 2, .fixe = 32}, 51);
  SArbre* pareil = Noeud({.categorie = 51, .position = 3, .fixe = 1162}, 51, {Gauche(nul, 122), Gauche(autre, 151)});
  EXPECT_TRUE(pareil->EstAucunNulDevantNom(nul, a));
  // The determiner must follow the introducer.
  EXPECT_FALSE(pareil->EstAucunNulDevantNom(nul, Noeud({.categorie = 5, .position = 4}, 5)));
}

// What «à» (token 0) may introduce, each group on a sentence of its own.
TEST_F(ControlesIntroducteurs, IntroducteurA) {
  struct Cas {
    const char* nom;
    Lu determinant;  // none when its category is 0, else at token 1 before the group
    Lu groupe;
    std::uint16_t categorie;
    bool refuse;
  };
  const Cas cas[] = {
      {"«à la gare»", {.categorie = 53, .position = 1, .genre = 2}, {.categorie = 45, .position = 2, .genre = 2}, 510,
       false},
      {"article seul («à le»)", {}, {.categorie = 53, .position = 1}, 53, true},
      {"«chaque» sans nom après", {}, {.categorie = 53, .position = 1, .fixe = 489}, 53, false},
      {"pronom 132", {}, {.categorie = 132, .position = 1}, 132, true},
      {"pronom 132 de trait 2212", {}, {.categorie = 132, .position = 1, .traits = {2212}}, 132, false},
      {"nom nu de trait 1128", {}, {.categorie = 45, .position = 1, .traits = {1128}}, 45, true},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"a", "b", "c", "d"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 5, .position = 0}));
    a->MetsCategorie(5);
    SArbre* groupe;
    if (k.determinant.categorie) {
      SArbre* d = l.Noeud(l.Ajoute(k.determinant));
      d->MetsCategorie(k.determinant.categorie);
      groupe = l.Noeud(l.Ajoute(k.groupe), {Gauche(d, 122)});
    } else {
      groupe = l.Noeud(l.Ajoute(k.groupe));
    }
    groupe->MetsCategorie(k.categorie);
    EXPECT_EQ(c_.RefuseIntroducteurA(groupe, a), k.refuse) << k.nom;
  }
}

TEST_F(ControlesIntroducteurs, IntroducteurDAdjectif) {
  // «de fatigué»: a participle group after «de»; refused with a dependant 25
  // after it, a reading of origin 6, or before a noun it agrees with.
  SArbre* de = Noeud({.categorie = 6, .position = 0}, 6);
  auto participe = [&](const Lu& l, std::initializer_list<Lien> liens = {}) { return Noeud(l, 631, liens); };
  const Lu fatigue{.categorie = 208, .position = 1, .genre = 1, .nombre = 1};
  EXPECT_FALSE(c_.RefuseIntroducteurDAdjectif(participe(fatigue), de));
  // The adverb stands apart from the noun below: a second reading at the
  // noun's position would give it a compatible neighbouring form.
  SArbre* adverbe = Noeud({.categorie = 35, .position = 3}, 35);
  EXPECT_TRUE(c_.RefuseIntroducteurDAdjectif(participe(fatigue, {Droite(adverbe, 25)}), de));
  EXPECT_TRUE(c_.RefuseIntroducteurDAdjectif(participe({.categorie = 208, .position = 1, .origine = 6}), de));
  Noeud({.categorie = 45, .position = 2, .genre = 1, .nombre = 1}, 45);
  EXPECT_TRUE(c_.RefuseIntroducteurDAdjectif(participe(fatigue), de)) << "nom accordé après";
  EXPECT_FALSE(c_.RefuseIntroducteurDAdjectif(participe({.categorie = 208, .position = 1, .genre = 2, .nombre = 1}), de))
      << "nom d'un autre genre après";
}

// A bare «comme» 463 right after a verb form compares; after a comma, at the
// start, or with a dependent of its own it may be the subordinator.
TEST_F(ControlesIntroducteurs, ComparaisonAvecComme) {
  struct Cas {
    const char* nom;
    std::uint16_t avant;  // category of the reading before «comme», 0 for none
    NoMotFixe comme;
    bool dependant, compare;
  };
  const Cas cas[] = {
      {"après un verbe", 151, 463, false, true},
      {"après un participe", 205, 463, false, true},
      {"après une virgule", 184, 463, false, false},
      {"après un nom", 45, 463, false, false},
      {"en tête", 0, 463, false, false},
      {"«comme» modifié", 151, 463, true, false},
      {"«comme» de comparaison 464", 151, 464, false, false},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"il", "x", "comme", "il", "veut"});
    if (k.avant) l.Ajoute({.categorie = k.avant, .position = 1});
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 4, .modes = 1}));
    Mot* comme = l.Ajoute({.categorie = 154, .position = 2, .fixe = k.comme});
    SArbre* i = k.dependant ? l.Noeud(comme, {Gauche(l.Noeud(l.Ajoute({.categorie = 35, .position = 2})), 25)})
                            : l.Noeud(comme);
    EXPECT_EQ(VerifieComparaisonAvecComme(&c_, verbe, i), k.compare) << k.nom;
  }
}

}  // namespace
