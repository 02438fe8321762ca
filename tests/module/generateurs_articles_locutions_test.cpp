// The article generators and the locution queries of the French
// lexical-query interface on the built dictionary.
#include <gtest/gtest.h>

#include <memory>

#include "articles/conjugaisons/generateur_conjugaisons_fr.h"
#include "articles/definitions/convertisseur_definitions_fr.h"
#include "articles/definitions/generateur_definitions_fr.h"
#include "commun/interface_analex_essai.h"
#include "dico/recherche/index_locutions.h"
#include "dico/recherche/structure_dico.h"

namespace {

std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }

using GenerateursArticlesTest = essai::InterfaceAnalexEssai;

// A verb has a conjugation article, whose count the interface gives; a noun
// has none; a null word gets no generator.
TEST_F(GenerateursArticlesTest, Conjugaisons) {
  auto manger = Mot("manger", 151);
  auto cheval = Mot("cheval", 45);
  ASSERT_TRUE(manger && cheval);
  const int n = interface_.DonneNbConjugaisons(manger.get());
  EXPECT_GE(n, 6 * 7 + 3 + 5 + 1);
  std::unique_ptr<XMLGenerateurConjugaisonsImpl> g(interface_.DonneGenerateurConjugaisons(manger.get(), {}));
  auto* fr = dynamic_cast<XMLGenerateurConjugaisonsImplFR*>(g.get());
  ASSERT_NE(fr, nullptr);
  EXPECT_EQ(fr->DonneNbConjugaisons(), n);
  EXPECT_EQ(interface_.DonneNbConjugaisons(cheval.get()), 0);
  EXPECT_EQ(interface_.DonneNbConjugaisons(nullptr), 0);
  EXPECT_EQ(interface_.DonneGenerateurConjugaisons(nullptr, {}), nullptr);
}

TEST_F(GenerateursArticlesTest, Definitions) {
  auto cheval = Mot("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  std::unique_ptr<XMLGenerateurDefinitionsImpl> g(
      interface_.DonneGenerateurDefinitions(nullptr, kdt::ChaineN(), cheval.get(), false));
  auto* fr = dynamic_cast<XMLGenerateurDefinitionsImplFR*>(g.get());
  ASSERT_NE(fr, nullptr);
  EXPECT_EQ(U8(fr->TexteEntree), "cheval");
  EXPECT_FALSE(fr->Morphologies.empty());
  // No word: an article only when a text asks for it.
  EXPECT_EQ(interface_.DonneGenerateurDefinitions(nullptr, kdt::ChaineN(), nullptr, false), nullptr);
  std::unique_ptr<XMLGenerateurDefinitionsImpl> libre(
      interface_.DonneGenerateurDefinitions(nullptr, kdt::ChaineN("zorglub"), nullptr, false));
  EXPECT_NE(libre, nullptr);
  // A word without number (a text the dictionary lacks) has no article.
  std::unique_ptr<MotResultatFR> inconnu(interface_.CreeMotResultatPourChaineEtCateg(kdt::ChaineN("zorglub"), 45));
  ASSERT_NE(inconnu, nullptr);
  EXPECT_EQ(interface_.DonneGenerateurDefinitions(nullptr, kdt::ChaineN(), inconnu.get(), false), nullptr);
  // A sub-entry gets the article of its representative word.
  std::unique_ptr<MotResultatFR> sous(static_cast<MotResultatFR*>(cheval->Clone()));
  sous->MetsType(3);
  std::unique_ptr<XMLGenerateurDefinitionsImpl> representant(
      interface_.DonneGenerateurDefinitionsImpl(sous.get(), 0, 0, kdt::ChaineN(), nullptr));
  auto* r = dynamic_cast<XMLGenerateurDefinitionsImplFR*>(representant.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NoMot, static_cast<std::uint32_t>(cheval->NoMotRepresentant()));
  std::unique_ptr<XMLGenerateurDefinitionsImpl> vide(interface_.CreeGenerateurDefinitionsImpl());
  EXPECT_NE(dynamic_cast<XMLGenerateurDefinitionsImplFR*>(vide.get()), nullptr);
}

// The French answers of the definitions converter.
TEST_F(GenerateursArticlesTest, QuestionsDuConvertisseurDeDefinitions) {
  using C = XMLConvertisseurDefinitionsFR;
  for (int c : {151, 205, 208, 45, 68, 683, 51, 0})
    EXPECT_EQ(C::EstCategorieVerbe(c), c == 151) << c;
  for (int c : {45, 68, 683, 51, 151, 67, 0})
    EXPECT_EQ(C::EstCategorieNomOuNomPropre(c), c == 45 || c == 68 || c == 683) << c;
  for (int m : {134, 270, 253})
    EXPECT_TRUE(C::EstMarqueDuGroupeDefinitions(m)) << m;
  for (int m : {150, 133, 271, -1, 70000})
    EXPECT_FALSE(C::EstMarqueDuGroupeDefinitions(m)) << m;
  C convertisseur(nullptr, &interface_);
  EXPECT_TRUE(convertisseur.ANoeudGuide(1572));  // G_Lisibilite
  EXPECT_NE(convertisseur.DonneValeurNoeudGuide(1572), nullptr);
  EXPECT_FALSE(convertisseur.ANoeudGuide(999999));
  EXPECT_EQ(convertisseur.DonneValeurNoeudGuide(-3), nullptr);
  EXPECT_EQ(C::DonneConstanteDeux(), 2);
}

// The locution index's words through the interface: a locution number gives
// the locution's word, a word number the word, any other number none.
TEST_F(GenerateursArticlesTest, Locutions) {
  auto* recherche = interface_.DonneRechercheFR();
  ASSERT_TRUE(recherche && recherche->Prive());
  const auto& index = recherche->Prive()->DonneStructure().DonneIndexLocutions();
  ASSERT_GT(index.NbLocutions(), 0u);
  const std::uint32_t premiere = indexdefloc::kPremierNoLocution;
  indexdefloc::InfoLocutionAnalogie info;
  std::unique_ptr<MotResultatFR> locution(interface_.DonneMotPourDefinitionLocution(premiere, &info));
  ASSERT_NE(locution, nullptr);
  EXPECT_EQ(U8(locution->ChaineMot()), U8(index.FormeLocutionPourNo(premiere)));
  auto chat = Mot("chat", 45);
  ASSERT_NE(chat, nullptr);
  std::unique_ptr<MotResultatFR> mot(
      interface_.DonneMotPourDefinitionLocution(static_cast<std::uint32_t>(chat->NoMot()), nullptr));
  ASSERT_NE(mot, nullptr);
  EXPECT_EQ(mot->NoMot(), chat->NoMot());
  EXPECT_EQ(interface_.DonneMotPourDefinitionLocution(premiere + index.NbLocutions(), nullptr), nullptr);
  EXPECT_EQ(interface_.DonneMotPourDefinitionLocution(0, nullptr), nullptr);
  // The lexicon gives no locution analogies: a word, or no word, leaves the
  // result as it was.
  indexdefloc::ListeAnalogies trouvees(1);
  trouvees[0].No = 7;
  interface_.ChercheDefinitionLocution(chat.get(), trouvees);
  interface_.ChercheDefinitionLocution(locution.get(), trouvees);
  interface_.ChercheDefinitionLocution(nullptr, trouvees);
  ASSERT_EQ(trouvees.size(), 1u);
  EXPECT_EQ(trouvees[0].No, 7u);
}

}  // namespace
