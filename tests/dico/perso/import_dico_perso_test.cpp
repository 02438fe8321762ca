// The framework's importer of the exchange text, with the French words it
// creates: categories by name, a verb's model, gender-number columns, refused
// lines and texts.
#include "verbule/import_exportation_dico_perso.h"

#include <gtest/gtest.h>

#include "dico/perso/forme_canonique_perso_fr.h"
#include "verbule/fichier_dico_perso.h"

namespace {

// The factory handed to the dictionary decides the language of the words it creates, so an import
// into it yields French canonical forms.
rdico::DicoPersoFichier DicoFR() {
  return rdico::DicoPersoFichier(std::make_shared<rdico::CreationInfoFormeCanoniqueDicoPersoFR>());
}

}  // namespace

TEST(ImportDicoPerso, LignesDuTexteDEchange) {
  auto dico = DicoFR();
  rdico::ImportExportationDicoPerso import(nullptr, dico);
  const kdt::ChaineN texte(
      "zorglub\tNom\t\t\t\t\t\t\r\n"
      "\n"
      "googler\tVerbe\taimer\t\t\t\t\t\n"
      "chouquet\tAdj\tchouquet\tchouquets\tchouquette\tchouquettes\t\t\n"
      "bidule\tTruc\n"
      "\tNom\n"
      "seul\n"
      "zvomir\tVerbe\tpas un modèle");  // the model follows from the ending
  // Four lines are accepted: zorglub, googler, chouquet and zvomir, the last without a line
  // ending. Three are refused: an unknown category, an empty word and a word with no category. The
  // blank line counts as neither, and a refused line does not stop those after it.
  const rdico::ResultatImportDicoPerso r = import.ImporteChaine(texte, 0);
  EXPECT_EQ(r.importes, 4);
  EXPECT_EQ(r.refuses, 3);
  ASSERT_EQ(dico.Mots().size(), 4u);
  // Searching by inflected forms shows that the import generated them, since the text holds only
  // the infinitive and the singular.
  EXPECT_EQ(dico.Cherche(kdt::ChaineN("zvomissons")).size(), 1u);
  EXPECT_EQ(dico.Cherche(kdt::ChaineN("zorglubs")).size(), 1u);
  const auto verbe = dico.Cherche(kdt::ChaineN("googlons"));
  ASSERT_EQ(verbe.size(), 1u);
  EXPECT_EQ(NoModeleConjugaison(*verbe[0]), 3u);
  const auto adjectif = dico.Cherche(kdt::ChaineN("chouquettes"));
  ASSERT_EQ(adjectif.size(), 1u);
  EXPECT_EQ(adjectif[0]->TypesFormesFlechiesTries(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(ImportDicoPerso, TexteRefuseSansRienAjouter) {
  auto dico = DicoFR();
  const kdt::ChaineN texte("zorglub\tNom\t\t\t\t\t\t\n");
  rdico::ImportExportationDicoPerso import(nullptr, dico);
  EXPECT_THROW(import.ImporteChaine(texte, 1), rdico::ErreurDicoPerso);
  import.MetsLangueDefaut(5);
  // Language 0 was accepted in the previous test; it fails here because it falls back on the
  // default language, just set to one the French factory does not take.
  EXPECT_THROW(import.ImporteChaine(texte, 0), rdico::ErreurDicoPerso);
  EXPECT_TRUE(dico.Mots().empty());
}
