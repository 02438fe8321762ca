// The rule index by category pair: its figures, its order, the group
// expansion, the pair table's probing, and its release and rebuild.
#include "analyse/index_regles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "analyse/table_regles.h"
#include "analyse/tables_analyse.h"
#include "commun/donnees_test.h"
#include "commun/etat_module_test.h"
#include "constantes/groupes_categories.h"
#include "kdt/exceptions.h"
#include "module/verbule_fr.h"
#include "verbule/analyse_neuronale.h"
#include "verbule/contexte_perso.h"

namespace {

using Paire = std::pair<std::uint16_t, std::uint16_t>;

std::vector<std::uint16_t> Liste(const ReglesDePaire& l) {
  std::vector<std::uint16_t> v;
  for (std::size_t i = 0; i < l.size(); ++i) v.push_back(l[i]);
  return v;
}

// Every pair of the index with its list, read through the pair table.
std::map<Paire, std::vector<std::uint16_t>> ContenuIndex() {
  std::map<Paire, std::vector<std::uint16_t>> m;
  const TablePairesRegles* t = DonneTablePairesRegles();
  if (!t) return m;
  for (std::uint32_t i = 0; i < t->capacite; ++i) {
    const CellulePaireRegles& c = t->cellules[i];
    if (c.gauche) m[{c.gauche, c.droite}] = Liste(ReglesDePaire(DonneListesReglesParPaire() + c.position));
  }
  return m;
}

class IndexRegles : public ::testing::Test {
 protected:
  void SetUp() override { InitialiseGroupesCategories(); }
  // The index goes with the analysis tables: an earlier suite that built them
  // left it built, and the module's start builds it only with them.
  static void TearDownTestSuite() {
    if (TablesAnalyseConstruites())
      InitialiseGroupesCategories();
    else
      LibereIndexRegles();
  }
};

TEST_F(IndexRegles, Chiffres) {
  ASSERT_TRUE(IndexReglesConstruit());
  const std::uint16_t longueur = DonneLongueurListesRegles();
  const std::uint16_t* cellules = DonneListesReglesParPaire();
  EXPECT_EQ(longueur, 11059);
  EXPECT_EQ(DonneTablePairesRegles()->capacite, 9907u);
  EXPECT_NE(cellules[0] & kDebutListeRegles, 0);
  EXPECT_EQ(cellules[longueur - 1], kDebutListeRegles);
  int debuts = 0;
  for (int i = 0; i + 1 < longueur; ++i) debuts += (cellules[i] & kDebutListeRegles) != 0;
  EXPECT_EQ(debuts, 7618);

  auto index = ContenuIndex();
  EXPECT_EQ(index.size(), 7618u);
  std::size_t entrees = 0, plusLongue = 0;
  int jokersAGauche = 0, jokersADroite = 0;
  std::set<Paire> plusLongues;
  std::set<std::uint16_t> reglesIndexees;
  for (auto& [paire, regles] : index) {
    entrees += regles.size();
    jokersAGauche += paire.first == kCategorieQuelconque;
    jokersADroite += paire.second == kCategorieQuelconque;
    if (regles.size() > plusLongue) plusLongues.clear();
    if (regles.size() >= plusLongue) {
      plusLongue = regles.size();
      plusLongues.insert(paire);
    }
    EXPECT_EQ(std::set<std::uint16_t>(regles.begin(), regles.end()).size(), regles.size()) << "a rule twice";
    reglesIndexees.insert(regles.begin(), regles.end());
  }
  EXPECT_EQ(entrees, 11058u);
  EXPECT_EQ(plusLongue, 18u);
  EXPECT_EQ(plusLongues, (std::set<Paire>{{151, 510}}));
  EXPECT_EQ(jokersAGauche, 76);
  EXPECT_EQ(jokersADroite, 62);
  EXPECT_EQ(reglesIndexees.size(), static_cast<std::size_t>(kNbRegles)) << "every rule yields an entry";
  EXPECT_EQ(index.count({kCategorieQuelconque, kCategorieQuelconque}), 0u);
}

TEST_F(IndexRegles, ParticipePasseSuiviDUnNom) {
  EXPECT_EQ(Liste(TrouveReglesDePaire(208, 45)),
            (std::vector<std::uint16_t>{734, 1685, 3019, 308, 233, 297, 304, 2787, 3037}));
  const CellulePaireRegles* c = nullptr;
  ASSERT_TRUE(TrouvePaireRegles(*DonneTablePairesRegles(), 208, 45, &c));
  EXPECT_EQ(c - DonneTablePairesRegles()->cellules.get(), 4990) << "no collision at its home cell";
  auto l = Liste(TrouveReglesDePaire(45, 417));
  auto i = std::find(l.begin(), l.end(), 1873);
  ASSERT_NE(i, l.end());
  ASSERT_NE(i + 1, l.end());
  EXPECT_EQ(*(i + 1), 1874);
}

// Stored again in build order (the order of their lists), the pairs fill 77 %
// of the cells with 1.31 probe steps per pair on average and 36 at most.
TEST_F(IndexRegles, SondagesDeLaConstruction) {
  std::vector<std::pair<std::uint16_t, Paire>> parPosition;
  const TablePairesRegles* index = DonneTablePairesRegles();
  for (std::uint32_t i = 0; i < index->capacite; ++i)
    if (index->cellules[i].gauche)
      parPosition.push_back({index->cellules[i].position, {index->cellules[i].gauche, index->cellules[i].droite}});
  std::sort(parPosition.begin(), parPosition.end());
  TablePairesRegles t = CreeTablePairesRegles(static_cast<std::uint32_t>(parPosition.size()));
  std::uint32_t total = 0, plus = 0;
  for (auto& [position, paire] : parPosition) {
    std::uint32_t pas = AjoutePaireRegles(t, paire.first, paire.second, position);
    total += pas;
    plus = std::max(plus, pas);
  }
  EXPECT_EQ(plus, 36u);
  EXPECT_NEAR(static_cast<double>(total) / parPosition.size(), 1.31, 0.05);
  EXPECT_NEAR(static_cast<double>(parPosition.size()) / t.capacite, 0.77, 0.005);
  for (std::uint32_t i = 0; i < t.capacite; ++i) {
    EXPECT_EQ(t.cellules[i].gauche, index->cellules[i].gauche) << i;
    EXPECT_EQ(t.cellules[i].position, index->cellules[i].position) << i;
  }
}

// Relations 15, 59, 9 first; then relations taking a fixed-structure
// daughter; then larger weight factors; then smaller rule numbers.
TEST_F(IndexRegles, OrdreDansChaqueListe) {
  auto rang = [](std::uint16_t r) {
    const Regle& g = TableRegles[r];
    static const std::set<int> figees = {40, 41, 89, 90, 91, 92, 94, 117, 150, 151, 209};
    int relation = g.relation == 15 ? 0 : g.relation == 59 ? 1 : g.relation == 9 ? 2 : 3;
    return std::make_tuple(relation, figees.count(g.relation) ? 0 : 1, -g.facteurPoids, r);
  };
  for (auto& [paire, regles] : ContenuIndex())
    for (std::size_t i = 1; i < regles.size(); ++i)
      EXPECT_LT(rang(regles[i - 1]), rang(regles[i])) << paire.first << "," << paire.second << " at " << i;
}

// The index holds exactly, under each pair, the rules whose left and right
// categories are the pair's categories or groups holding them.
TEST_F(IndexRegles, DevelopperLesGroupes) {
  auto membres = [](std::uint16_t c) {
    std::vector<std::uint16_t> v;
    if (c < kNbCategories && DonneNoGroupeCategorie(c) > 0) {
      for (std::uint16_t m = 0; m < kNbCategories; ++m)
        if (EstCategorieDansGroupe(m, c)) v.push_back(m);
    } else {
      v.push_back(c);
    }
    return v;
  };
  std::map<Paire, std::set<std::uint16_t>> attendu;
  for (std::uint16_t i = 0; i < kNbRegles; ++i)
    for (std::uint16_t g : membres(TableRegles[i].CategorieGauche()))
      for (std::uint16_t d : membres(TableRegles[i].CategorieDroite())) attendu[{g, d}].insert(i);
  std::map<Paire, std::set<std::uint16_t>> obtenu;
  for (auto& [paire, regles] : ContenuIndex()) obtenu[paire] = {regles.begin(), regles.end()};
  EXPECT_TRUE(obtenu == attendu);
  // Rule 297: head 647 on the left (646 nested: 151, 208; then 550, 324), dependent group 626.
  for (std::uint16_t g : {151, 208, 550, 324})
    for (std::uint16_t d : {510, 45, 385, 71, 129, 513, 343})
      EXPECT_TRUE(obtenu[Paire(g, d)].count(297)) << g << "," << d;
  for (std::uint16_t groupe : {647, 646, 626}) {
    for (auto& [paire, regles] : obtenu) {
      EXPECT_NE(paire.first, groupe);
      EXPECT_NE(paire.second, groupe);
    }
  }
}

TEST_F(IndexRegles, JokersEtCategoriesDeClasse1) {
  // Rule 2908: any head on the left, dependent group 590.
  for (std::uint16_t b : {157, 164, 168, 155, 169, 156, 167, 166, 172, 165}) {
    auto l = Liste(TrouveReglesDePaire(kCategorieQuelconque, b));
    EXPECT_NE(std::find(l.begin(), l.end(), 2908), l.end()) << b;
  }
  for (std::uint16_t c : {134, 528, 571, 701, 702, 736, 739, 740, 741, 743, 748, 749, 750})
    EXPECT_TRUE(EstCategorieDeClasse1(c)) << c;
  for (std::uint16_t c : {45, 151, 527, 572, 700, 742}) EXPECT_FALSE(EstCategorieDeClasse1(c)) << c;

  ASSERT_FALSE(TrouveReglesDePaire(kCategorieQuelconque, 45).empty());
  ASSERT_FALSE(TrouveReglesDePaire(45, kCategorieQuelconque).empty());
  ReglesPourArbres r = TrouveReglesPourArbres(134, 45);
  EXPECT_TRUE(r.jokerAGauche.empty());
  EXPECT_EQ(Liste(r.jokerADroite), Liste(TrouveReglesDePaire(134, kCategorieQuelconque)));
  r = TrouveReglesPourArbres(45, 528);
  EXPECT_TRUE(r.jokerADroite.empty());
  EXPECT_EQ(Liste(r.jokerAGauche), Liste(TrouveReglesDePaire(kCategorieQuelconque, 528)));
  r = TrouveReglesPourArbres(208, 45);
  EXPECT_EQ(r.exacte.size(), 9u);
  EXPECT_EQ(Liste(r.jokerAGauche), Liste(TrouveReglesDePaire(kCategorieQuelconque, 45)));
  EXPECT_EQ(Liste(r.jokerADroite), Liste(TrouveReglesDePaire(208, kCategorieQuelconque)));
  // A pair that no rule covers.
  EXPECT_TRUE(TrouveReglesDePaire(762, 762).empty());
}

TEST_F(IndexRegles, LibereEtReconstruit) {
  auto avant = ContenuIndex();
  ConstruisIndexRegles();  // again, without a release in between
  EXPECT_TRUE(ContenuIndex() == avant);
  LibereIndexRegles();
  EXPECT_FALSE(IndexReglesConstruit());
  EXPECT_EQ(DonneTablePairesRegles(), nullptr);
  EXPECT_EQ(DonneListesReglesParPaire(), nullptr);
  EXPECT_EQ(DonneLongueurListesRegles(), 0);
  EXPECT_TRUE(TrouveReglesDePaire(208, 45).empty());
  EXPECT_TRUE(TrouveReglesPourArbres(208, 45).jokerAGauche.empty());
  ConstruisIndexRegles();
  EXPECT_TRUE(ContenuIndex() == avant);
}

TEST(TablePairesRegles, Capacite) {
  const std::pair<std::uint32_t, std::uint32_t> cas[] = {{0, 1},   {1, 1},   {2, 3},     {3, 3},      {5, 7},
                                                         {10, 13}, {13, 17}, {100, 131}, {7593, 9871}};
  for (auto [paires, capacite] : cas) {
    TablePairesRegles t = CreeTablePairesRegles(paires);
    EXPECT_EQ(t.capacite, capacite) << paires;
    for (std::uint32_t i = 0; i < t.capacite; ++i) EXPECT_EQ(t.cellules[i].gauche, 0) << "cells start free";
  }
}

// Tables smaller than the probe steps: the position wraps modulo the capacity
// (a single subtraction would leave it past the end), a step that is a
// multiple of the capacity still moves, and a full table ends the search.
TEST(TablePairesRegles, PetitesTables) {
  for (std::uint32_t paires : {2u, 3u, 13u}) {
    TablePairesRegles t = CreeTablePairesRegles(paires);
    // Left categories 8, 16, 24...: step 17 (8 & 7 == 0), as large as or larger than the table.
    std::vector<Paire> stockees;
    for (std::uint16_t i = 0; i < t.capacite; ++i) {
      Paire p{static_cast<std::uint16_t>(8 * (i + 1)), static_cast<std::uint16_t>(8 * (i + 1) << 10 & 0x3FF)};
      AjoutePaireRegles(t, p.first, p.second, i);
      stockees.push_back(p);
    }
    for (std::uint16_t i = 0; i < stockees.size(); ++i) {
      const CellulePaireRegles* c = nullptr;
      ASSERT_TRUE(TrouvePaireRegles(t, stockees[i].first, stockees[i].second, &c)) << paires << " " << i;
      EXPECT_EQ(c->position, i);
    }
    const CellulePaireRegles* c = reinterpret_cast<const CellulePaireRegles*>(1);
    EXPECT_FALSE(TrouvePaireRegles(t, 500, 7, &c)) << "full table, absent pair";
    EXPECT_EQ(c, nullptr);
    EXPECT_THROW(AjoutePaireRegles(t, 500, 7, 0), kdt::exceptions::Exception);
    // Storing a present pair writes over its cell.
    AjoutePaireRegles(t, stockees[0].first, stockees[0].second, 99);
    ASSERT_TRUE(TrouvePaireRegles(t, stockees[0].first, stockees[0].second, &c));
    EXPECT_EQ(c->position, 99);
  }
}

TEST(TablePairesRegles, AbsenteEtCollisions) {
  TablePairesRegles t = CreeTablePairesRegles(10);  // 13 cells
  // (1, 0), (1, 13), (1, 26): the same home cell ((1 << 10) ^ r) mod 13 differs; use r with equal residues.
  std::vector<Paire> paires;
  for (std::uint16_t r = 0; paires.size() < 4; ++r)
    if (((1u << 10) ^ r) % 13 == 0) paires.push_back({1, r});
  std::vector<std::uint32_t> pas;
  for (std::uint16_t i = 0; i < paires.size(); ++i) pas.push_back(AjoutePaireRegles(t, 1, paires[i].second, i));
  EXPECT_EQ(pas, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  const CellulePaireRegles* c = nullptr;
  EXPECT_FALSE(TrouvePaireRegles(t, 2, 2, &c));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gauche, 0) << "the free cell that ended the search";
  EXPECT_FALSE(TrouvePaireRegles(TablePairesRegles{}, 2, 2, &c)) << "no cells";
  EXPECT_THROW(AjoutePaireRegles(t, 0, 5, 0), kdt::exceptions::Exception);
}

// A module started again in the same process uses an index built anew.
TEST(IndexReglesModule, TermineEtRedemarre) {
  GardeEtatModule etatModule;
  AnalyseNeuronale::MetsInterfaceONNXDisponible(true);
  DossierDonneesTest donnees;
  donnees.Active();
  ContextePerso contexte;
  for (int tour = 0; tour < 2; ++tour) {
    VerbuleFR* v = VerbuleFR::Commun();
    ASSERT_TRUE(v->Initialise(contexte));
    v->CompleteInitialisation(contexte, false);
    std::int32_t code = -1;
    ASSERT_TRUE(v->InitPourCorrecteur(nullptr, &code)) << tour;
    EXPECT_TRUE(IndexReglesConstruit()) << tour;
    EXPECT_EQ(TrouveReglesDePaire(208, 45).size(), 9u) << tour;
    v->Termine();
    EXPECT_FALSE(IndexReglesConstruit()) << tour;
  }
}

}  // namespace
