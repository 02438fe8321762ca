// The French declarations of the personal-dictionary editor and the labels
// of a word's category with its gender and number.
#include "dico/perso/declarations_dico_perso_fr.h"

#include <gtest/gtest.h>

#include "dico/perso/forme_canonique_perso_fr.h"

namespace {

// Declares the structures afresh for each label, so no call depends on another. The category must
// be among those declared for language 2, because the result is dereferenced unchecked.
std::string Libelle(std::uint32_t categorie, std::uint32_t style, bool raisonSociale, std::uint8_t masque) {
  rdico::StructuresDicosPerso s;
  DeclareStructuresDicosPersoFR(s);
  return s.InfoCategPourNo(2, categorie)->DonneLibelle(nullptr, style, raisonSociale, masque).PreteUTF8();
}

// Searches depth first, testing an attribute before its children, and returns null when the trait
// is absent. The pointer refers into the list and is valid only while the list is neither changed
// nor destroyed.
const rdico::AttributDicoPerso* Trouve(const std::vector<rdico::AttributDicoPerso>& liste, std::uint32_t trait) {
  for (const auto& a : liste) {
    if (a.Trait() == trait) return &a;
    if (const auto* b = Trouve(a.SousAttributs(), trait)) return b;
  }
  return nullptr;
}

// Tries the groups in order and returns the first match, so a trait present in two groups is found
// in the earlier one.
const rdico::AttributDicoPerso* Attribut(const rdico::ListeAttributsDicoPerso& l, std::uint32_t trait) {
  for (const auto& g : l.Groupes())
    if (const auto* a = Trouve(g.Attributs(), trait)) return a;
  return nullptr;
}

}  // namespace

TEST(DeclarationsDicoPersoFR, CategoriesPanneauxBalises) {
  rdico::StructuresDicosPerso s;
  s.sortePanneauDefaut = 0;
  // Added before the French declarations, which must append to it: the group they add is then
  // found at index 1 below.
  s.attributs.Ajoute(rdico::AttributsDicoPerso());  // the framework's own group stays first
  DeclareStructuresDicosPersoFR(s);
  EXPECT_EQ(s.LibelleLangue(2)->texte, "Français");
  const auto& categories = s.Categories(2);
  ASSERT_EQ(categories.size(), 9u);
  EXPECT_EQ(categories[0]->No(), 2u);  // declared in the order 2, 4, 3, 1, 5...
  // Categories 1 and 7 share their full label and differ only by name, so the label cannot
  // identify a category.
  const auto nom = s.InfoCategPourNo(2, 1), sigle = s.InfoCategPourNo(2, 7), latin = s.InfoCategPourNo(2, 5);
  EXPECT_EQ(nom->LibelleComplet().texte, sigle->LibelleComplet().texte);
  EXPECT_NE(nom->Nom().texte, sigle->Nom().texte);
  EXPECT_EQ(nom->Nom().texteSecondaire, "Catégorie au dico perso");
  EXPECT_TRUE(latin->LibelleComplet().EstVide());
  EXPECT_EQ(latin->SortePanneau(), nom->SortePanneau());
  // These categories keep panel 0, the default set above.
  for (std::uint32_t c : {3u, 4u, 8u, 9u}) EXPECT_EQ(s.InfoCategPourNo(2, c)->SortePanneau(), 0) << c;
  const auto* genreNombre = s.PanneauFlexionsSelonSorte(nom->SortePanneau());
  ASSERT_NE(genreNombre, nullptr);
  EXPECT_EQ(genreNombre->flexions.size(), 4u);
  EXPECT_EQ(genreNombre->flexions[1].court.texte, "m. pl.");
  const auto* genreSeul = s.PanneauFlexionsSelonSorte(DonneSortePanneauGenreSeul());
  ASSERT_NE(genreSeul, nullptr);
  EXPECT_EQ(genreSeul->boutons.size(), 3u);
  // The gender-only panel counts as empty although it has three buttons.
  EXPECT_TRUE(genreSeul->EstVide());
  ASSERT_EQ(s.BalisesXML().size(), 5u);
  EXPECT_EQ(s.BalisesXML()[1].second.PreteUTF8(), "fs");
  EXPECT_EQ(s.BalisesXML()[4].first.PreteUTF8(), "verbe_modele");
  EXPECT_TRUE(s.BalisesXML()[4].second.EstVide());
  // Attributes: the framework's group first, then ligature and elision.
  ASSERT_EQ(s.AttributsLangue(2)->Groupes().size(), 2u);
  EXPECT_EQ(s.AttributsLangue(2)->Groupes()[1].Attributs()[1].Libelle().texte, "Élision");
  const auto* maniere = Attribut(*s.AttributsCategorie(2, 4), 201);
  // Trouve returns null for a missing trait, so each result is asserted before it is dereferenced.
  ASSERT_NE(maniere, nullptr);
  EXPECT_EQ(maniere->ChainesExportees().size(), 2u);
  EXPECT_NE(maniere->Libelle().texte.find("(ex.\u00A0: <i>poliment</i>)"), std::string::npos);
  const auto* modele = Attribut(*s.AttributsCategorie(2, 8), 841);
  ASSERT_NE(modele, nullptr);
  // Trait 841 has neither a label nor exported strings, unlike 811, whose second exported string
  // is the model verb.
  EXPECT_TRUE(modele->Libelle().EstVide());
  EXPECT_TRUE(modele->ChainesExportees().empty());
  const auto* finir = Attribut(*s.AttributsCategorie(2, 8), 811);
  ASSERT_NE(finir, nullptr);
  EXPECT_EQ(finir->ChainesExportees()[1].PreteUTF8(), "finir");
  EXPECT_NE(finir->Libelle().texteSecondaire.find("d'un verbe"), std::string::npos);
  // The children of 641 in their order.
  const auto* lieu = Attribut(*s.AttributsCategorie(2, 6), 641);
  ASSERT_NE(lieu, nullptr);
  ASSERT_EQ(lieu->SousAttributs().size(), 7u);
  EXPECT_EQ(lieu->SousAttributs()[0].Trait(), 649u);
  EXPECT_EQ(lieu->TypeGroupe(), 2);
}

