#include <gtest/gtest.h>

#include <iterator>

#include "verbule/recherche_dico.h"

namespace {

using rdico::OptionsRechercheDico;

// A known name reaches the same value through its own object and through an
// equal text made elsewhere, in both directions.
TEST(OptionsRechercheDico, NomConnuParObjetOuParTexte) {
  OptionsRechercheDico o;
  EXPECT_EQ(o.Valeur(rdico::MaxMotsATrouver), 0u);
  o.Mets(rdico::MaxMotsATrouver, 50);
  EXPECT_EQ(o.Valeur(kdt::ChaineN("MaxMotsATrouver")), 50u);
  o.Mets(kdt::ChaineN("FavoriseVerbe"), 3);
  EXPECT_EQ(o.Valeur(rdico::FavoriseVerbe), 3u);
  EXPECT_TRUE(o.Active(rdico::FavoriseVerbe));
  o.Mets(rdico::FavoriseVerbe, 0);
  EXPECT_FALSE(o.Active(kdt::ChaineN("FavoriseVerbe")));
  // Neighbouring slots are left alone.
  EXPECT_EQ(o.Valeur(rdico::AvecAdjPPDicoDefSlmt), 0u);
  EXPECT_EQ(o.Valeur(rdico::MaxErreurRecuperation), 0u);
}

// Every known name has a slot of its own, found again from its text.
TEST(OptionsRechercheDico, UnePlaceParNomConnu) {
  const rdico::NomOptionRecherche* noms[] = {
      &rdico::AnalyseLexicale, &rdico::AvecRecuperation, &rdico::MaxMotsATrouver, &rdico::MaxErreurRecuperation,
      &rdico::MotEntier, &rdico::NePasDeMinusculiseSelonVedette, &rdico::InclurePlusieursFormesParMot,
      &rdico::RechercheALaFrappe, &rdico::NePasInclureFormesSpeciales, &rdico::MalgrayCasse, &rdico::MalgrayAccent,
      &rdico::TypeDico, &rdico::MalgrayVariante, &rdico::MalgraySep, &rdico::MalgrayLigature, &rdico::FFG,
      &rdico::BitsLanguesActives, &rdico::RechercheParPrefixe, &rdico::RechercheParPrefixeMemeSiJetonEntierTrouvay,
      &rdico::RechercheCorrecteur, &rdico::AnalyseDePhrase, &rdico::AucunFiltrage, &rdico::SlmtFormeCanonique,
      &rdico::NePasInclureNomsPropres, &rdico::NePasInclureLocutions, &rdico::NePasInclureSousLoc,
      &rdico::NePasInclureFlexionsVerbales, &rdico::NePasInclureFautifsAnalyseSlmt, &rdico::AvecCensure,
      &rdico::AvecAdjPPDicoDefSlmt, &rdico::FavoriseVerbe};
  OptionsRechercheDico o;
  for (std::uint64_t i = 0; i < std::size(noms); ++i) o.Mets(*noms[i], i + 1);
  for (std::uint64_t i = 0; i < std::size(noms); ++i) {
    EXPECT_EQ(o.Valeur(*noms[i]), i + 1);
    EXPECT_EQ(rdico::IndiceOptionRecherche(kdt::ChaineN(*noms[i])), noms[i]->Indice());
  }
}

// Another name (not known to the framework) keeps its own value; copies
// carry both kinds.
TEST(OptionsRechercheDico, AutresNomsEtCopies) {
  OptionsRechercheDico o;
  const kdt::ChaineN autre("PhonetiqueProvientDeGenerateur");
  EXPECT_EQ(rdico::IndiceOptionRecherche(autre), -1);
  o.Mets(autre, 7);
  o.Mets(rdico::TypeDico, 2);
  const OptionsRechercheDico copie = o;
  o.Mets(autre, 0);
  EXPECT_EQ(copie.Valeur(autre), 7u);
  EXPECT_EQ(copie.Valeur(rdico::TypeDico), 2u);
  EXPECT_EQ(o.Valeur(autre), 0u);
  EXPECT_EQ(copie.Valeur(kdt::ChaineN("AutreNom")), 0u);
}

}  // namespace
