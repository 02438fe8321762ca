// The framework's prism identifiers and prism tree.
#include <gtest/gtest.h>

#include <vector>

#include "verbule/prismes.h"

namespace {

TEST(IdPrisme, DeuxEnumerationsDistinctes) {
  const IdPrisme module(static_cast<ePrismeFR>(22)), cadre(ePrisme{22});
  EXPECT_NE(module, cadre);
  EXPECT_EQ(module.Numero(), 22);
  EXPECT_EQ(cadre.Numero(), 22);
  EXPECT_TRUE(module.EstDuModule() && !module.EstDuCadre());
  EXPECT_TRUE(cadre.EstDuCadre() && !cadre.EstDuModule());
  // Prism 0 of either enumeration is a real prism; only the default is none.
  EXPECT_FALSE(IdPrisme(static_cast<ePrismeFR>(0)).EstVide());
  EXPECT_FALSE(IdPrisme(ePrisme{0}).EstVide());
  EXPECT_TRUE(IdPrisme().EstVide());
  EXPECT_FALSE(IdPrisme().EstDuModule() || IdPrisme().EstDuCadre());
}

TEST(ArborescencePrisme, RelationsEtDeplacements) {
  ArborescencePrisme a;
  const IdPrisme c15(ePrisme{15}), c22(ePrisme{22}), c23(ePrisme{23}), c26(ePrisme{26});
  EXPECT_EQ(a.DonneEnfants(IdPrisme()), (std::vector<IdPrisme>{c22, c15}));
  EXPECT_EQ(a.DonneParent(c23), c22);
  const IdPrisme x(static_cast<ePrismeFR>(0)), y(static_cast<ePrismeFR>(1)), z(static_cast<ePrismeFR>(2));
  a.AjouteRelation(c22, x);
  a.AjouteRelation(x, y);
  // A parent not in the tree is hung under the root; a prism is placed once.
  const IdPrisme inconnu(ePrisme{300});
  a.AjouteRelation(inconnu, z);
  a.AjouteRelation(x, z);
  EXPECT_EQ(a.DonneParent(z), inconnu);
  EXPECT_EQ(a.DonneParent(inconnu), IdPrisme());
  EXPECT_EQ(a.DonneEnfants(x), std::vector<IdPrisme>{y});
  a.DeplaceEnfantAvant(x, c23);
  EXPECT_EQ(a.DonneEnfants(c22).front(), x);
  EXPECT_EQ(a.DonneEnfants(c22)[1], c23);
  // Not siblings, or unknown: nothing moves.
  a.DeplaceEnfantAvant(y, c26);
  a.DeplaceEnfantAvant(IdPrisme(ePrisme{99}), c23);
  EXPECT_EQ(a.DonneEnfants(c22), (std::vector<IdPrisme>{x, c23, ePrisme{24}, ePrisme{25}, c26}));
  EXPECT_TRUE(a.DonneEnfants(y).empty());
}

}  // namespace