// The mask has one bit per form: 1 masculine singular, 2 masculine plural, 4 feminine singular, 8
// feminine plural. So 3 reads as masculine, 5 as singular, and 15 as both genders, which the noun
// spells out and the adjective leaves unsaid.
TEST(DeclarationsDicoPersoFR, LibellesGenreNombre) {
  EXPECT_EQ(Libelle(1, 3, false, 15), "nom masculin et féminin");
  EXPECT_EQ(Libelle(2, 3, false, 15), "adjectif");
  EXPECT_EQ(Libelle(1, 3, false, 3), "nom masculin");
  EXPECT_EQ(Libelle(1, 7, false, 3), "n. m.");
  EXPECT_EQ(Libelle(1, 3, false, 5), "nom singulier");
  EXPECT_EQ(Libelle(6, 3, true, 3), "nom commercial masculin");
  EXPECT_EQ(Libelle(1, 3, false, 0), "nom");
  // A single form gets no suffix. The cast to int makes the message show a number, since a
  // std::uint8_t would be streamed as a character.
  for (std::uint8_t seul : {1, 2, 4, 8}) EXPECT_TRUE(DonneSuffixeGenreNombre(3, seul).EstVide()) << int(seul);
  // Category 5 has an empty label, so only the suffix is left, with its leading space.
  EXPECT_EQ(Libelle(5, 3, false, 3), " masculin");
  // A word labels itself; a Latin phrase as an adjective or an adverb.
  rdico::InfoFormeCanoniqueDicoPersoFR mot;
  mot.InitAvecForme(kdt::ChaineN("zorglub"));
  EXPECT_EQ(mot.DonneLibelleCategorie(nullptr, 3).PreteUTF8(), "nom masculin et féminin");
  rdico::InfoFormeCanoniqueDicoPersoFR latin;
  // The qualified name calls the base class version directly, without virtual dispatch; the
  // category is then given explicitly on the next line.
  latin.rdico::InfoFormeCanoniqueDicoPerso::InitAvecForme(kdt::ChaineN("ad hoc"));
  latin.InfereAvecCategorie(kCategPersoLocutionLatine);
  EXPECT_EQ(latin.DonneLibelleCategorie(nullptr, 3).PreteUTF8(), "adverbe");
  EXPECT_EQ(DonneNoCategFrancais(latin), 35);
  bool drapeau = false;
  EXPECT_EQ(latin.IdentCategorieRAPourMot(drapeau), 3u);
  // With this trait the phrase changes from adverb to adjective: its label becomes "adj." and its
  // category number goes from 35 to 51.
  latin.AjouteTraitBooleen(kTraitLocutionAdjectif);
  latin.GenereFormesFlechies(3, 3, false, 3, 3);
  EXPECT_EQ(latin.DonneLibelleCategorie(nullptr, 7).PreteUTF8(), "adj.");
  EXPECT_EQ(DonneNoCategFrancais(latin), 51);
  // A proper noun with none of 601, 651 and 671 gets the gender-only panel.
  rdico::InfoFormeCanoniqueDicoPersoFR prenom;
  prenom.InitAvecForme(kdt::ChaineN("Zorgline"));
  EXPECT_NE(prenom.DonneSortePanneau(), DonneSortePanneauGenreSeul());
  // The traits set by InitAvecForme must go first, since one of them keeps the word on another
  // panel, as the check above shows.
  prenom.ViderTraits();
  prenom.AjouteTraitBooleen(611);
  EXPECT_EQ(prenom.DonneSortePanneau(), DonneSortePanneauGenreSeul());
}
