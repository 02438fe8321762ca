// The framework's text services for personal words: case changes after
// separators, separators inside a text, words without elision, the alert
// texts and an imported entry read by tag or by column.
#include "verbule/outils_dico_perso.h"

#include <gtest/gtest.h>

namespace {
std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }
}  // namespace

TEST(OutilsDicoPerso, CasseApresSeparateurs) {
  EXPECT_EQ(U8(chaineling::MajusculiseDebutEtApresSep(kdt::ChaineN("jean-marc d’ormesson st.x"))),
            "Jean-Marc D’Ormesson St.X");
  EXPECT_EQ(U8(chaineling::MinusculiseDebutEtApresSep(kdt::ChaineN("ÉCOLE NORMALE"))), "éCOLE nORMALE");
  EXPECT_EQ(U8(chaineling::MajusculiseDebutEtApresSep(kdt::ChaineN(""))), "");
  EXPECT_TRUE(chaineling::ContientUnSeparateurDeMotAuMilieu(kdt::ChaineN("pot-au-feu")));
  EXPECT_TRUE(chaineling::ContientUnSeparateurDeMotAuMilieu(kdt::ChaineN("Pays Basque")));
  for (const char* t : {"-ment", "ment-", "O.P.A.", "a", ""})
    EXPECT_FALSE(chaineling::ContientUnSeparateurDeMotAuMilieu(kdt::ChaineN(t))) << t;
}

TEST(OutilsDicoPerso, ElisionEtAlertes) {
  for (const char* t : {"arbre", "Éole", "hibou", "œuvre", "yeuse"})
    EXPECT_FALSE(rdico::ElisionInterditeParDefaut(kdt::ChaineN(t))) << t;
  for (const char* t : {"zorglub", "Paris", "3D", ""})
    EXPECT_TRUE(rdico::ElisionInterditeParDefaut(kdt::ChaineN(t))) << t;
  // Each refusal has its own text; an unknown number reads as the empty word.
  EXPECT_NE(rdico::DonneAlerteChaineLing(16).texte, rdico::DonneAlerteChaineLing(17).texte);
  EXPECT_NE(rdico::DonneAlerteChaineLing(17).texte, rdico::DonneAlerteChaineLing(18).texte);
  EXPECT_EQ(rdico::DonneAlerteChaineLing(99).texte, rdico::DonneAlerteChaineLing(1).texte);
}

TEST(OutilsDicoPerso, ImportParBaliseOuColonne) {
  const auto xml = rdico::ImportIntermediaireDicoPerso::DepuisXML(
      {{kdt::ChaineN("ms"), kdt::ChaineN("chat")}, {kdt::ChaineN("fs"), kdt::ChaineN("chatte")}});
  EXPECT_TRUE(xml.EstXML());
  EXPECT_EQ(U8(xml.FlexionXML(kdt::ChaineN("fs"))), "chatte");
  EXPECT_EQ(U8(xml.FlexionXML(kdt::ChaineN("fp"))), "");
  EXPECT_EQ(U8(xml.FlexionTabulee(0)), "");
  const auto tab = rdico::ImportIntermediaireDicoPerso::DepuisColonnes({kdt::ChaineN("chat"), kdt::ChaineN("chats")});
  EXPECT_FALSE(tab.EstXML());
  EXPECT_EQ(U8(tab.FlexionTabulee(1)), "chats");
  for (int c : {-1, 2, 1000}) EXPECT_EQ(U8(tab.FlexionTabulee(c)), "") << c;
  EXPECT_EQ(U8(tab.FlexionXML(kdt::ChaineN("ms"))), "");
}
