// The weights of the parser's alternatives: a shared subject against the
// member it joins, two coordinated members, a relief dependant of category
// 468. Each leaves the context's weight (128 = 100 %) as the case says.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/traits_lexicaux.h"
#include "fixture_noeuds_test.h"
#include "mots/mot.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class PonderationsAlternatives : public essai::FixtureNoeuds {
 protected:
  PonderationsAlternatives()
      : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"}) {}

  // A node whose semantic number is its reading's number.
  SArbre* NoeudSem(const Lu& l, std::uint16_t categorie, std::initializer_list<essai::Lien> liens = {}) {
    SArbre* n = Noeud(l, categorie, liens);
    n->mot->MetsNombreSem(l.nombre);
    return n;
  }
  SArbre* Verbe(int position, std::uint8_t personnes, std::uint8_t nombre) {
    return NoeudSem({.categorie = 151, .position = position, .nombre = nombre, .personnes = personnes}, 151);
  }
  // A noun group of `mots` words from `position`: the noun and the words
  // before it hung under it one after the other.
  SArbre* Groupe(int position, int mots, std::uint16_t categorie = 510) {
    SArbre* n = Noeud({.categorie = 45, .position = position}, categorie);
    for (int i = 1; i < mots; ++i) n = Noeud({.categorie = 45, .position = position + i}, categorie, {Gauche(n, 62)});
    return n;
  }
};

TEST_F(PonderationsAlternatives, SujetSelonAccord) {
  SArbre* sujet = NoeudSem({.categorie = 113, .position = 0, .nombre = 1, .personnes = 4}, 113);
  // Same person and number: unchanged; another number, or a corrected
  // reading: 85 %.
  EXPECT_TRUE(c_.PondereSujetSelonAccord(sujet, Verbe(1, 4, 1), Verbe(3, 4, 1)));
  EXPECT_EQ(c_.poids, 128);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.PondereSujetSelonAccord(sujet, Verbe(1, 4, 1), Verbe(3, 4, 2)));
  EXPECT_EQ(c_.poids, 108);
  c_.ReinitialiseEtat();
  SArbre* corrige = NoeudSem({.categorie = 151, .position = 3, .nombre = 1, .personnes = 4, .origine = 2}, 151);
  EXPECT_TRUE(c_.PondereSujetSelonAccord(sujet, Verbe(1, 4, 1), corrige));
  EXPECT_EQ(c_.poids, 108);
  // «nous» given to a member that has its own «nous»: halved with «être»,
  // refused with «avoir».
  SArbre* nous = NoeudSem({.categorie = 113, .position = 0, .fixe = MotFixeNousPronPers1411, .nombre = 2, .personnes = 1},
                       113);
  const struct {
    NoMotFixe auxiliaire;
    bool admis;
    std::uint8_t poids;
  } cas[] = {{MotFixeEtreV, true, 64}, {MotFixeAvoir, false, 128}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* propre = Noeud({.categorie = 108, .position = 4, .fixe = MotFixeNousPronPers452}, 108);
    SArbre* aux = Noeud({.categorie = 206, .position = 5, .fixe = k.auxiliaire}, 206);
    SArbre* y = NoeudSem({.categorie = 205, .position = 6, .nombre = 2, .personnes = 1}, 151,
                      {Gauche(propre, 81), Gauche(aux, 52)});
    EXPECT_EQ(c_.PondereSujetSelonAccord(nous, Verbe(1, 1, 2), y), k.admis) << k.auxiliaire;
    EXPECT_EQ(c_.poids, k.poids) << k.auxiliaire;
  }
}

