// The locution index of a small written dictionary: locution numbers, their
// spellings and information, the analogies of a word and the context test.
#include <gtest/gtest.h>

#include "dico/recherche/index_locutions.h"
#include "dico_test.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using indexdefloc::InfoLocutionAnalogie;
using indexdefloc::kPremierNoLocution;

const std::vector<LigneDico> kLignes = {
    {"bien sûr", 21, "", 35, {}},
    {"chat", 10, "chat", 45, {17}},
    {"pomme", 13, "pomme", 45, {19}},
    {"pomme de terre", 14, "", 45, {19}},
};

TEST(IndexLocutions, NumerosEtInformations) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const auto& index = StructureDe(*r).DonneIndexLocutions();
  ASSERT_EQ(index.NbLocutions(), 2u);
  // 197,919 is a word number; 197,920 the first locution.
  EXPECT_FALSE(index.InfoLocutionPourNo(kPremierNoLocution - 1, nullptr));
  EXPECT_EQ(index.FormeLocutionPourNo(kPremierNoLocution).PreteUTF8(), "bien sûr");
  InfoLocutionAnalogie info;
  ASSERT_TRUE(index.InfoLocutionPourNo(kPremierNoLocution + 1, &info));
  EXPECT_EQ(info.Numero, 14u);
  EXPECT_EQ(index.NoLocutionPourForme(kdt::ChaineN("pomme de terre")), kPremierNoLocution + 1);
  EXPECT_FALSE(index.InfoLocutionPourNo(kPremierNoLocution + 2, nullptr));
  EXPECT_TRUE(index.FormeLocutionPourNo(kPremierNoLocution + 2).EstNulle());
  EXPECT_EQ(index.NoLocutionPourForme(kdt::ChaineN("chat")), 0u);
  // The lexicon gives no analogy.
  std::uint32_t v1 = 7, v2 = 7;
  indexdefloc::ListeAnalogies analogies(1);
  EXPECT_FALSE(index.AnalogiesPourNoMot(14, 1, &analogies, &v1, &v2));
  EXPECT_TRUE(analogies.empty());
  EXPECT_EQ(v1 + v2, 0u);
  EXPECT_FALSE(index.AnalogiesPourTexte(kdt::ChaineN("Pomme"), nullptr));
}

TEST(IndexLocutions, SelonLeContexte) {
  ContextePerso perso;
  auto reglages = std::make_shared<ReglagesFR>(perso);
  perso.InstalleReglages(1, reglages, true);
  InfoLocutionAnalogie exclue, quebec, libre;
  exclue.Drapeaux = 1;
  quebec.Drapeaux = 2;
  EXPECT_FALSE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, exclue, 1));
  EXPECT_TRUE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, exclue, 0));
  EXPECT_TRUE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, libre, 1));
  EXPECT_FALSE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, quebec, 0));
  reglages->Mets(reglages_fr::pos::kAuteurRegion, static_cast<std::int32_t>(3));
  EXPECT_TRUE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, quebec, 0));
}

}  // namespace
