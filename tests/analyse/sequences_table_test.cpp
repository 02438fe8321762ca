// The word-sequence rule table as built: its shape, recomputed row by row,
// and the invariants the applier relies on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "analex/regles_sequences.h"
#include "analyse/sequences_table.h"
#include "analyse/sequences_tests.h"
#include "mots/occurrence_detection.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_reglages_espaces.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"

namespace {

// Checks the rule table itself, without any lattice. The shape test counts over the extracted rows
// only, while the lookup tests use the whole table or a small one installed by hand. The figures
// are exact on purpose: adding, removing or editing a row shows up as a changed count.
class TableSequences : public ::testing::Test {
 protected:
  // Rebuilt before each test, as the table is global and an earlier test may have installed its
  // own rows.
  void SetUp() override { ConstruitReglesSequencesMots(); }
  std::span<const RegleSequenceMots> Regles() const { return ReglesSequencesMots(); }
  // The rows of ours added to the extracted ones: the shape figures below
  // are the extracted table's.
  static bool EstLigneAjoutee(const RegleSequenceMots& r) {
    // An added row is known by the functions it points to, not by its position. A new row whose
    // test is not listed here counts as extracted and shifts the figures below; listing a function
    // that an extracted row also uses would drop that row too.
    return r.testMot == &TesteSontPourSon || r.testMot == &TesteEstPourEt || r.testMot == &TesteDPourDAccord ||
           r.testMot == &TesteSesPourCeEtre || r.testMot == &TesteDePourDuPartitif ||
           r.testMot == &TesteContantPourContent || r.testMot == &TesteCEstPourSais || r.testMot == &TesteCEstPourSait || r.testMot == &TesteCesPourSait || r.testMot == &TesteEtPourSont || r.testMot == &TesteEtPourAi ||
           r.testMot == &TesteQuelquePourQuelquefois || r.testMot == &TesteAPourOnt || r.testMot == &TesteCesPourCeSont ||
           r.testMot == &TesteAPourAvonsOuAvez || r.testMot == &TesteQuelquesPourQuelqueDevantNombre ||
           r.testsMotsSuivants[1].testContexte == &EstArriveApresQuoiqueIl ||
           r.testsMotsSuivants[1].testContexte == &EstAdvienneApresQuoiqueIl ||
           r.testMot == &TesteEntretenirPourEntretien || r.testMot == &TesteCroitrePourCroire || r.testMot == &TesteAirePourAir ||
           r.testMot == &TesteParPourPars || r.testMot == &TesteContinuPourContinue ||
           r.testMot == &TesteLaPourLAvoir || r.testMot == &TesteLaPourLAs || r.testMot == &TesteLaPourLAi ||
           r.testMot == &TestePlusPourPlutot ||
           r.testMot == &TesteNiPourNe || r.testMot == &TesteSenPourSens ||
           r.testMot == &TesteSePourSansDire || r.testMot == &TesteDEnPourDans || r.testMot == &TesteDansPourDEn ||
           r.testMot == &TesteParPourParceCausal || r.testMot == &TesteSaitPourSEst || r.testMot == &TesteSEstPourSais ||
           r.testMot == &TesteCourPourCours || r.testMot == &TesteMaisPourMet || r.testMot == &TesteMesPourMet ||
           r.testsMotsSuivants[0].test == &EstEst3SgSuiviDePlurielNominal;
  }
  // Keeps the table's order, but indexes into the result are not table indexes, since the added
  // rows have been taken out.
  std::vector<RegleSequenceMots> ReglesExtraites() const {
    std::vector<RegleSequenceMots> v;
    for (const RegleSequenceMots& r : Regles())
      if (!EstLigneAjoutee(r)) v.push_back(r);
    return v;
  }
  // Takes a plain function pointer, so the lambdas passed to it cannot capture anything.
  int Compte(bool (*f)(const RegleSequenceMots&)) const {
    int n = 0;
    for (const RegleSequenceMots& r : ReglesExtraites()) n += f(r) ? 1 : 0;
    return n;
  }
};

TEST_F(TableSequences, FormeDeLaTable) {
  ASSERT_EQ(Regles().size(), 396u);
  const auto regles = ReglesExtraites();
  // 396 rows less the 39 added ones.
  ASSERT_EQ(regles.size(), 357u);
  // Triggers in contiguous blocks.
  std::set<int> vus;
  int declencheurs = 0;
  for (std::size_t i = 0; i < regles.size(); ++i) {
    // Only the first row of each run gets past this line. A trigger that comes back after another
    // one, as in 642, 1, 642, is inserted twice, and the second insert fails.
    if (i > 0 && regles[i].noMotDeclencheur == regles[i - 1].noMotDeclencheur) continue;
    EXPECT_TRUE(vus.insert(regles[i].noMotDeclencheur).second) << "bloc non contigu à la ligne " << i;
    ++declencheurs;
  }
  EXPECT_EQ(declencheurs, 220);

  // Slot 0 is the word right after the trigger, and a category of 0 means that no word is required
  // there.
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.categoriesMotsSuivants[0] != 0; }), 71);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.categoriesMotsSuivants[1] != 0; }), 6);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.categoriesMotsSuivants[2] != 0; }), 2);
  // Includes the five rows counted next, whose test has a constant answer.
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.testMot != nullptr; }), 318);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.testMot == &TesteMotToujoursFaux; }), 1);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.testMot == &TesteMotToujoursVrai; }), 4);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.testMotContexte != nullptr; }), 14);

  // Counts rows by the settings test that gates them; rows without one are left out.
  std::map<TestReglagesSequence, int> portes;
  for (const RegleSequenceMots& r : regles)
    if (r.testReglages) ++portes[r.testReglages];
  int nbPortes = 0;
  for (const auto& [f, n] : portes) nbPortes += n;
  // The counts below account for all of them: 75 + 12 + 3, plus six gates used once each, make 96
  // rows and 9 distinct gates.
  EXPECT_EQ(nbPortes, 96);
  EXPECT_EQ(portes[&EstHabiletePasMax], 75);
  EXPECT_EQ(portes[&EstHabiletePasMaxOuMinSelonOption], 12);
  EXPECT_EQ(portes[&EstRegionAutreEtHabiletePasMax], 3);
  for (TestReglagesSequence g :
       {&EstHabiletePasMaxEtOptionSansBit2, &EstRegionQuebecCanada, &EstRectificationFrancaisAvecChoixAmbiguite,
        &EstHabileteMin, &EstHabiletePasMaxSaufQuebecHorsStandard, &EstRegionQuebecCanadaEtHabiletePasMax})
    EXPECT_EQ(portes[g], 1);
  EXPECT_EQ(portes.size(), 9u);

  // A group's alternatives are packed from the front, and 0 ends the list: {642, 645, 0} counts 2,
  // and anything after a 0 would be ignored.
  auto alternatives = [](const RegleSequenceMots& r, int g) {
    int n = 0;
    while (n < 3 && r.propositions[g][n] != 0) ++n;
    return n;
  };
  int g1Deux = 0, g1Trois = 0, g2 = 0, g2Deux = 0, g3 = 0;
  for (const RegleSequenceMots& r : regles) {
    // A row with no first-group proposal would have nothing to propose.
    EXPECT_GE(alternatives(r, 0), 1);
    g1Deux += alternatives(r, 0) == 2;
    g1Trois += alternatives(r, 0) == 3;
    g2 += alternatives(r, 1) > 0;
    g2Deux += alternatives(r, 1) == 2;
    g3 += alternatives(r, 2) > 0;
  }
  EXPECT_EQ(g1Deux, 16);
  EXPECT_EQ(g1Trois, 4);
  // Counts every row with a second group, so it includes the two rows counted next, which have two
  // alternatives there.
  EXPECT_EQ(g2, 63);
  EXPECT_EQ(g2Deux, 2);
  EXPECT_EQ(g3, 2);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.actions[0] != nullptr; }), 124);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.actions[1] != nullptr; }), 40);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.actions[2] != nullptr; }), 2);
  EXPECT_EQ(Compte([](const RegleSequenceMots& r) { return r.certitude == 1; }), 200);

  // Whole maps are compared, so a value that appears nowhere in the expected list fails as well as
  // a wrong count. Each map adds up to the 357 rows.
  std::map<int, int> options, confiances;
  for (const RegleSequenceMots& r : regles) {
    ++options[r.options];
    ++confiances[r.confiance];
  }
  // The keys are sets of bits: 20 is 16 + 4, so bit 4 is set in 7 + 3 = 10 rows.
  EXPECT_EQ(options,
            (std::map<int, int>{{0, 296}, {1, 19}, {2, 19}, {4, 7}, {8, 1}, {16, 2}, {20, 3}, {32, 9}, {64, 1}}));
  EXPECT_EQ(confiances, (std::map<int, int>{{100, 102},
                                            {0, 85},
                                            {50, 35},
                                            {85, 34},
                                            {75, 30},
                                            {60, 19},
                                            {40, 12},
                                            {70, 9},
                                            {30, 6},
                                            {80, 5},
                                            {65, 5},
                                            {35, 4},
                                            {90, 4},
                                            {95, 3},
                                            {20, 1},
                                            {21, 1},
                                            {29, 1},
                                            {99, 1}}));

  // The test pointers have different signatures; casting them to const void* lets one set hold
  // them all. A function used by several rows or in several slots counts once.
  std::set<const void*> tests;
  for (const RegleSequenceMots& r : regles) {
    for (const void* f : {reinterpret_cast<const void*>(r.testMot), reinterpret_cast<const void*>(r.testMotContexte)})
      if (f) tests.insert(f);
    for (const TestsMotSuivant& s : r.testsMotsSuivants)
      for (const void* f : {reinterpret_cast<const void*>(s.test), reinterpret_cast<const void*>(s.testContexte)})
        if (f) tests.insert(f);
  }
  // The two constant tests say nothing about words, so they are left out of the total.
  tests.erase(reinterpret_cast<const void*>(&TesteMotToujoursVrai));
  tests.erase(reinterpret_cast<const void*>(&TesteMotToujoursFaux));
  EXPECT_EQ(tests.size(), 345u);

  // 320 registry names, 302 detection types (some types answer to several names).
  const ServicesDetections& s = DonneServicesDetections();
  ASSERT_NE(s.fabriquePourNom, nullptr);
  std::set<std::string> noms;
  std::set<FabriqueTypeDeDetection> types;
  for (const RegleSequenceMots& r : regles) {
    const FabriqueTypeDeDetection f = s.fabriquePourNom(r.typeDetection);
    EXPECT_NE(f, nullptr) << r.typeDetection;
    noms.insert(r.typeDetection);
    // Types are told apart by their factory pointer: two names that return the same factory count
    // as one type.
    types.insert(f);
  }
  EXPECT_EQ(noms.size(), 320u);
  EXPECT_EQ(types.size(), 302u);
}

