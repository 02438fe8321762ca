// The attachment rule table: its figures recomputed over the built table.
#include "analyse/table_regles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analyse/regles_tests.h"

namespace {

std::vector<int> ReglesOu(bool (*condition)(const Regle&)) {
  std::vector<int> v;
  for (int i = 0; i < kNbRegles; ++i)
    if (condition(TableRegles[i])) v.push_back(i);
  return v;
}

std::vector<unsigned> Positions(const TraitsLexicaux& m) {
  std::vector<unsigned> p;
  for (unsigned b = 0; b < 128; ++b)
    if (m.Bit(b)) p.push_back(b);
  return p;
}

bool Egales(const Regle& a, const Regle& b) {
  return a.code == b.code && a.relation == b.relation && a.teteAGauche == b.teteAGauche &&
         a.facteurPoids == b.facteurPoids && a.masque == b.masque && a.test == b.test;
}

TEST(TableRegles, ReglesPuisLeTerminateur) {
  for (int i = 0; i < kNbRegles; ++i) {
    const Regle& r = TableRegles[i];
    EXPECT_GE(r.relation, 2) << i;
    EXPECT_LE(r.relation, 324) << i;
    EXPECT_LE(r.teteAGauche, 1) << i;
    EXPECT_EQ(r.code >> 31, 0u) << i;
    for (std::uint16_t c : {r.CategorieTete(), r.CategorieDependant()})
      EXPECT_TRUE(c >= 1 && (c <= 762 || c == kCategorieQuelconque)) << i;
    EXPECT_EQ(r.test == nullptr, r.nomTest == nullptr) << i;
  }
  const Regle& fin = TableRegles[kNbRegles];
  EXPECT_EQ(fin.code, 0u);
  EXPECT_EQ(fin.relation, 0);
  EXPECT_EQ(fin.teteAGauche, 0);
  EXPECT_EQ(fin.facteurPoids, 0);
  EXPECT_TRUE(fin.masque.EstVide());
  EXPECT_EQ(fin.test, nullptr);
}

TEST(TableRegles, CotesCategoriesEtResultats) {
  EXPECT_EQ(ReglesOu([](const Regle& r) { return r.teteAGauche == 1; }).size(), 1800u);
  EXPECT_EQ(ReglesOu([](const Regle& r) { return r.teteAGauche == 0; }).size(), 1263u);

  std::set<int> tetes, dependants, autresResultats;
  std::map<int, int> resultats;
  for (int i = 0; i < kNbRegles; ++i) {
    const Regle& r = TableRegles[i];
    tetes.insert(r.CategorieTete());
    dependants.insert(r.CategorieDependant());
    int res = r.CategorieResultat();
    ++resultats[res];
    if (res != 0 && res != 34 && res < 1020) autresResultats.insert(res);
  }
  EXPECT_EQ(tetes.size(), 290u);
  EXPECT_EQ(dependants.size(), 462u);
  EXPECT_EQ(ReglesOu([](const Regle& r) { return r.CategorieTete() == 1023; }).size(), 95u);
  EXPECT_EQ(ReglesOu([](const Regle& r) { return r.CategorieDependant() == 1023; }).size(), 7u);
  EXPECT_TRUE(
      ReglesOu([](const Regle& r) { return r.CategorieTete() == 1023 && r.CategorieDependant() == 1023; }).empty());

  EXPECT_EQ(resultats[0], 1768);
  EXPECT_EQ(resultats[34], 244);
  int autres = 0;
  for (int c : autresResultats) autres += resultats[c];
  EXPECT_EQ(autres, 1045);
  EXPECT_EQ(autresResultats.size(), 289u);
  EXPECT_EQ(ReglesOu([](const Regle& r) { return r.CategorieResultat() == 1022; }),
            (std::vector<int>{900, 902, 2935, 2950}));
  EXPECT_EQ(ReglesOu([](const Regle& r) { return r.CategorieResultat() == 1021; }), (std::vector<int>{2912, 2926}));
  EXPECT_TRUE(ReglesOu([](const Regle& r) { return r.CategorieResultat() == 1020; }).empty());
}

TEST(TableRegles, RechercheDansLaTeteEtFacteursDePoids) {
  auto dedans = ReglesOu([](const Regle& r) { return r.ValeurDedans() != 0; });
  EXPECT_EQ(dedans.size(), 570u);
  int aGauche = 0;
  for (int i : dedans) {
    EXPECT_EQ(TableRegles[i].ValeurDedans(), 1u) << i;
    aGauche += TableRegles[i].teteAGauche;
  }
  EXPECT_EQ(aGauche, 464);
  EXPECT_EQ(static_cast<int>(dedans.size()) - aGauche, 106);

  std::map<int, int> facteurs;
  for (int i = 0; i < kNbRegles; ++i) ++facteurs[TableRegles[i].facteurPoids];
  const std::map<int, int> attendus = {{0, 2689}, {108, 134}, {102, 94}, {96, 51}, {115, 46}, {89, 25}, {64, 7},
                                       {121, 6},  {76, 4},    {83, 2},   {32, 2},  {44, 2},   {51, 1}};
  EXPECT_EQ(facteurs, attendus);
}

TEST(TableRegles, Masques) {
  int une = 0, deux = 0;
  std::map<unsigned, int> parPosition;
  for (int i = 0; i < kNbRegles; ++i) {
    auto p = Positions(TableRegles[i].masque);
    EXPECT_LE(p.size(), 2u) << i;
    une += p.size() == 1;
    deux += p.size() == 2;
    for (unsigned b : p) ++parPosition[b];
  }
  EXPECT_EQ(une, 110);
  EXPECT_EQ(deux, 19);
  std::vector<unsigned> positions;
  for (auto [b, n] : parPosition) positions.push_back(b);
  EXPECT_EQ(positions, (std::vector<unsigned>{0,  1,  2,  3,  5,  6,  8,  12, 14, 20, 21, 22, 23, 27,
                                              28, 29, 51, 52, 53, 59, 60, 71, 73, 76, 78, 79, 81, 116}));
  EXPECT_EQ(parPosition[27], 20);
  EXPECT_EQ(parPosition[28], 14);
  EXPECT_EQ(parPosition[22], 13);
  for (auto [b, n] : parPosition)
    if (b != 27 && b != 28) {
      EXPECT_LE(n, 13) << b;
    }
  // Rules 693 and 694 hold positions 0 and 3, in the low word.
  EXPECT_EQ(Positions(TableRegles[693].masque), (std::vector<unsigned>{0, 3}));
  EXPECT_EQ(TableRegles[693].masque.bas, 0b1001u);
  EXPECT_EQ(TableRegles[693].masque.haut, 0u);
}

TEST(TableRegles, CodesDeRelation) {
  std::map<int, int> parRelation;
  for (int i = 0; i < kNbRegles; ++i) ++parRelation[TableRegles[i].relation];
  EXPECT_EQ(parRelation.size(), 308u);
  const std::map<int, int> plusUtilises = {{9, 238}, {271, 168}, {62, 166}, {98, 119}, {244, 89}, {92, 70},
                                           {25, 60}, {122, 59},  {43, 53},  {21, 50},  {150, 47}, {10, 45}};
  for (auto [rel, n] : plusUtilises) EXPECT_EQ(parRelation[rel], n) << rel;
  int seules = 0, auDessusDe45 = 0;
  for (auto [rel, n] : parRelation) {
    seules += n == 1;
    auDessusDe45 += n > 45;
  }
  EXPECT_EQ(seules, 81);
  EXPECT_EQ(auDessusDe45, 11);  // the codes above but 10, which has 45 rules as 87 has
}

TEST(TableRegles, FonctionsDeTest) {
  std::map<std::string, std::vector<int>> parTest;
  for (int i = 0; i < kNbRegles; ++i)
    if (TableRegles[i].nomTest) parTest[TableRegles[i].nomTest].push_back(i);
  EXPECT_EQ(parTest.size(), 1023u);
  std::multiset<std::size_t, std::greater<>> partages;
  for (auto& [nom, regles] : parTest) {
    partages.insert(regles.size());
    for (int i : regles) EXPECT_EQ(TableRegles[i].test, TableRegles[regles[0]].test) << nom;
  }
  EXPECT_EQ(std::vector<std::size_t>(partages.begin(), std::next(partages.begin(), 3)),
            (std::vector<std::size_t>{45, 39, 33}));
  EXPECT_EQ(ReglesOu([](const Regle& r) { return r.test == nullptr; }),
            (std::vector<int>{39,   40,   89,   756,  1018, 1019, 1020, 1021, 1022, 1023, 1024,
                              1025, 1026, 1027, 1063, 1064, 1084, 2158, 2208, 2211, 2212, 2414,
                              2415, 2708, 2730, 2847, 2935, 2943, 2944, 2945, 3008, 3009, 3010}));
  EXPECT_EQ(parTest["TesteToujoursVrai"], (std::vector<int>{632, 636, 1617}));
  EXPECT_EQ(TableRegles[632].test, &TesteToujoursVrai);
  EXPECT_TRUE(TableRegles[632].test(nullptr, nullptr, nullptr));
  EXPECT_STREQ(TableRegles[1791].nomTest, "RegleEpithetePossible");
  EXPECT_EQ(TableRegles[1791].test, &RegleEpithetePossible);
  EXPECT_EQ(TableRegles[920].test, &RegleCorrelativeQueInseree);
}

TEST(TableRegles, ReglesIdentiques) {
  std::vector<std::pair<int, int>> paires;
  std::map<std::uint32_t, std::vector<int>> parCode;
  for (int i = 0; i < kNbRegles; ++i) parCode[TableRegles[i].code].push_back(i);
  for (auto& [code, regles] : parCode)
    for (std::size_t a = 0; a < regles.size(); ++a)
      for (std::size_t b = a + 1; b < regles.size(); ++b)
        if (Egales(TableRegles[regles[a]], TableRegles[regles[b]])) paires.emplace_back(regles[a], regles[b]);
  std::sort(paires.begin(), paires.end());
  EXPECT_EQ(paires, (std::vector<std::pair<int, int>>{{1873, 1874}, {2836, 2839}, {2837, 2840}}));
}

TEST(TableRegles, LignesParticulieres) {
  struct Cas {
    int regle, tete, dependant, resultat, dedans, relation, gauche, facteur;
    const char* test;
  } cas[] = {
      {8, 1023, 180, 34, 0, 262, 1, 0, nullptr},
      {2913, 562, 510, 124, 0, 2, 1, 108, "RegleLUnEtLAutre"},
      {2943, 563, 157, 569, 0, 3, 1, 0, nullptr},
      {2919, 45, 168, 34, 0, 3, 0, 0, nullptr},
      {920, 151, 326, 0, 1, 9, 1, 0, "RegleCorrelativeQueInseree"},
      {1873, 45, 417, 0, 0, 92, 1, 0, nullptr},
      {2874, 389, 423, 470, 1, 7, 1, 0, nullptr},
      {2875, 390, 423, 470, 1, 7, 1, 0, nullptr},
  };
  for (const Cas& c : cas) {
    const Regle& r = TableRegles[c.regle];
    EXPECT_EQ(r.CategorieTete(), c.tete) << c.regle;
    EXPECT_EQ(r.CategorieDependant(), c.dependant) << c.regle;
    EXPECT_EQ(r.CategorieResultat(), c.resultat) << c.regle;
    EXPECT_EQ(r.ValeurDedans(), static_cast<unsigned>(c.dedans)) << c.regle;
    EXPECT_EQ(r.relation, c.relation) << c.regle;
    EXPECT_EQ(r.teteAGauche, c.gauche) << c.regle;
    EXPECT_EQ(r.facteurPoids, c.facteur) << c.regle;
    if (c.test) {
      EXPECT_STREQ(r.nomTest, c.test) << c.regle;
    }
  }
  EXPECT_EQ(TableRegles[2943].test, nullptr);
  EXPECT_EQ(TableRegles[2919].CategorieGauche(), 168);
  EXPECT_EQ(TableRegles[2919].CategorieDroite(), 45);
}

}  // namespace
