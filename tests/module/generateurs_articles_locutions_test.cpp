// The article generators and the locution queries of the French
// lexical-query interface on the built dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "articles/conjugaisons/generateur_conjugaisons_fr.h"
#include "articles/definitions/convertisseur_definitions_fr.h"
#include "articles/definitions/generateur_definitions_fr.h"
#include "commun/interface_analex_essai.h"
#include "dico/recherche/index_locutions.h"
#include "dico/recherche/structure_dico.h"
#include "verbule/xml_generateurs_articles.h"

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

// The note article links the completed word; the synonyms converters are
// made only for a French main-dictionary word, each requested article is
// made (synonyms, antonyms) and another dictionary's word gets the generic
// ones; the history article is empty but made for any word.
TEST_F(GenerateursArticlesTest, NoteSynonymesEtHistorique) {
  auto cheval = Mot("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  std::unique_ptr<XMLGenerateurNoteImpl> note(interface_.DonneGenerateurNote(cheval.get(), 0, kdt::ChaineN()));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(U8(note->MotHomographePourLien.Texte), "cheval");
  EXPECT_EQ(U8(note->MotHomographePourLien.Graphie), "cheval");
  EXPECT_TRUE(note->MotHomographePourLien.Flexions);
  EXPECT_FALSE(note->MotHomographePourLien.Pronom);
  EXPECT_FALSE(note->MotHomographePourLien.DicoPerso);
  EXPECT_EQ(interface_.DonneGenerateurNote(nullptr, 0, kdt::ChaineN()), nullptr);

  MotResultatFR etranger(5, 5, kdt::ChaineN("horse"), 45, kdt::ChaineN(""), kdt::ChaineN(""), 0,
                         kdt::ChaineN("autre-dico"), nullptr);
  std::unique_ptr<XMLConvertisseurSynonymesML> convertisseur(
      interface_.DonneGenerateurSynonymesImpl(cheval.get(), kdt::ChaineN(), {}));
  ASSERT_NE(convertisseur, nullptr);
  EXPECT_TRUE(convertisseur->EstSynonymes());
  EXPECT_EQ(interface_.DonneGenerateurSynonymesImpl(&etranger, kdt::ChaineN(), {}), nullptr);
  EXPECT_EQ(interface_.DonneGenerateurSynonymesImpl(nullptr, kdt::ChaineN(), {}), nullptr);

  for (InterfaceAnalex_MotResultat* mot : {static_cast<InterfaceAnalex_MotResultat*>(cheval.get()),
                                          static_cast<InterfaceAnalex_MotResultat*>(&etranger)}) {
    SCOPED_TRACE(U8(mot->ChaineMot()));
    XMLGenerateurSynonymesImpl *syn = nullptr, *ant = nullptr;
    interface_.DonneGenerateurSynonymes(mot, 0, &syn, &ant, kdt::ChaineN(), {});
    std::unique_ptr<XMLGenerateurSynonymesImpl> s(syn), a(ant);
    ASSERT_TRUE(s && a);
    EXPECT_TRUE(s->EstSynonymes());
    EXPECT_FALSE(a->EstSynonymes());
    EXPECT_TRUE(s->Groupes.empty());
    // Only the articles asked for.
    XMLGenerateurSynonymesImpl* seul = nullptr;
    interface_.DonneGenerateurSynonymes(mot, 0, nullptr, &seul, kdt::ChaineN(), {});
    std::unique_ptr<XMLGenerateurSynonymesImpl> s2(seul);
    ASSERT_NE(s2, nullptr);
    EXPECT_FALSE(s2->EstSynonymes());
  }
  // The French article links the word; the generic one has no link.
  XMLGenerateurSynonymesImpl* syn = nullptr;
  interface_.DonneGenerateurSynonymes(cheval.get(), 0, &syn, nullptr, kdt::ChaineN(), {});
  std::unique_ptr<XMLGenerateurSynonymesImpl> s(syn);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(U8(s->MotHomographePourLien.Texte), "cheval");

  for (InterfaceAnalex_MotResultat* mot : {static_cast<InterfaceAnalex_MotResultat*>(cheval.get()),
                                          static_cast<InterfaceAnalex_MotResultat*>(&etranger),
                                          static_cast<InterfaceAnalex_MotResultat*>(nullptr)}) {
    const std::uint8_t sansGroupes = 2;
    std::unique_ptr<XMLGenerateurHistoriqueImpl> h(interface_.DonneHistorique(mot, 0, &sansGroupes));
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->EstVide());
  }
  int total = -1, historiques = -1, etymologiques = -1;
  EXPECT_EQ(interface_.DonneCardinalitayEtymologie(cheval.get(), &total, &historiques, &etymologiques), 0);
  EXPECT_EQ(total + historiques + etymologiques, 0);
  EXPECT_EQ(interface_.DonneCardinalitayEtymologie(&etranger, &total, nullptr, nullptr), 1);
  EXPECT_EQ(InterfaceAnalexFR::DonneDicoHistorique(), InterfaceAnalexFR::DonneDicoHistorique());
}

// The framework's word list for combinations keeps numbered words only and
// hands them to the caller; a text the dictionary lacks gives none.
TEST_F(GenerateursArticlesTest, MotsPourCombinaisons) {
  std::vector<InterfaceAnalex_MotResultat*> liste;
  interface_.DonneListeMotsResultatPourCombi(kdt::ChaineN("manger"), liste);
  std::vector<std::unique_ptr<InterfaceAnalex_MotResultat>> mots(liste.begin(), liste.end());
  std::set<int> categories;
  for (const auto& m : mots) {
    EXPECT_NE(m->NoMot(), 0);
    EXPECT_FALSE(m->MasqueFormat() & 4);
    categories.insert(m->NoCateg());
  }
  EXPECT_TRUE(categories.count(151));
  EXPECT_TRUE(categories.count(45));
  std::vector<InterfaceAnalex_MotResultat*> aucun;
  interface_.DonneListeMotsResultatPourCombi(kdt::ChaineN("zorglubesque"), aucun);
  EXPECT_TRUE(aucun.empty());
}

}  // namespace
