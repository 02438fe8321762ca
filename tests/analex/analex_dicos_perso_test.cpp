// Look-up in the personal dictionaries: readings on user lexemes in the
// sentence look-up and for isolated texts, only when asked for.
#include "analex_test_commun.h"

#include "mots/dico_usager.h"
#include "mots/lexie_usager.h"

namespace {

std::shared_ptr<DicoUsagerFR> DicoPerso() {
  auto d = std::make_shared<DicoUsagerFR>();
  d->Ajoute({kdt::ChaineN("zorglub"), {kdt::ChaineN("zorglubs")}, 1, 7001});
  d->Ajoute({kdt::ChaineN("pomme bleue"), {}, 1, 7002});
  d->Ajoute({kdt::ChaineN("Tartempion"), {}, 7, 7003});
  d->Ajoute({kdt::ChaineN("vite"), {}, 9, 7004});  // a category that reads as nothing
  return d;
}

Mot* LecturePerso(const AnalyseTest& a, int p) {
  for (Mot* m : a.analex.LecturesParDebut(p))
    if (m->DonneIdentDico() == kdt::ChaineN("DicoUsager")) return m;
  return nullptr;
}

}  // namespace

TEST(AnalexDicosPerso, LecturesDeLaPhrase) {
  DicoAnalexTest dico(AvecFormesDeBase({{"Tartempion", 80, "", 68}}));
  dico.contexte.InstalleDicoPerso(DicoPerso());
  AnalyseTest a(dico.contexte, "les zorglubs mangent des pomme bleue.");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* z = LecturePerso(a, 1);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->DonneChaine().PreteUTF8(), "zorglubs");
  EXPECT_EQ(z->DonneFormeCanonique().PreteUTF8(), "zorglub");
  EXPECT_EQ(z->DonneCategorie(), 45);
  EXPECT_EQ(z->DonneFin(), 2);
  EXPECT_EQ(z->DonneAttributOctet(), 0);
  // Known to the user: no presumed reading.
  for (Mot* m : a.analex.LecturesParDebut(1)) EXPECT_FALSE(m->EstDrapeau8()) << m->DonneChaine().PreteUTF8();
  // A multi-word entry spans its tokens.
  Mot* locution = LecturePerso(a, 5);  // after the extra token of «des»
  ASSERT_NE(locution, nullptr);
  EXPECT_EQ(locution->DonneFin(), 7);
  EXPECT_EQ(locution->DonneTexte().PreteUTF8(), "pomme bleue");
}

TEST(AnalexDicosPerso, NomPropreEnCapitalesDejaLu) {
  DicoAnalexTest dico(AvecFormesDeBase({{"Tartempion", 80, "", 68}}));
  dico.contexte.InstalleDicoPerso(DicoPerso());
  // In a text of capitals a capitalised proper noun already read over its span is not read again.
  AnalyseTest capitales(dico.contexte, "LES ENFANTS DE TARTEMPION");
  ASSERT_EQ(capitales.Analyse(), 0);
  EXPECT_EQ(LecturePerso(capitales, 3), nullptr);
  AnalyseTest ordinaire(dico.contexte, "les enfants de Tartempion");
  ASSERT_EQ(ordinaire.Analyse(), 0);
  EXPECT_NE(LecturePerso(ordinaire, 3), nullptr);
}

TEST(AnalexDicosPerso, TexteIsoleSeulementSurDemande) {
  DicoAnalexTest dico(AvecFormesDeBase({}));
  dico.contexte.InstalleDicoPerso(DicoPerso());
  Analex a(&dico.contexte);
  a.Reinitialise();
  ListeMots sans, avec, rien;
  a.CreeMotsPourChaine(sans, kdt::ChaineN("zorglub"), false, false, false, false, 9, false, 0);
  EXPECT_TRUE(sans.empty());
  a.CreeMotsPourChaine(avec, kdt::ChaineN("zorglub"), false, true, false, false, 9, false, 0);
  ASSERT_EQ(avec.size(), 1u);
  EXPECT_EQ(avec[0]->DonneCategorie(), 45);
  a.CreeMotsPourChaine(rien, kdt::ChaineN("vite"), false, true, false, false, 9, false, 0);
  EXPECT_TRUE(rien.empty());
  for (Mot* m : avec) delete m;
}
