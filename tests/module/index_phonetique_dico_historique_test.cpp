// The French phonetic index's answers and the module's historical dictionary.
#include <gtest/gtest.h>

#include <cstdint>

#include "module/dico_historique_fr.h"
#include "module/index_dico_phonetique_fr.h"
#include "phonetique/utilitaire_phonetique_fr.h"
#include "verbule/singletons_dicos.h"

namespace {

// Only the verb category 151 is conjugated: not the participles 205 and 208.
TEST(IndexDicoPhonetiqueFR, CategorieVerbeEtUtilitaires) {
  const std::uint8_t donnees[] = {1, 2, 3};
  const kdt::TamponMemoire flux(donnees, sizeof donnees);
  const dicophono::IndexDicoPhonetiqueFR index(flux);
  const struct {
    std::uint16_t categorie;
    bool verbe;
  } cas[] = {{151, true}, {205, false}, {208, false}, {45, false}, {0, false}};
  for (const auto& c : cas) EXPECT_EQ(index.EstCategorieVerbe(c.categorie), c.verbe) << c.categorie;
  EXPECT_EQ(index.DonneUtilitairePhonetique(), dicophono::UtilitairePhonetiqueFR::Commun());
  EXPECT_EQ(index.DonneTaille(), sizeof donnees);
  EXPECT_EQ(index.DonneFlux().LisOctet(), 1);
  EXPECT_EQ(index.DonneFlux().Position(), 0u);
}

// The historical dictionary is made once, knows no word's history, and a
// release makes it anew.
TEST(DicoHistorique, UneFoisEtSansHistoire) {
  DicoHistorique* dico = VariableDicoHistorique().Donne();
  ASSERT_NE(dico, nullptr);
  EXPECT_EQ(VariableDicoHistorique().Donne(), dico);
  InfoHistorique info;
  info.entrees.push_back(kdt::ChaineN("vieux"));
  int nombre = -1;
  EXPECT_FALSE(dico->TrouveInfoPourNoMot(1234, &info, &nombre, nullptr));
  EXPECT_TRUE(info.entrees.empty());
  EXPECT_EQ(nombre, 0);
  dico->AjouteInfoReforme(kdt::ChaineN("ognon"), info);
  EXPECT_EQ(info.reforme.PreteUTF8(), "ognon");
  VariableDicoHistorique().Reinitialise();
  EXPECT_FALSE(VariableDicoHistorique().EstCreee());
  EXPECT_NE(VariableDicoHistorique().Donne(), nullptr);
}

}  // namespace
