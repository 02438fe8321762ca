// The category and usage-mark label tables.
#include <gtest/gtest.h>

#include "constantes/categories_etiquetees.h"
#include "constantes/libelles_categories.h"
#include "constantes/libelles_marques.h"

namespace {

std::string T(const kdt::ChaineN& c) { return c.PreteUTF8(); }

TEST(LibellesCategories, CentQuatreVingtQuatreCodes) {
  int etiquetes = 0;
  for (std::size_t c = 0; c < kNbCategories; ++c) {
    const bool a = !NomsCategoriesAbreges()[c].EstVide(), n = !NomsCategories()[c].EstVide(),
               k = !NomsCategoriesCourts()[c].EstVide();
    // Since the three labels are present or absent together, counting one table below counts all
    // three.
    EXPECT_TRUE(a == n && n == k) << c;  // three labels or none
    etiquetes += n;
  }
  EXPECT_EQ(etiquetes, 184);
  EXPECT_EQ(T(NomsCategoriesAbreges()[CategPreposition43]), "préposition");
  EXPECT_EQ(T(NomsCategoriesAbreges()[CategConjonction10]), "conj.");
  EXPECT_EQ(T(NomsCategoriesAbreges()[CategDeterminantExclamatifQue]), "dét.");
  EXPECT_EQ(T(NomsCategories()[CategDeterminantExclamatifQuel]), "déterminant exclamatif");
  EXPECT_EQ(T(NomsCategoriesCourts()[CategMotClic]), "hashtag");
  EXPECT_EQ(T(NomsCategories()[CategSommeDArgent]), "somme d’argent");
  // Short labels are not unique, so a category cannot be found back from its label.
  EXPECT_EQ(T(NomsCategoriesCourts()[CategNumeroDePorte]), T(NomsCategoriesCourts()[CategNumero]));
  EXPECT_EQ(T(LibelleCategorie(CategVerbe, 2)), "verbe");
  // A code with no label gives an empty text, not an error.
  EXPECT_TRUE(LibelleCategorie(0, 2).EstVide() && LibelleCategorie(763, 1).EstVide());
}

TEST(LibellesMarques, FormesDesMarques) {
  struct Cas {
    int marque;
    const char *abrege, *enPhrase, *nom, *description;
    int article;
  };
  // The rows are chosen for their gaps, because the forms are filled independently: 132 has an
  // abbreviation but no phrase, 138 a phrase but no abbreviation, 188 only a name and 193 nothing.
  // A caller must therefore be ready for an empty text whichever form it asks for.
  const Cas cas[] = {
      {0, "ADMIN.", "en administration", "ADMINISTRATION", "", 0},
      {121, "TEXTILE.", "dans le domaine du textile", "TEXTILE", "", 0},
      {132, "Absol.", "", "Absolument", "Emploi d’un verbe sans le complément normalement attendu", 849},
      {138, "", "Argotique", "Argot", "Relié au langage particulier d’un groupe professionnel ou social fermé", 251},
      {166, "Marque de commerce", "marque de commerce", "Marque de commerce", "Marque de commerce", 750},
      {175, "Critiqué", "Critiqué", "Critiqué", "Emploi critiqué par certains grammairiens", 1294},
      {188, "", "", "Types", "", 0},
      {190, "", "", "Ensemble", "Marque d’usage", 650},
      {193, "", "", "", "", 0},
      {238, "", "", "aussi", "", 0},
      {253, "", "régional", "Dialectal", "Emploi régional", 256},
      {258, "", "emploi ferroviaire", "ferroviaire", "", 0},
      {259, "INT", "dans le domaine de l’Internet", "INTERNET", "", 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(T(NomsMarquesAbreges()[c.marque]), c.abrege) << c.marque;
    EXPECT_EQ(T(NomsMarquesEnPhrase()[c.marque]), c.enPhrase) << c.marque;
    EXPECT_EQ(T(NomsMarques()[c.marque]), c.nom) << c.marque;
    EXPECT_EQ(T(DescriptionsMarques()[c.marque]), c.description) << c.marque;
    EXPECT_EQ(ArticlesGuideMarques()[c.marque], c.article) << c.marque;
  }
  int noms = 0, descriptions = 0, abreges = 0;
  for (std::size_t m = 0; m < kNbMarques; ++m) {
    noms += !NomsMarques()[m].EstVide();
    abreges += !NomsMarquesAbreges()[m].EstVide();
    descriptions += !DescriptionsMarques()[m].EstVide();
    // A description and a guide article go together: 132 has both, 0 has neither. Adding one to a
    // mark without the other fails here with the mark's number.
    EXPECT_EQ(DescriptionsMarques()[m].EstVide(), ArticlesGuideMarques()[m] == 0) << m;
  }
  // These totals catch a label added or lost on a mark that has no row above; a deliberate change
  // to the tables must update them here and in Recomptes.
  EXPECT_EQ(noms, 147);
  EXPECT_EQ(abreges, 127);
  EXPECT_EQ(descriptions, 52);
}

}  // namespace

#include "constantes/ensembles_categories.h"

namespace {

TEST(EnsemblesCategories, AppartenancesEtRangs) {
  // 111, 135 and 147 are refused while 150 is accepted, so the set cannot be replaced by a simple
  // test between two bounds that takes in its neighbours.
  EXPECT_FALSE(EstCategoriePronom(111) || EstCategoriePronom(135) || EstCategoriePronom(147));
  EXPECT_TRUE(EstCategoriePronom(150));
  // Large numbers, up to 65535 on the next line, must get a plain no, so callers need not check
  // the range first.
  EXPECT_FALSE(EstCategoriePronom(763) || EstCategorieClasse(1023));
  EXPECT_FALSE(EstCategorieLexicale(1024) || EstCategorieGroupe(65535));
  EXPECT_TRUE(EstCategorieClasse(630));
  // 630 belongs to the set, as checked just above, yet has no rank. Membership is not enough to
  // use the result as an index; test for -1.
  EXPECT_EQ(DonneIndexCategorieClasse(630), -1);
  EXPECT_EQ(DonneIndexCategorieClasse(631), 0);
  // Ranks are packed and do not follow the distance between codes: 754 is 123 codes after 631 but
  // has rank 21.
  EXPECT_EQ(DonneIndexCategorieClasse(754), 21);
  EXPECT_EQ(DonneIndexCategorieLexicale(756), 132);
  // Each family has its own ranks, so an index from one must not be used in a table built for
  // another.
  EXPECT_EQ(DonneIndexCategorieGroupe(752), 138);
  EXPECT_EQ(DonneIndexCategorieGroupe(465), -1);
  EXPECT_TRUE(EstCategoriePreposition(448) && !EstCategoriePreposition(10));
  EXPECT_TRUE(EstCategorie562A571(748) && EstCategorieSigneDoubleOuPoint(183) && !EstCategorieSigne(182));
  // Not every accented form counts: U+00E3 is refused, while its neighbour U+00E4 is accepted on
  // the next line.
  EXPECT_FALSE(EstLettreA(u'\u00E3'));
  EXPECT_TRUE(EstLettreA(u'\u00E4') && EstLettreE(u'\u00EB') && EstLettreS(u'S') && EstParentheseOuvrante(u'{'));
}

// How many of the 272 marks have each form; mark 193 has none.
TEST(LibellesMarques, Recomptes) {
  const TableLibellesMarques* tables[] = {&NomsMarquesAbreges(), &NomsMarquesEnPhrase(), &NomsMarques(),
                                          &DescriptionsMarques()};
  // In the same order as `tables`, since the loop pairs them by index; a table added to one list
  // needs its count in the other.
  const int attendus[] = {127, 140, 147, 52};
  for (std::size_t t = 0; t < std::size(tables); ++t) {
    int n = 0;
    for (const kdt::ChaineN& c : *tables[t]) n += !c.EstVide();
    EXPECT_EQ(n, attendus[t]) << t;
    // The mark that stands for no mark must stay empty in all four tables, so looking it up shows
    // nothing.
    EXPECT_TRUE((*tables[t])[kSansMarque].EstVide()) << t;
  }
  int articles = 0;
  // 0 means no article, so the sum counts the marks that have one, as many as have a description.
  for (std::int32_t a : ArticlesGuideMarques()) articles += a != 0;
  EXPECT_EQ(articles, 52);
}

}  // namespace