TEST_F(PonderationsAlternatives, SujetAmbigu) {
  const struct {
    std::uint8_t personnes, nombre;
    std::uint8_t poids;
  } cas[] = {{4, 1, 128}, {2, 1, 76}, {4, 2, 115}, {2, 2, 68}};
  SArbre* modele = Verbe(2, 4, 1);
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* x = NoeudSem({.categorie = 113, .position = 0, .nombre = k.nombre, .personnes = k.personnes}, 113);
    EXPECT_TRUE(c_.PondereSujetAmbigu(x, modele));
    EXPECT_EQ(c_.poids, k.poids) << int(k.personnes) << " " << int(k.nombre);
  }
  // A unit (lexical trait 52) is never weighed.
  c_.ReinitialiseEtat();
  SArbre* unite = NoeudSem({.categorie = 45, .position = 0, .nombre = 2, .personnes = 2}, 45);
  unite->mot->MetsTraitsLexicaux(MasqueTrait(52), true);
  EXPECT_TRUE(c_.PondereSujetAmbigu(unite, modele));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(PonderationsAlternatives, ParallelismeParLongueur) {
  // Word counts differing by up to 2 keep the weight; by 3, 94 %; by 7, 70 %;
  // by 11 or more, 66/128.
  const struct {
    int premier, second;
    std::uint8_t poids;
  } cas[] = {{1, 3, 128}, {1, 4, 120}, {2, 9, 89}, {1, 12, 66}, {13, 1, 66}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    EXPECT_TRUE(c_.PondereParallelisme(Groupe(0, k.premier, 45), Groupe(0, k.second, 45), 2));
    EXPECT_EQ(c_.poids, k.poids) << k.premier << " " << k.second;
  }
}

TEST_F(PonderationsAlternatives, ParallelismeParDeterminants) {
  // Two noun groups: the same determiner, or two numerals, keep the weight;
  // an indefinite one against another costs 89/128 (halved for subjects);
  // a definite against a possessive, 102/128.
  auto groupe = [this](int p, const Lu& determinant) {
    SArbre* d = Noeud(determinant, determinant.categorie);
    return Noeud({.categorie = 45, .position = p + 1}, 510, {Gauche(d, 122)});
  };
  const Lu le{.categorie = 53, .position = 0, .traits = {1066}};
  const Lu un{.categorie = 53, .position = 0, .traits = {1064}};
  const Lu mon{.categorie = 53, .position = 0, .traits = {1072}};
  const Lu deux{.categorie = 71, .position = 0};
  const Lu trois{.categorie = 69, .position = 0};
  const struct {
    Lu d1, d2;
    std::uint16_t relation;
    std::uint8_t poids;
  } cas[] = {{le, le, 2, 128}, {deux, trois, 2, 128}, {le, un, 2, 89}, {le, un, 295, 64}, {le, mon, 2, 102}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    Lu d1 = k.d1, d2 = k.d2;
    d2.position = 3;
    EXPECT_TRUE(c_.PondereParallelisme(groupe(0, d1), groupe(3, d2), k.relation));
    EXPECT_EQ(c_.poids, k.poids) << k.relation;
  }
  // Not for relation 292.
  c_.ReinitialiseEtat();
  Lu u = un;
  u.position = 3;
  EXPECT_TRUE(c_.PondereParallelisme(groupe(0, le), groupe(3, u), 292));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(PonderationsAlternatives, ParallelismeParIntroducteurs) {
  // Two groups 436: the same introducer keeps the weight, another costs 96/128.
  auto groupe = [this](int p, NoMotFixe introducteur) {
    SArbre* i = Noeud({.categorie = 4, .position = p, .fixe = introducteur}, 4);
    return Noeud({.categorie = 45, .position = p + 1}, 436, {Gauche(i, 244)});
  };
  EXPECT_TRUE(c_.PondereParallelisme(groupe(0, MotFixePourPrep), groupe(3, MotFixePourPrep), 2));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.PondereParallelisme(groupe(0, MotFixePourPrep), groupe(3, MotFixeSansPrep), 2));
  EXPECT_EQ(c_.poids, 96);
}

TEST_F(PonderationsAlternatives, Dependant468) {
  SArbre* d468 = Noeud({.categorie = 35, .position = 3}, 468);
  SArbre* attribut = Noeud({.categorie = 51, .position = 2}, 51);
  SArbre* complement = Noeud({.categorie = 45, .position = 2}, 510);
  c_.PondereDependant468(Noeud({.categorie = 151, .position = 1}, 151, {Droite(attribut, 50)}), d468);
  EXPECT_EQ(c_.poids, 115);
  c_.ReinitialiseEtat();
  c_.PondereDependant468(Noeud({.categorie = 151, .position = 1}, 151, {Droite(complement, 81)}), d468);
  EXPECT_EQ(c_.poids, 102);
  c_.ReinitialiseEtat();
  c_.PondereDependant468(Noeud({.categorie = 151, .position = 1}, 151, {Droite(complement, 81)}), attribut);
  EXPECT_EQ(c_.poids, 128);
}

}  // namespace
