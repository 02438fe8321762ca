/*
 * Checks the table of conjugation models and the search that goes from a verb form to its
 * infinitive and model. Numbers, codes and names must convert into each other without loss, since
 * the first test feeds the result of each lookup to its inverse. The values for a failed lookup
 * differ: 50 for a name, -1 for a code.
 */
#include "dico/modeles_conjugaison.h"

#include <gtest/gtest.h>

#include <set>

#include "mots/devine_verbe.h"

namespace {

TEST(ModelesConjugaison, Constantes) {
  std::set<std::uint16_t> codes;
  for (int no = 0; no < kNbModelesConjugaison; ++no) {
    const std::uint16_t code = DonneCodeModeleConjugaison(no);
    EXPECT_GE(code, 649) << no;
    EXPECT_LE(code, 698) << no;
    EXPECT_NE(code, 672) << no;
    codes.insert(code);
    EXPECT_EQ(DonneNoModelePourCode(code), no);
    EXPECT_EQ(DonneNoModelePourNom(DonneNomModele(no)), no);
    EXPECT_EQ(DonneModeleDeBase(no), no < 3 ? no : 3) << no;
    EXPECT_FALSE(TerminaisonsInfinitif[DonneClasseInfinitifModele(no)].EstNulle()) << no;
  }
  // 649 to 698 is 50 codes; without 672, 49 remain, one per model.
  EXPECT_EQ(codes.size(), 49u);
  EXPECT_EQ(DonneCoupeModele(10), 5);
  EXPECT_EQ(DonneCodeModeleConjugaison(49), 0);
}

TEST(ModelesConjugaison, NomsEtCodes) {
  EXPECT_EQ(DonneNoModelePourNom(u"aimer"), 3);
  EXPECT_EQ(DonneNoModelePourNom(u"-cer (glacer)"), 8);
  EXPECT_EQ(DonneNoModelePourNom(u"Aimer"), 50);
  EXPECT_EQ(DonneNoModelePourNom(u"-cer"), 50);
  EXPECT_TRUE(DonneNomModele(49).EstNulle());
  EXPECT_TRUE(DonneNomModele(-1).EstNulle());
  EXPECT_EQ(DonneNomModele(48), kdt::ChaineN(u"-ezer"));
  EXPECT_EQ(DonneNoModelePourCode(652), 3);
  EXPECT_EQ(DonneNoModelePourCode(672), -1);
  EXPECT_EQ(DonneNoModelePourCode(0), -1);
}

TEST(ModelesConjugaison, InfinitifEtModele) {
  // The fallback turns an unknown form into model 3 by adding "er", as "xyzo" gives "xyzoer".
  // "interpelle" shows that an infinitive can be found while the model is -1.
  struct Cas {
    const char* forme;
    bool repli;
    int modele;
    const char* infinitif;
  } cas[] = {
      {"", true, 3, ""},
      {"", false, 50, ""},
      {"jette", false, 36, "jeter"},
      {"mangeons", false, 11, "manger"},
      {"appelle", false, 35, "appeler"},
      {"finissons", false, 1, "finir"},
      {"rendu", false, 2, "rendre"},
      {"xyzo", true, 3, "xyzoer"},
      {"xyzo", false, 50, ""},
      {"interpelle", false, -1, "interpeler"},
  };
  for (const auto& c : cas) {
    kdt::ChaineN infinitif(u"reste");
    EXPECT_EQ(TrouveInfinitifEtModele(kdt::ChaineN(c.forme), infinitif, c.repli, false), c.modele) << c.forme;
    EXPECT_EQ(infinitif.PreteUTF8(), c.infinitif) << c.forme;
  }
}

}  // namespace
