// Gender, number and person of a plain node, the setters and the forcing of
// gender and number by corrections.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/sarbre.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

TEST(GenreNombre, TraitsDuNoeudSimple) {
  essai::Lectures l({"deux", "cents", "chats", "a", "mangé", "«", "chat", "»"});
  // «cent» answers its lexical number with the word's semantic number.
  Mot* cents = l.AjouteAccordSauve({.categorie = 71, .position = 1, .fixe = MotFixeCentNumCard, .nombre = 1});
  cents->MetsNombreSauve(2);
  EXPECT_EQ(l.Noeud(cents)->DonneNombreLex(), 2);
  Mot* vingts = l.AjouteAccordSauve({.categorie = 71, .position = 1, .fixe = MotFixeVingt, .nombre = 1});
  vingts->MetsNombreSauve(2);
  EXPECT_EQ(l.Noeud(vingts)->DonneNombreLex(), 2);  // «quatre-vingts»: «vingt» the same
  // Trait 36: no lexical features, the semantic gender stays.
  SArbre* chats =
      l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 2, .genre = 1, .nombre = 2, .personnes = 4}));
  chats->MetsTraitSyntaxique(36, true);
  EXPECT_EQ(chats->DonneGenreLex(), 0);
  EXPECT_EQ(chats->DonneGenreSem(), 1);
  // A compound form takes number and person from its auxiliary.
  SArbre* a = l.Noeud(
      l.AjouteAccordSauve({.categorie = 206, .position = 3, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}));
  SArbre* mange = l.Noeud(l.AjouteAccordSauve({.categorie = 205, .position = 4, .genre = 1, .nombre = 2, .modes = 32}),
                          {Gauche(a, 52)});
  mange->codes |= SArbre::kFormeComposee;
  EXPECT_EQ(mange->DonneNombreLex(), 1);
  EXPECT_EQ(mange->DonnePersonne(), 4);
  EXPECT_EQ(mange->DonneTraitsVerbaux(), 1);
  EXPECT_EQ(mange->DonneTempsCompose(), 16);  // passé composé: the present moved up
  EXPECT_TRUE(mange->EstVerbe());
  // An autonym is of the third person.
  SArbre* autonyme = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 6, .personnes = 1}));
  autonyme->MetsCategorie(724);
  EXPECT_EQ(autonyme->DonnePersonne(), 4);
}

TEST(GenreNombre, ImposerSansEffetSurLesMotsProteges) {
  essai::Lectures l({"«", "chats", "»", ":"});
  SArbre* guillemet = l.Noeud(l.AjouteAccordSauve({.categorie = 176, .position = 0, .genre = 1, .nombre = 1}));
  SArbre* deuxPoints = l.Noeud(l.AjouteAccordSauve({.categorie = 185, .position = 3, .genre = 1, .nombre = 1}));
  SArbre* invariable =
      l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .traits = {3720}, .genre = 1, .nombre = 1}));
  for (bool propage : {false, true}) {
    guillemet->ImposeGenre(2, propage);
    deuxPoints->ImposeGenre(2, propage);
    invariable->ImposeNombre(2, propage);
  }
  EXPECT_EQ(guillemet->mot->DonneGenre(), 1);
  EXPECT_EQ(deuxPoints->mot->DonneGenre(), 1);
  EXPECT_EQ(invariable->mot->DonneNombre(), 1);
  // A plain noun is forced on both the lexical and the semantic value.
  SArbre* chats = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .genre = 1, .nombre = 1}));
  chats->ImposeNombre(2, false);
  chats->ImposeGenre(2, false);
  EXPECT_EQ(chats->DonneNombreLex(), 2);
  EXPECT_EQ(chats->DonneNombreSem(), 2);
  EXPECT_EQ(chats->DonneGenreLex(), 2);
  EXPECT_EQ(chats->DonneGenreSem(), 2);
}

// «une sorte de …»: forcing with propagation on a quantity expression reaches
// its quantified complement (relation 92).
TEST(GenreNombre, ImposerAvecPropagationAtteintLeComplementQuantifie) {
  essai::Lectures l({"une", "sorte", "de", "gens"});
  auto quantite = [&](std::uint8_t genreSem, SArbre** complement) {
    SArbre* det = l.Noeud(l.AjouteAccordSauve({.categorie = 53, .position = 0, .genre = 2, .nombre = 1}));
    Mot* gens = l.AjouteAccordSauve({.categorie = 45, .position = 3, .genre = 3, .nombre = 2});
    *complement = l.Noeud(gens);
    Mot* sorte = l.AjouteAccordSauve({.categorie = 45, .position = 1, .traits = {2040}, .genre = 1, .nombre = 1});
    sorte->MetsGenreSauve(genreSem);
    return l.Noeud(sorte, {Gauche(det, 122), Droite(*complement, 92)});
  };
  // The node's lexical gender is the other one, the complement's is open:
  // the complement takes the gender, the node the complement's number.
  SArbre* complement = nullptr;
  SArbre* n = quantite(3, &complement);
  n->ImposeGenre(2, true);
  EXPECT_EQ(n->DonneGenreSem(), 2);
  EXPECT_EQ(complement->DonneGenreLex(), 2);
  EXPECT_EQ(n->DonneNombreSem(), 2);
  // A semantic gender already decided leaves the expression as it is.
  n = quantite(1, &complement);
  n->ImposeGenre(2, true);
  EXPECT_EQ(n->DonneGenreSem(), 1);
  EXPECT_EQ(complement->DonneGenreLex(), 3);
  // The number the same way: the open complement takes the plural, the node
  // the complement's gender.
  n = quantite(1, &complement);
  complement->mot->MetsNombreLex(3);
  n->mot->MetsNombreSauve(3);
  n->ImposeNombre(2, true);
  EXPECT_EQ(n->DonneNombreSem(), 2);
  EXPECT_EQ(complement->DonneNombreLex(), 2);
  EXPECT_EQ(n->DonneGenreSem(), complement->DonneGenreLex());
}

}  // namespace
