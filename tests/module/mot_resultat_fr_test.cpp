// The result word and the query interface on their own (no dictionary).
#include <gtest/gtest.h>

#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "verbule/contexte_perso.h"

namespace {

TEST(MotResultatFR, CategorieDepuisAbreviation) {
  struct Cas {
    const char* abreviation;
    const char* nom;
  } cas[] = {{"adj. f. pl.", "Adjectif"}, {"adj. pl. f.", "Autre"}, {"v.", "Verbe"},    {"", "Autre"},
             {"n. pr.", "Nom propre"},    {"dét. m.", "Determinant"}, {"p. p.", "Verbe"}, {"suff.", "Suffixes"}};
  for (const Cas& c : cas) EXPECT_EQ(DonneCategorieDepuisAbreviation(kdt::ChaineN(c.abreviation)).PreteUTF8(), c.nom) << c.abreviation;
}

// Without a form: category tests answer from the category, trait tests false.
TEST(MotResultatFR, SansForme) {
  MotResultatFR m;
  EXPECT_EQ(m.IdentDico(), rdico::kIdentDicoPlumeralFR);
  EXPECT_EQ(m.DonneFrequence(), -1);
  EXPECT_EQ(m.DonneFrequence(), -1);
  EXPECT_TRUE(m.EstMotExclu());
  EXPECT_EQ(m.DonneClasseCategorie(), 5);
  for (int f = 16; f <= 21; ++f) EXPECT_EQ(m.EstFlexionGenreNombre(f), f >= 17 && f <= 20);
  m.MetsCategorie(68);
  EXPECT_TRUE(m.EstNomPropre());
  EXPECT_EQ(m.DonneCategorieForme(), 68);
  EXPECT_FALSE(m.ATraitRegional());
  EXPECT_TRUE(m.CategsEquivalentes(151, 205));
  EXPECT_FALSE(m.CategsEquivalentes(45, 51));
  MotResultatFR participe;
  participe.MetsCategorie(205);
  MotResultatFR verbe;
  verbe.MetsCategorie(151);
  EXPECT_TRUE(participe.CategorieCompatible(&verbe, false));
  MotResultatFR nom;
  nom.MetsCategorie(45);
  EXPECT_TRUE(nom.CategorieCorrespond(&m));
  EXPECT_FALSE(nom.CategorieCompatible(&m, false));
  std::uint8_t masque = 0;
  MotResultatFR adverbe;
  adverbe.MetsCategorie(35);
  EXPECT_EQ(*adverbe.DonneMasqueGenreNombre(&masque), 0);
  EXPECT_EQ(*nom.DonneMasqueGenreNombre(&masque), 15);
}

// The category tables of the predicates.
TEST(MotResultatFR, ClassesDeCategories) {
  MotResultatFR m;
  for (int c : {181, 182, 186, 188}) {
    m.MetsCategorie(c);
    EXPECT_FALSE(m.EstPonctuation()) << c;
  }
  m.MetsCategorie(189);
  EXPECT_TRUE(m.EstPonctuation());
  EXPECT_FALSE(m.EstCategorieSymbole());
  m.MetsCategorie(195);
  EXPECT_FALSE(m.EstCategorieSymbole());
  for (int c : {188, 197}) {
    m.MetsCategorie(c);
    EXPECT_TRUE(m.EstCategorieSymbole()) << c;
  }
  for (auto [c, retenue] : {std::pair{2, true}, {4, false}, {45, true}, {64, false}, {678, true}, {727, true}, {728, false}}) {
    m.MetsCategorie(c);
    EXPECT_EQ(m.EstCategorieRetenue(), retenue) << c;
  }
  // A verb without a form is no infinitive; a number 81986 is «pour cent».
  m.MetsCategorie(151);
  EXPECT_FALSE(m.EstNomAdjectifPronomOuInfinitif());
  m.MetsNoMot(81986);
  EXPECT_TRUE(m.EstPourCent());
  std::uint8_t drapeaux = 1;
  ContextePerso contexte;
  m.DonneDrapeauxFamilier(contexte, &drapeaux, 3, false);
  EXPECT_EQ(drapeaux, 1);
}

TEST(InterfaceAnalexFR, LibellesEtArticles) {
  ContextePerso contexte;
  InterfaceAnalexFR i(contexte, nullptr);
  EXPECT_TRUE(i.CategorieCorrespondCategExterne(684, kdt::ChaineN("Number")));
  EXPECT_TRUE(i.CategorieCorrespondCategExterne(71, kdt::ChaineN("Number")));
  EXPECT_FALSE(i.CategorieCorrespondCategExterne(45, kdt::ChaineN("Number")));
  EXPECT_TRUE(i.CategorieCorrespondCategExterne(68, kdt::ChaineN("PlaceName")));
  EXPECT_FALSE(i.CategorieCorrespondCategExterne(45, kdt::ChaineN("PlaceName")));
  EXPECT_EQ(i.DonneChaineFlexionImpl(contexte, 21, 0, 2).PreteUTF8(), "Verbe conjugué");
  EXPECT_EQ(i.DonneChaineFlexionImpl(contexte, 19, 0, 2).PreteUTF8(), "f. s.");
  EXPECT_EQ(i.DonneChaineFlexionImpl(contexte, 30, 0, 2).PreteUTF8(), "30");
  std::uint8_t d = 2 | 4;
  EXPECT_EQ(i.DonneChaineMarqueFamilier(&d, true).PreteUTF8(), "Très fam.");
  d = 4;
  EXPECT_EQ(i.DonneChaineMarqueFamilier(&d, false).PreteUTF8(), "Familier");
  struct Cas {
    const char* texte;
    int debut, longueur, flexion;
    const char* mot;
    const char* attendu;  // null: no determiner to rewrite
  } cas[] = {
      {"le chat", 3, 4, 17, "arbre", "l’arbre"},     {"le chat", 3, 4, 19, "maison", "la maison"},
      {"Le chat", 3, 4, 17, "chien", "Le chien"},    {"jusque là", 7, 2, 17, "ici", "jusqu’ici"},
      {"jusqu’ici", 6, 3, 17, "demain", "jusque demain"}, {"a", 1, 0, 17, "x", nullptr},
      {"un chat", 3, 4, 17, "arbre", nullptr},
  };
  for (const Cas& c : cas) {
    kdt::UniChaine sortie;
    std::pair<int, int> q{-1, -1};
    const bool ok = i.DonneArticlePourMot(kdt::ChaineN(c.texte), nullptr, kdt::ChaineN(c.mot), c.flexion,
                                          {c.debut, c.longueur}, sortie, q);
    EXPECT_EQ(ok, c.attendu != nullptr) << c.texte;
    if (ok) {
      EXPECT_EQ(sortie.PreteUTF8(), c.attendu) << c.texte;
      EXPECT_EQ(q.first, 0);
      EXPECT_EQ(q.second, c.debut + c.longueur);
    }
  }
}

}  // namespace
