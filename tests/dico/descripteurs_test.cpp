// Semantic descriptors: validity by weight, the match with its output and
// deferred values, and the look-up over a form then its word.
#include <gtest/gtest.h>

#include "dico_test.h"

namespace {

using rdico::DescripteurSemantique;
using Entree = ValeurTrait::Entree;

DescripteurSemantique D(std::uint16_t code1, std::uint16_t code2, std::uint8_t poids = 128) {
  DescripteurSemantique d(code2);
  d.Code1 = code1;
  d.Poids = poids;
  return d;
}

ValeurTrait ListeDe(std::int64_t n) { return ValeurTrait::Liste({{Entree::kEntier, n, {}, 0, 0, {}}}); }

TEST(Descripteurs, ValiditeSelonLePoids) {
  struct Cas {
    std::uint8_t poids;
    bool valide, valideStrict;
  };
  for (Cas c : {Cas{64, false, false}, Cas{65, true, false}, Cas{127, true, false}, Cas{128, true, true}}) {
    EXPECT_EQ(D(0, 1645, c.poids).EstValide(false), c.valide) << int(c.poids);
    EXPECT_EQ(D(0, 1645, c.poids).EstValide(true), c.valideStrict) << int(c.poids);
  }
  EXPECT_EQ(DescripteurSemantique().Poids, 128);
  EXPECT_EQ(DescripteurSemantique(1645).Code2, 1645);
}

TEST(Descripteurs, CorrespondanceEtValeurRendue) {
  ValeurTrait sortie = ValeurTrait::Texte(kdt::ChaineN("avant"));
  DescripteurSemantique d = D(581, 1645);
  // No match: the output is still reset to the integer 0.
  EXPECT_FALSE(d.Correspond(0, 1645, &sortie, false));
  EXPECT_EQ(sortie, ValeurTrait::Entier(0));
  EXPECT_FALSE(D(0, 1645, 100).Correspond(0, 1645, nullptr, true));
  EXPECT_TRUE(D(0, 1645, 100).Correspond(0, 1645, nullptr, false));

  d.Valeur1 = ListeDe(1);
  d.Valeur2 = ListeDe(2);
  ASSERT_TRUE(d.Correspond(581, 1645, &sortie, false));
  EXPECT_EQ(sortie, ListeDe(2));
  d.Valeur2 = ValeurTrait::Liste({});
  ASSERT_TRUE(d.Correspond(581, 1645, &sortie, false));
  EXPECT_EQ(sortie, ListeDe(1));  // an empty second list gives the first value
  d.Valeur2 = ValeurTrait::Texte(kdt::ChaineN("t"));
  ASSERT_TRUE(d.Correspond(581, 1645, &sortie, false));
  EXPECT_EQ(sortie, ValeurTrait::Entier(0));  // the second value is not a list
}

TEST(Descripteurs, FormePuisMotEtValeursDifferees) {
  DicoTest::Reglages reglages;
  reglages.entree = [](const std::string& f, std::size_t, rdico::EntreeFormeEcrite& e) {
    if (f != "Paul") return;
    rdico::DescripteurEcrit d;
    d.Code2 = 1783;
    d.Poids = 64;  // never valid
    e.Descripteurs.push_back(d);
  };
  reglages.mot = [](std::uint32_t, rdico::MotEcrit& m) {
    rdico::DescripteurEcrit faible;
    faible.Code2 = 1783;
    faible.Poids = 100;
    faible.Valeur1 = ListeDe(1);
    faible.Valeur2 = ListeDe(2);
    rdico::DescripteurEcrit humain;
    humain.Code1 = 581;
    humain.Code2 = 1645;
    humain.Valeur1 = ListeDe(3);
    humain.Valeur2 = ValeurTrait::Liste({});
    m.Descripteurs = {faible, humain};
  };
  DicoTest dico({{"Paul", 20, "Paul", 68, {17}}}, reglages);
  auto r = dico.Ouvre();
  rdico::InfoFormeFR f;
  ASSERT_TRUE(r->DonneInfoFormePourNoMot(20, f));
  ASSERT_EQ(f->Descripteurs.size(), 1u);
  ASSERT_EQ(f->InfoMot->Descripteurs.size(), 2u);
  EXPECT_NE(f->InfoMot->Descripteurs[0].Decalage, 0u);

  // The form's own descriptor of weight 64 does not count; the word's does.
  EXPECT_TRUE(f->TrouveDescripteurClasse(1783, nullptr, false));
  EXPECT_FALSE(f->TrouveDescripteurClasse(1783, nullptr, true));
  ValeurTrait v;
  ASSERT_TRUE(f->TrouveDescripteurClasse(1783, &v, false));
  EXPECT_EQ(v, ListeDe(2));
  EXPECT_NE(f->InfoMot->Descripteurs[0].Decalage, 0u);  // read on a copy: the word record may be shared
  ASSERT_TRUE(f->TrouveDescripteur(581, 1645, &v, true));
  EXPECT_EQ(v, ListeDe(3));
  EXPECT_FALSE(f->TrouveDescripteur(582, 1645, &v, false));
}

}  // namespace