TEST_F(TableSequences, CodesEtBlocsAtteignables) {
  // The whole table this time, added rows included, since the lookup works on all of it.
  const auto regles = Regles();
  std::map<std::int32_t, std::set<int>> declencheursParNumero;
  for (const RegleSequenceMots& r : regles) {
    // Codes start at 1 because 0 marks an empty slot. That is also why the proposals below have
    // only an upper bound.
    EXPECT_GE(r.noMotDeclencheur, 1);
    EXPECT_LE(r.noMotDeclencheur, kNbMotsFixes);
    for (const auto& groupe : r.propositions)
      for (std::uint16_t c : groupe) EXPECT_LE(c, kNbMotsFixes);
    // Rows are written with fixed-word codes but looked up by word number, so two codes that share
    // a number would compete for one block.
    declencheursParNumero[DonneNoMotPourMotFixe(r.noMotDeclencheur)].insert(r.noMotDeclencheur);
  }
  // Each trigger's block is the first of its word number; «ä» (594) shares
  // the number of the letter «a» in the fixed-word table, so its block is
  // never reached.
  for (const auto& [no, fixes] : declencheursParNumero) {
    // 0 must stay free: looking it up has to give no rows, as checked at the end.
    EXPECT_NE(no, 0);
    if (fixes != std::set<int>{593, 594}) {
      EXPECT_EQ(fixes.size(), 1u) << no;
    }
    // Every word number finds the whole first run of its rows.
    std::size_t debut = 0;
    while (DonneNoMotPourMotFixe(regles[debut].noMotDeclencheur) != no) ++debut;
    std::size_t fin = debut;
    while (fin < regles.size() && DonneNoMotPourMotFixe(regles[fin].noMotDeclencheur) == no) ++fin;
    const auto bloc = TrouveReglesDuMot(no);
    // Compares addresses, not contents: the block must be a view into the table itself and start
    // at the first row of the run.
    EXPECT_EQ(bloc.data(), regles.data() + debut) << no;
    EXPECT_EQ(bloc.size(), fin - debut) << no;
  }
  const auto bloc = TrouveReglesDuMot(DonneNoMotPourMotFixe(642));  // «à»
  ASSERT_EQ(bloc.size(), 6u);
  EXPECT_EQ(&bloc[0], &regles[0]);
  // Zero and negative word numbers give an empty block rather than some row of the table.
  EXPECT_TRUE(TrouveReglesDuMot(0).empty());
  EXPECT_TRUE(TrouveReglesDuMot(-5).empty());
}

