/*
 * Checks the conversions, texts, paths and objects that the French module hands to its callers.
 * Three of the tests use a local VerbuleFR that is never initialised, so these services have to
 * work without any loaded data. The glossary test goes through the shared module, and the path
 * test changes the data root of the whole process, then puts back an empty one.
 */
#include <gtest/gtest.h>

#include "constantes/emplacement_fichiers_fr.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "module/mot_resultat_fr.h"
#include "module/recherche_glossaire_fr.h"
#include "module/verbule_fr.h"
#include "verbule/alertes_perso.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"

namespace {

TEST(Fabriques, ConversionsDeFlexions) {
  VerbuleFR v;
  struct Cas {
    std::vector<std::uint8_t> entree;
    std::uint16_t categorie;
    std::vector<std::uint8_t> attendu;
  } cas[] = {
      {{0}, 151, {21}},      {{0}, 45, {0}},           {{5}, 45, {17, 19}},
      {{54}, 151, {18, 19}}, {{53, 1}, 151, {74, 22}}, {{15}, 51, {17, 18, 19, 20}},
  };
  for (auto& c : cas) {
    std::vector<std::uint8_t> f = c.entree;
    // The list is rewritten in place and may grow. For category 45 the dictionary value is a set
    // of bits, where 1, 2, 4 and 8 stand for 17 to 20: 5 is 4 + 1 and gives 17 and 19. The
    // category matters: 0 becomes 21 for 151 but stays 0 for 45.
    v.ConvertisFlexionsDicoEnNosFlexions(&f, c.categorie);
    EXPECT_EQ(f, c.attendu);
  }
  std::vector<std::uint8_t> nos = {17, 18, 19, 20, 21, 74, 75, 0, 16};
  // The way back goes item by item and merges nothing: 17 and 19 would give 1 and 4, not 5. Codes
  // without a counterpart, such as 75 and 16, become 0, so the length stays the same.
  v.ConvertisNosFlexionsEnFlexionsDico(&nos);
  EXPECT_EQ(nos, (std::vector<std::uint8_t>{1, 2, 4, 8, 0, 53, 0, 0, 0}));
  // A null list must be accepted and ignored.
  v.ConvertisFlexionsDicoEnNosFlexions(nullptr, 151);
}

TEST(Fabriques, TitreEtDescriptions) {
  VerbuleFR v;
  EXPECT_EQ(v.DonneTitreDefinition(kdt::ChaineN("chat")).PreteUTF8(), "◊ Définition de « chat ».");
  EXPECT_EQ(v.DonneTitreDefinition(kdt::ChaineN("")).PreteUTF8(), "◊ Définition de «  ».");
  ChaineLocalisable c;
  // Description 0 has no text and leaves both fields empty, while 4 fills in the text and its
  // translation domain.
  v.CopieDescriptionStatique(c, ObjetDescription{0});
  EXPECT_TRUE(c.texte.empty());
  EXPECT_TRUE(c.domaine.empty());
  v.CopieDescriptionStatique(c, ObjetDescription{4});
  EXPECT_EQ(c.texte, "Forme traditionnelle du mot.");
  EXPECT_EQ(c.domaine, "VerbFR");
  EXPECT_TRUE(v.EstPrisEnCharge(0));
}

// The glossary search's French object: forms of found entries and of texts.
TEST(Fabriques, RechercheGlossaire) {
  std::unique_ptr<rdico::RechercheDicoGlossairePourLangue> g(VerbuleFR::Commun()->CreeRechercheDicoGlossaire());
  ASSERT_NE(g, nullptr);
  // The factory returns a base type; the cast reaches the concrete French class, whose fields are
  // checked.
  auto vide = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(g->CreeInfoFormePourChaine(kdt::ChaineN("")));
  ASSERT_NE(vide, nullptr);
  EXPECT_TRUE(vide->Forme.EstVide());
  EXPECT_EQ(vide->NoMot, 0u);
  EXPECT_EQ(vide->Cout, 0);
  auto canonique = g->CreeInfoFormeCanonique();
  ASSERT_NE(canonique, nullptr);
  kdt::AutomateAcycliqueMin::_Forme trouve;
  trouve.Forme = kdt::ChaineN("chatons");
  // The error count of the match becomes the cost of the form, and its end becomes the end of the
  // occurrence.
  trouve.NbErreurs = 2;
  trouve.Fin = 7;
  const rdico::InfoFormeCanoniqueDicoPerso* c = canonique.get();
  auto f = g->CreeInfoFormePourEntree(c, trouve);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->DonneCout(), 2);
  EXPECT_EQ(f->FinOccurrence(), 7);
  EXPECT_EQ(f->DonneForme().PreteUTF8(), "chatons");
  EXPECT_NE(g->DonneRecuperationForme(), nullptr);
  const rdico::InfoFormeCanoniqueDicoPerso* aucune = nullptr;
  // Without a canonical form there is nothing to attach the match to, and the result is null.
  EXPECT_EQ(g->CreeInfoFormePourEntree(aucune, trouve), nullptr);
}

TEST(EmplacementFichiers, DossierDuModuleEtLangue) {
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin("/srv/verbule/donnees"));
  EmplacementFichiersFR* e = EmplacementFichiersFR::Commun();
  EXPECT_EQ(EmplacementFichiersFR::Commun(), e);
  EXPECT_EQ(EmplacementFichiers::DonneCheminDeBaseDonneesCommunes().Texte(), "/srv/verbule/donnees/Communes");
  EXPECT_EQ(e->RepDonneesModule().Texte(), "/srv/verbule/donnees/VerbFR");
  EXPECT_EQ(e->DonneCodeLangue().Texte(), "FR");
  EXPECT_EQ(e->RepDicos().Texte(), "/srv/verbule/donnees/Dicos");
  // The same object follows the new root, so its paths are worked out on each call. A trailing
  // slash must not produce an empty last component.
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin("/srv/verbule/donnees/"));
  EXPECT_EQ(e->RepDonneesModule().DernierComposant(), "VerbFR");
  // The root is shared by the process, so it is cleared for the tests that follow.
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
}

// The messages of the user's word alerts on the result word's lemma.
TEST(Fabriques, ChainesDesAlertesDUnMot) {
  VerbuleFR v;
  ContextePerso perso;
  // Both alerts match the lemma "cheval", the first one despite its capital, but only the text of
  // the one created with true is returned.
  perso.DonneAlertesPerso()->Ajoute(
      std::make_shared<AlertePerso>(1, kdt::ChaineN("<p>Évitez</p>"), kdt::ChaineN("Cheval"), true));
  perso.DonneAlertesPerso()->Ajoute(
      std::make_shared<AlertePerso>(1, kdt::ChaineN("texte"), kdt::ChaineN("cheval"), false));
  MotResultatFR mot;
  mot.MetsFormeCanonique(kdt::ChaineN("cheval"));
  // The list starts with an old item to show that the call replaces the contents: one text for
  // "cheval", then none for "jument".
  std::vector<kdt::ChaineN> liste{kdt::ChaineN("ancien")};
  v.DonneListeChainesPourMot(perso, mot, liste);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].PreteUTF8(), "<p>Évitez</p>");
  mot.MetsFormeCanonique(kdt::ChaineN("jument"));
  v.DonneListeChainesPourMot(perso, mot, liste);
  EXPECT_TRUE(liste.empty());
}

}  // namespace
