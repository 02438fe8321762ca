// Error types, titles, message codes and the error-type table.
#include <gtest/gtest.h>

#include <set>

#include "detections/types_erreur.h"

namespace {

// Checks the error-type names, the titles, the message codes and the table that ties them together
// by index. Look-ups by name and by dictionary number are tried in both their found and not-found
// forms. The table is then read by sample rows, by its all-zero marker rows and by whole-table
// counts, so a shifted row or column shows up in at least one of them. Titles are also adjusted
// according to the prism that groups them.
std::string Texte(const kdt::ChaineN& c) { return c.PreteUTF8(); }

TEST(TypesErreur, NomsEtTitres) {
  EXPECT_EQ(Texte(NomsTypesErreur()[0]), "EB_InvalideBref");
  EXPECT_EQ(Texte(NomsTypesErreur()[657]), "EB_FinModuleEspaces");
  // The entry after the last type closes the list: it is empty but not null.
  EXPECT_TRUE(NomsTypesErreur()[658].EstVide() && !NomsTypesErreur()[658].EstNulle());
  EXPECT_EQ(DonneTypeErreurPourNom("EB_FinModuleEspaces"), 657);
  EXPECT_EQ(DonneTypeErreurPourNom("EB_Quebec"), EB_Quebec);
  EXPECT_FALSE(DonneTypeErreurPourNom("eb_finmoduleespaces"));
  // The empty name finds nothing, even though the closing entry 658 is itself empty.
  EXPECT_FALSE(DonneTypeErreurPourNom(""));
  EXPECT_EQ(Texte(TextesTitresErreur()[0]), "•SBref Invalide•");
  EXPECT_EQ(Texte(TextesTitresErreur()[SB_Vx]), "Vieilli");
  // Two title numbers can share one text, so a title's text does not identify its number.
  EXPECT_EQ(Texte(TextesTitresErreur()[SB_VxFlexion]), "Vieilli");
  EXPECT_EQ(Texte(TextesTitresErreur()[SB_Adequat]), "Approprié\u2009?");
  EXPECT_EQ(Texte(TextesTitresErreur()[SB_ARequis]), "«\u2009À\u2009» requis");
  EXPECT_TRUE(TextesTitresErreur()[288].EstVide() && !TextesTitresErreur()[288].EstNulle());
  // Message codes: four empty titles, the last one's.
  for (std::uint16_t c : {0, 22, 23, 41}) EXPECT_EQ(TitresCodesMessage[c].longueurTitre, 0u) << c;
  EXPECT_EQ(Texte(kdt::ChaineN(TitresCodesMessage[88].titre)), "Format des initiales");
  EXPECT_EQ(Texte(kdt::ChaineN(TitresCodesMessage[85].nom)), "CM_EspaceRequise");
}

// Rows field by field, one or two from each run of the table's columns.
TEST(TableTypesErreur, LignesParGroupes) {
  struct Cas {
    std::uint16_t type;
    // Filled by position: the nine values follow the declaration order of LigneTypeErreur, and
    // reordering its fields would silently shift every row below.
    LigneTypeErreur ligne;
  };
  const Cas cas[] = {
      {2, {0, 1, 52, 0, 0, 0, 0, 0, 0}},        {19, {0, 37, 18, 0, 0, 0, 1, 0, 1}},
      {40, {0, 5, 52, 1, 1, 1, 13, 0, 1}},      {91, {0, 254, 254, 0, 1, 0, 2, 0, 0}},
      {201, {0, 193, 152, 0, 0, 0, 36, 0, 0}},  {232, {0, 113, 110, 2, 1, 0, 1, 85, 1}},
      {244, {0, 284, 284, 1, 0, 0, 1, 2, 1}},   {381, {758, 0, 0, 1, 0, 1, 13, 0, 0}},
      {397, {7, 240, 50, 0, 0, 0, 3, 0, 0}},    {537, {0, 113, 111, 3, 1, 1, 64, 22, 1}},
      {554, {0, 113, 110, 2, 1, 1, 80, 41, 1}}, {559, {0, 113, 124, 3, 1, 1, 80, 41, 1}},
      {653, {0, 113, 110, 2, 1, 0, 1, 86, 1}},  {654, {0, 113, 112, 2, 1, 0, 1, 87, 1}},
      {656, {0, 113, 112, 2, 1, 1, 1, 38, 1}},
  };
  for (const Cas& c : cas) {
    // Compared one field at a time so that a failure names both the column and the type.
    const LigneTypeErreur& l = TableTypesErreur[c.type];
    EXPECT_EQ(l.noDico, c.ligne.noDico) << c.type;
    EXPECT_EQ(l.titre, c.ligne.titre) << c.type;
    EXPECT_EQ(l.sousTitre, c.ligne.sousTitre) << c.type;
    EXPECT_EQ(l.sorteCorrection, c.ligne.sorteCorrection) << c.type;
    EXPECT_EQ(l.typeFormel, c.ligne.typeFormel) << c.type;
    EXPECT_EQ(l.okPourReformulation, c.ligne.okPourReformulation) << c.type;
    EXPECT_EQ(l.drapeauxCadre, c.ligne.drapeauxCadre) << c.type;
    EXPECT_EQ(l.codeMessage, c.ligne.codeMessage) << c.type;
    EXPECT_EQ(l.titreMisEnForme, c.ligne.titreMisEnForme) << c.type;
  }
}

TEST(TableTypesErreur, MarqueursEtNumerosDuDictionnaire) {
  auto zero = [](const LigneTypeErreur& l) {
    return l.noDico == 0 && l.titre == 0 && l.sousTitre == 0 && l.sorteCorrection == 0 && l.typeFormel == 0 &&
           l.okPourReformulation == 0 && l.drapeauxCadre == 0 && l.codeMessage == 0 && l.titreMisEnForme == 0;
  };
  int marqueurs = 0;
  // The bound is inclusive because the table has one closing row, 658, after the last type.
  for (std::uint16_t t = 0; t <= kNbTypesErreur; ++t)
    if (EstTypeErreurMarqueur(t)) {
      ++marqueurs;
      EXPECT_TRUE(zero(TableTypesErreur[t])) << t;
    }
  EXPECT_EQ(marqueurs, 34);
  EXPECT_TRUE(zero(TableTypesErreur[0]) && zero(TableTypesErreur[658]));
  EXPECT_EQ(DonneTypeErreurPourNoDico(1), EB_FauxAmi);
  EXPECT_EQ(DonneTypeErreurPourNoDico(791), EB_DoubletDouble);
  // Many rows have no dictionary number and hold 0, row 2 among them; looking up 0 gives type 0.
  EXPECT_EQ(DonneTypeErreurPourNoDico(0), 0);
  EXPECT_FALSE(DonneTypeErreurPourNoDico(792));
}

TEST(TypesErreur, TitrePourRegroupement) {
  const IdPrisme regionalismes{kPrismeCadreRegionalismes}, niveaux{kPrismeCadreNiveauxDeLangue};
  // A title that joins a region and a language level loses the part the other prism covers:
  // SB_QuebecVulg becomes SB_Quebec under regionalisms and SB_Vulg under language levels.
  EXPECT_EQ(AjusteTitrePourRegroupement(SB_QuebecVulg, regionalismes), SB_Quebec);
  EXPECT_EQ(AjusteTitrePourRegroupement(SB_QuebecVulg, niveaux), SB_Vulg);
  EXPECT_EQ(AjusteTitrePourRegroupement(SB_QuebecAcadieFam, regionalismes), SB_QuebecAcadie);
  EXPECT_EQ(AjusteTitrePourRegroupement(SB_AcadieFam, niveaux), SB_Fam);
  // This title joins two parts as well, yet it stays whole under every prism tried.
  for (IdPrisme p : {regionalismes, niveaux, IdPrisme{}})
    EXPECT_EQ(AjusteTitrePourRegroupement(SB_QuebecLitt, p), SB_QuebecLitt);
  EXPECT_EQ(AjusteTitrePourRegroupement(SB_QuebecFam, IdPrisme{}), SB_QuebecFam);
}

// The three numberings, and every row names a title and a message code of theirs.
TEST(TableTypesErreur, Recomptes) {
  EXPECT_EQ(kNbTypesErreur, 658);
  EXPECT_EQ(kNbTitresErreur, 288);
  EXPECT_EQ(kNbCodesMessage, 89);
  EXPECT_EQ(std::size(TableTypesErreur), 659u);
  int remplies = 0;
  for (const LigneTypeErreur& l : TableTypesErreur) {
    // Strictly below the count: index 288 exists in the title list, but it is the empty closing
    // entry.
    EXPECT_LT(l.titre, kNbTitresErreur);
    EXPECT_LT(l.sousTitre, kNbTitresErreur);
    EXPECT_LT(l.codeMessage, kNbCodesMessage);
    remplies += l.titre != 0 || l.sousTitre != 0;
  }
  // A row counts as filled when it has a title or a subtitle. The other 659 - 621 = 38 include row
  // 381, which has a dictionary number but neither title.
  EXPECT_EQ(remplies, 621);
}

}  // namespace