// A word's rows are its first run: a later run of the same word, and the
// rows of a word number no trigger has, are not found.
TEST_F(TableSequences, BlocDuMotEstSaPremiereSuite) {
  // The confidence serves here as a row label, so that the checks can tell which rows came back.
  auto regle = [](std::uint16_t fixe, std::uint8_t marque) {
    RegleSequenceMots r;
    r.noMotDeclencheur = fixe;
    r.confiance = marque;
    return r;
  };
  // Two runs of 642 and two of 1. The lookup must give rows 0 and 1 for 642, leaving out row 3,
  // and row 2 for 1, leaving out row 4.
  const std::vector<RegleSequenceMots> lignes = {regle(642, 1), regle(642, 2), regle(1, 3), regle(642, 4),
                                                 regle(1, 5)};
  MetsReglesSequencesMots(lignes.data(), lignes.size());
  const auto a = TrouveReglesDuMot(DonneNoMotPourMotFixe(642));
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].confiance, 1);
  EXPECT_EQ(a[1].confiance, 2);
  const auto b = TrouveReglesDuMot(DonneNoMotPourMotFixe(1));
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].confiance, 3);
  EXPECT_EQ(&b[0], &ReglesSequencesMots()[2]);
  // 1870 triggers none of the installed rows.
  EXPECT_TRUE(TrouveReglesDuMot(DonneNoMotPourMotFixe(1870)).empty());
  // Puts the built table back for tests outside this fixture, which do not go through its SetUp.
  ConstruitReglesSequencesMots();
}

}  // namespace
