// The French combinations assistant and the module's one controller.
#include "cooc/ctrl_combi_fr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

TEST(AssistantCombiFR, RelationsNommeesEtConverties) {
  AssistantCombiFR a;
  EXPECT_STREQ(a.DonneNomRelation(0), "R_Combi_Invalide");
  EXPECT_STREQ(a.DonneNomRelation(16), "R_Combi_Epit");
  EXPECT_STREQ(a.DonneNomRelation(24), "R_Combi_PrepApres");
  // 24 is the last named relation. The number after it gives an empty string, not a null pointer,
  // so the result can be compared as text.
  EXPECT_STREQ(a.DonneNomRelation(25), "");
  // A result of 0 is the invalid relation. Parser relation 51 gets it just as 136 and 999 do, so 0
  // does not mean that the parser relation itself is unknown.
  struct {
    std::uint16_t parseur;
    std::uint8_t combi;
  } conversions[] = {{2, 14},   {25, 1},   {209, 2},  {50, 3},   {51, 0},   {62, 4},  {65, 5},   {81, 6},   {83, 7},
                     {85, 8},   {90, 9},   {91, 10},  {92, 11},  {94, 12},  {98, 22}, {100, 13}, {115, 15}, {150, 16},
                     {295, 17}, {297, 18}, {325, 19}, {327, 23}, {328, 24}, {136, 0}, {999, 0}};
  for (const auto& c : conversions) EXPECT_EQ(a.ConvertisRelation(c.parseur), c.combi) << c.parseur;
  // Compatibility is wider than the conversion.
  EXPECT_TRUE(EstRelationCompatibleCombi(51, 3));
  // 150 converts to 16 but also fits 21 below, and 51 converts to 0 although it fits 3. Comparing
  // conversion results therefore cannot replace the compatibility check.
  EXPECT_TRUE(EstRelationCompatibleCombi(150, 16));
  EXPECT_TRUE(EstRelationCompatibleCombi(150, 21));
  EXPECT_FALSE(EstRelationCompatibleCombi(150, 17));
  EXPECT_TRUE(EstRelationCompatibleCombi(57, 8));
  EXPECT_TRUE(EstRelationCompatibleCombi(81, 19));
  EXPECT_FALSE(EstRelationCompatibleCombi(3, 0));
  // Being convertible is not enough to be combinable: parser relation 2 converts to 14 and is
  // still turned down.
  EXPECT_TRUE(a.EstRelationCombinable(295));
  EXPECT_FALSE(a.EstRelationCombinable(2));
}

TEST(AssistantCombiFR, ClassesEtTitres) {
  AssistantCombiFR a;
  struct {
    std::uint16_t categorie;
    std::uint8_t classe;
  } classes[] = {{45, 0}, {109, 0}, {133, 0}, {51, 1}, {75, 1}, {151, 2}, {35, 3}, {38, 3}, {68, 4}, {46, 5}, {0, 5}};
  for (const auto& c : classes) EXPECT_EQ(a.DonneClasseMot(c.categorie), c.classe) << c.categorie;
  // The comparison is exact, and this title ends with a space that the title of group 33 does not
  // have.
  EXPECT_EQ(a.DonneTitreGroupe(6), kdt::ChaineN("Avec verbe complément "));
  EXPECT_EQ(a.DonneTitreGroupe(33), kdt::ChaineN("Avec verbe complément"));
  EXPECT_EQ(a.DonneTitreCourtGroupe(31), kdt::ChaineN("Avec modificateur"));
  EXPECT_EQ(a.DonneTitreCourtGroupe(12), kdt::ChaineN("Complément de nom"));
  EXPECT_EQ(a.DonneTitreGroupe(49), kdt::ChaineN("Préposition après"));
  EXPECT_TRUE(a.DonneTitreGroupe(50).EstVide());
  EXPECT_FLOAT_EQ(a.DonneConstanteLog(), std::log2(30.0f));
  EXPECT_TRUE(a.EstPrisEnCharge());
  EXPECT_NE(a.DonneEmplacementFichiers(), nullptr);
}

TEST(CtrlCombiFR, UnSeulControleurPourTousLesFils) {
  // Drops any controller left by an earlier test, so the one made below starts from the path set
  // on the next line.
  CtrlCombiFR::Libere();
  CtrlCombiFR::MetsFichierDonnees(kdt::UniChemin("/nulle/part.vcb"));
  // The vector gets its full size before any thread starts, so the references to its slots stay
  // valid and each thread writes to its own slot without a lock.
  std::vector<const CtrlCombiPub*> vus(8, nullptr);
  std::vector<std::thread> fils;
  for (auto& v : vus) fils.emplace_back([&v] { v = CtrlCombiFR::Commun(); });
  // The slots may be read only after every thread has been joined.
  for (auto& f : fils) f.join();
  ASSERT_NE(vus[0], nullptr);
  for (const CtrlCombiPub* v : vus) EXPECT_EQ(v, vus[0]);
  // With a path that leads to no file a controller is still made and keeps its assistant; it only
  // reports that it has no data.
  EXPECT_FALSE(vus[0]->ADonnees());
  EXPECT_NE(dynamic_cast<const AssistantCombiFR*>(vus[0]->DonneAssistant()), nullptr);
  // Released, then made again for a module started anew; a second release does nothing.
  CtrlCombiFR::Libere();
  CtrlCombiFR::Libere();
  EXPECT_NE(CtrlCombiFR::Commun(), nullptr);
  CtrlCombiFR::Libere();
  // The path outlives the release of the controller, so it is emptied here for the tests that
  // follow.
  CtrlCombiFR::MetsFichierDonnees(kdt::UniChemin());
}
