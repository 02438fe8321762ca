// The clitic rules outside a co-occurrence on hand-made trees: the weight
// reductions of «en» and of a personal pronoun beside the verb, by the
// co-occurrence kinds already attached for the pair; the minutes of an hour
// by their value; an adjective of inhabitants beside a cardinal point.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/regles_tests.h"
#include "fixture_noeuds_test.h"

namespace {

class RegleClitique : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  static std::uint8_t Applique(std::uint8_t poids, std::initializer_list<std::uint8_t> facteurs) {
    for (std::uint8_t k : facteurs) poids = ::MultipliePoids(poids, k);
    return poids;
  }
};

// «en donne»: 90 % whatever the marks; kinds 4 and 6 and a participle mode
// add 90 %, 90 % and 80 % before it.
TEST_F(RegleClitique, EnAvantVerbeSelonLesGenres) {
  struct Cas {
    std::uint16_t marques;
    std::uint8_t modes;
    std::uint8_t attendu;
  };
  const Cas cas[] = {
      {0, 1, Applique(128, {115})},
      {0x10, 1, Applique(128, {115, 115})},
      {0x800, 1, Applique(128, {115, 115})},
      {0x10 | 0x40, 32, Applique(128, {115, 115, 102, 115})},
  };
  for (const Cas& k : cas) {
    SArbre* en = Noeud("en", 146, 0);
    SArbre* verbe = Noeud("donne", 151, 1, k.modes);
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = k.marques;
    ASSERT_TRUE(RegleEnAvantVerbe(&c_, verbe, en)) << k.marques;
    EXPECT_EQ(c_.poids, k.attendu) << k.marques;
  }
}

class ClitiqueDeVerbe : public essai::FixtureNoeuds {
 protected:
  ClitiqueDeVerbe() : FixtureNoeuds({"nous", "lavons"}) {}
};

// The pronoun beside the verb: 35 % with an «à» object (kind 3), then 75 %
// when kind 5 is marked too, 45 % for kind 5 alone; 40 % on «avoir»; 75 %
// for «nous» beside a first-person plural; a doubtful reading of the
// pronoun (origin code) halves the weight, and refuses «être».
TEST_F(ClitiqueDeVerbe, PoidsSelonLesGenresEtLeVerbe) {
  struct Cas {
    std::uint16_t marques;
    NoMotFixe verbe;
    NoMotFixe pronom;
    std::uint8_t personnes;
    int origine;
    bool admis;
    std::uint8_t attendu;
  };
  const Cas cas[] = {
      {0, 0, MotFixeToiPronPers456, 2, 0, true, 128},
      {0x8, 0, MotFixeToiPronPers456, 2, 0, true, 44},
      {0x8 | 0x20, 0, MotFixeToiPronPers456, 2, 0, true, 33},
      {0x20, 0, MotFixeToiPronPers456, 2, 0, true, 57},
      {0, MotFixeAvoir, MotFixeToiPronPers456, 2, 0, true, 51},
      {0, 0, MotFixeNousPronPers452, 1, 0, true, 96},
      {0, 0, MotFixeToiPronPers456, 2, 3, true, 64},
      {0, MotFixeEtreV, MotFixeToiPronPers456, 2, 3, false, 0},
  };
  for (const Cas& k : cas) {
    SArbre* pronom = Noeud({.categorie = 108, .position = 0, .fixe = k.pronom, .origine = k.origine}, 108);
    SArbre* verbe =
        Noeud({.categorie = 151, .position = 1, .fixe = k.verbe, .nombre = 2, .modes = 1, .personnes = k.personnes},
              151);
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = k.marques;
    ASSERT_EQ(c_.VerifiePronomCliticDeVerbe(verbe, pronom), k.admis) << k.marques << " " << k.verbe;
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.attendu) << k.marques << " " << k.verbe << " " << k.pronom;
    }
  }
}

class MinutesDeLHeure : public essai::FixtureNoeuds {
 protected:
  MinutesDeLHeure() : FixtureNoeuds({"le", "midi", "10"}) {}
  SArbre* Minutes(std::uint16_t categorie, std::int64_t valeur) {
    SArbre* n = Noeud({.categorie = 69, .position = 2}, categorie);
    n->mot->MetsValeurNumerique(valeur);
    return n;
  }
};

// «8 h 30»: a number of minutes from 1 to 59, below 30 for category 546; a
// dependent of category 295 whatever its value.
TEST_F(MinutesDeLHeure, SelonLaValeur) {
  struct Cas {
    std::uint16_t categorie;
    std::int64_t valeur;
    bool admis;
  };
  const Cas cas[] = {{545, 30, true}, {545, 59, true}, {545, 60, false}, {545, 0, false},
                     {546, 29, true}, {546, 30, false}, {295, 75, true}, {45, 15, false}};
  for (const Cas& k : cas) {
    SArbre* heure = Noeud({.categorie = 90, .position = 1}, 90);
    c_.ReinitialiseEtat();
    EXPECT_EQ(RegleMinutesDeLHeure(&c_, heure, Minutes(k.categorie, k.valeur)), k.admis)
        << k.categorie << " " << k.valeur;
    if (k.admis) {
      EXPECT_EQ(c_.poids, 108);
    }
  }
}

// «midi 10», not «le midi 10».
TEST_F(MinutesDeLHeure, MidiSansDependantPropre) {
  SArbre* midi = Noeud({.categorie = 45, .position = 1, .fixe = MotFixeMidi}, 510);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleMinutesDeLHeure(&c_, midi, Minutes(545, 10)));
  SArbre* le = Noeud({.categorie = 53, .position = 0}, 53);
  SArbre* leMidi = Noeud({.categorie = 45, .position = 1, .fixe = MotFixeMidi}, 510, {essai::Gauche(le, 122)});
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleMinutesDeLHeure(&c_, leMidi, Minutes(545, 10)));
}

class AdjectifsApposes : public essai::FixtureNoeuds {
 protected:
  AdjectifsApposes() : FixtureNoeuds({"le", "nord", "africain"}) {}
};

// «nord africain» at 90 %, at full weight when the second word carries
// morphological flag 4; «est» needs both words capitalised; a masculine
// singular article before the cardinal point refuses.
TEST_F(AdjectifsApposes, PointCardinalEtHabitant) {
  struct Cas {
    NoMotFixe tete;
    std::vector<std::uint16_t> traits;
    std::uint32_t morpho;
    bool article;
    bool admis;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {0, {996}, 0, false, true, 115},  {0, {996}, 1u << 4, false, true, 128},
      {MotFixeEstAdj, {996}, 0, false, false, 0}, {0, {}, 0, false, false, 0},
      {0, {996}, 0, true, false, 0},
  };
  for (const Cas& k : cas) {
    if (k.article) Noeud({.categorie = 53, .position = 0, .traits = {1066}, .genre = 1, .nombre = 1}, 53);
    SArbre* tete = Noeud({.categorie = 51, .position = 1, .traits = k.traits, .fixe = k.tete}, 51);
    SArbre* habitant = Noeud({.categorie = 51, .position = 2, .infos = {1641}, .morpho = k.morpho}, 51);
    c_.ReinitialiseEtat();
    EXPECT_EQ(RegleAdjectifsApposes(&c_, tete, habitant), k.admis) << k.tete << " " << k.article;
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

}  // namespace
