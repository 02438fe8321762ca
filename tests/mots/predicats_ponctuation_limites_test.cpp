// Punctuation, paired-sign and clause-boundary word predicates, on readings placed in a sentence.
#include "mots/predicats_ponctuation_limites.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "lectures_essai.h"
#include "mots/predicats_regionalismes_divers.h"

namespace {

using essai::Lectures;
using essai::Lu;

TEST(PredicatsPonctuation, TableDesCategoriesFrontiere) {
  std::set<int> attendues = {18,  33,  41,  60,  65,  80,  81,  82,  114, 116,
                             117, 125, 126, 127, 128, 130, 183, 184, 185, 684};
  for (int c = 136; c <= 145; ++c) attendues.insert(c);
  for (int c = 152; c <= 157; ++c) attendues.insert(c);
  for (int c = 163; c <= 181; ++c) attendues.insert(c);
  for (int c = 187; c <= 197; ++c) attendues.insert(c);
  ASSERT_EQ(attendues.size(), 66u);
  for (int c = 0; c < 800; ++c) EXPECT_EQ(EstCategorieFrontiere(c), attendues.count(c) == 1) << c;
}

// «et» (category 157) in the middle of the sentence, after a noun or a comma, and at its start.
TEST(PredicatsPonctuation, ConjonctionDeCoordinationEnFrontiere) {
  Lectures l({"Pierre", ",", "et", "Marie", "et", "Paul"});
  l.Ajoute({.categorie = 45, .position = 0});
  l.Ajoute({.categorie = 184, .position = 1});
  Mot* apresVirgule = l.Ajoute({.categorie = 157, .position = 2});
  l.Ajoute({.categorie = 45, .position = 3});
  Mot* apresNom = l.Ajoute({.categorie = 157, .position = 4});
  EXPECT_TRUE(EstMotFrontiere(apresVirgule));
  EXPECT_FALSE(EstMotFrontiere(apresNom));
  EXPECT_TRUE(EstMotFrontiereEtendue(apresNom));
  Lectures debut({"Et", "Paul"});
  EXPECT_TRUE(EstMotFrontiere(debut.Ajoute({.categorie = 157, .position = 0})));
}

// A reading the analyser built is no boundary, but «mais», «or» and a relative «que» above 63 %.
TEST(PredicatsPonctuation, LecturesConstruitesEnFrontiere) {
  const struct {
    std::uint16_t categorie;
    NoMotFixe fixe;
    std::uint8_t pourcentage;
    bool frontiere;
  } cas[] = {{157, MotFixeMaisConj, 128, true},   {157, MotFixeOr, 128, true},   {125, MotFixeQuePronRel, 64, true},
             {125, MotFixeQuePronRel, 63, false}, {157, MotFixeCar, 128, false}, {174, 0, 128, false}};
  for (const auto& c : cas) {
    Lectures l({"Il", "part", ",", "x"});
    l.Ajoute({.categorie = 184, .position = 2});
    Mot* m =
        l.Ajoute({.categorie = c.categorie, .position = 3, .fixe = c.fixe, .pourcentage = c.pourcentage, .origine = 3});
    EXPECT_EQ(EstMotFrontiereEtendue(m), c.frontiere) << c.fixe << " " << int(c.pourcentage);
    m->MetsOrigine(0);
    EXPECT_TRUE(EstMotFrontiereEtendue(m)) << c.fixe;
  }
}

// A closing parenthesis stands for the word before its opening one; with nested pairs the nearest
// sign is an inner closing one, and the sign's own category decides.
TEST(PredicatsPonctuation, ParentheseFermanteEnFrontiere) {
  Lectures l({"chat", "(", "noir", ")", ",", "(", "vu", ")"});
  l.Ajoute({.categorie = 45, .position = 0});
  l.Ajoute({.categorie = 179, .position = 1});
  l.Ajoute({.categorie = 51, .position = 2});
  Mot* apresNom = l.Ajoute({.categorie = 179, .position = 3});
  l.Ajoute({.categorie = 184, .position = 4});
  l.Ajoute({.categorie = 179, .position = 5});
  l.Ajoute({.categorie = 205, .position = 6});
  Mot* apresVirgule = l.Ajoute({.categorie = 179, .position = 7});
  EXPECT_FALSE(EstMotFrontiere(apresNom));
  EXPECT_TRUE(EstMotFrontiere(apresVirgule));
  Lectures imbriquees({"chat", "(", "a", "(", "b", ")", ")"});
  imbriquees.Ajoute({.categorie = 45, .position = 0});
  for (int p : {1, 3, 5}) imbriquees.Ajoute({.categorie = 179, .position = p});
  EXPECT_TRUE(EstMotFrontiere(imbriquees.Ajoute({.categorie = 179, .position = 6})));
}

// The extended test: a linking adverb after its comma or its conjunction, an enumerator heading
// the sentence, the position after a relative determiner.
TEST(PredicatsPonctuation, AdverbesEtEnumerateursEnFrontiere) {
  Lectures l({"Il", "vient", ",", "puis", "et", "ensuite"});
  l.Ajoute({.categorie = 184, .position = 2});
  Mot* apresVirgule = l.Ajoute({.categorie = 35, .position = 3, .traits = {1053}});
  l.Ajoute({.categorie = 166, .position = 4});
  Mot* apresConjonction = l.Ajoute({.categorie = 35, .position = 5, .traits = {1007}});
  Mot* sansConjonction = l.Ajoute({.categorie = 35, .position = 5, .traits = {1008}});
  EXPECT_TRUE(EstMotFrontiereEtendue(apresVirgule));
  EXPECT_FALSE(EstMotFrontiere(apresVirgule));
  EXPECT_TRUE(EstMotFrontiereEtendue(apresConjonction));
  EXPECT_FALSE(EstMotFrontiereEtendue(sansConjonction));
  Lectures enumeration({"1", "Installer"});
  EXPECT_TRUE(EstMotFrontiere(enumeration.Ajoute({.categorie = 48, .position = 0})));
  Lectures milieu({"Il", "1"});
  EXPECT_FALSE(EstMotFrontiere(milieu.Ajoute({.categorie = 48, .position = 1})));
}

TEST(PredicatsPonctuation, LimiteDePhrase) {
  const struct {
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits;
    const char* suivant;
    bool limite;
  } cas[] = {{180, {}, "Il", true}, {180, {1231}, "Il", false}, {180, {}, ")", false}, {185, {}, "Il", true},
             {183, {}, "Il", true}, {184, {}, "Il", false},     {179, {}, "Il", true}};  // the opening parenthesis
  for (const auto& c : cas) {
    Lectures l({"(", c.suivant});
    Mot* m = l.Ajoute({.categorie = c.categorie, .position = 0, .traits = c.traits});
    EXPECT_EQ(DonneEstLimiteDePhraseMemorise(m), c.limite) << c.categorie << " " << c.suivant;
  }
  // An opening quotation mark inside the sentence is none; heading its segment it marks an item.
  Lectures guillemet({"dit", "«", "Il"});
  guillemet.Ajoute({.categorie = 151, .position = 0});
  EXPECT_FALSE(DonneEstLimiteDePhraseMemorise(guillemet.Ajoute({.categorie = 176, .position = 1})));
  Lectures enTete({"«", "Il"});
  EXPECT_TRUE(DonneEstLimiteDePhraseMemorise(enTete.Ajoute({.categorie = 176, .position = 0})));
}

TEST(PredicatsPonctuation, NombreOuMotDeMesure) {
  const struct {
    std::uint16_t categorie;
    NoMotFixe fixe;
    std::vector<std::uint16_t> traits;
    bool mesure;
  } cas[] = {{45, 0, {}, false},    {69, 0, {}, true}, {91, 0, {}, true}, {45, 793, {}, true},  // «bout»
             {45, 0, {1421}, true}, {129, 0, {}, true}};
  for (const auto& c : cas) {
    Lectures l({"mot"});
    Mot* m = l.Ajoute({.categorie = c.categorie, .traits = c.traits, .fixe = c.fixe});
    EXPECT_EQ(DonneEstNombreOuMotDeMesureMemorise(m), c.mesure) << c.categorie << " " << c.fixe;
  }
  // A change of category computes the answer again.
  Lectures l({"mot"});
  Mot* m = l.Ajoute({.categorie = 45});
  EXPECT_FALSE(DonneEstNombreOuMotDeMesureMemorise(m));
  m->MetsCategorie(69);
  EXPECT_TRUE(DonneEstNombreOuMotDeMesureMemorise(m));
}

// The memo keeps the first answer when the readings around change, on every thread.
TEST(PredicatsPonctuation, MemoiresCalculeesUneFois) {
  Lectures l({".", ")"});
  Mot* point = l.Ajoute({.categorie = 180, .position = 0});
  Mot* mesure = l.Ajoute({.categorie = 69, .position = 0});
  std::vector<std::thread> fils;
  std::vector<int> reponses(8, -1);
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&, i] {
      reponses[i] = DonneEstLimiteDePhraseMemorise(point) * 2 + DonneEstNombreOuMotDeMesureMemorise(mesure);
    });
  for (std::thread& f : fils) f.join();
  for (int r : reponses) EXPECT_EQ(r, 1);  // a full stop before «)» is no limit; the number is one
  point->MetsCategorie(185);               // a colon now, but the limit answer was kept
  EXPECT_FALSE(DonneEstLimiteDePhraseMemorise(point));
}

TEST(PredicatsPonctuation, SignesDoubles) {
  const struct {
    const char* ouvrant;
    std::uint16_t categorieOuvrant;
    const char* fermant;
    std::uint16_t categorieFermant;
    bool entre;
  } cas[] = {{"(", 179, ")", 179, true},
             {"[", 177, "]", 177, true},
             {"{", 178, "}", 178, true},
             {"(", 179, "]", 177, false},
             {")", 179, ")", 179, false}};
  for (const auto& c : cas) {
    Lectures l({c.ouvrant, "mot", c.fermant});
    l.Ajoute({.categorie = c.categorieOuvrant, .position = 0});
    Mot* m = l.Ajoute({.categorie = 45, .position = 1});
    l.Ajoute({.categorie = c.categorieFermant, .position = 2});
    EXPECT_EQ(EstEntreSignesDoubles(m), c.entre) << c.ouvrant << c.fermant;
  }
}

// A conjunction or «même» passes when a chain of them goes back to a comma.
TEST(PredicatsPonctuation, ConjonctionApresVirgule) {
  Lectures l({"Il", ",", "et", "même", "et"});
  l.Ajoute({.categorie = 113, .position = 0});
  l.Ajoute({.categorie = 184, .position = 1});
  l.Ajoute({.categorie = 157, .position = 2});
  Mot* meme = l.Ajoute({.categorie = 35, .position = 3, .fixe = MotFixeMemeAdv});
  EXPECT_TRUE(EstVirguleOuConjonctionApresVirgule(meme));
  Lectures sans({"Il", "et"});
  sans.Ajoute({.categorie = 113, .position = 0});
  EXPECT_FALSE(EstVirguleOuConjonctionApresVirgule(sans.Ajoute({.categorie = 157, .position = 1})));
}

// Enumeration marks from the segment start make a sentence limit; a day number before a month is
// none, and asking the month takes that answer back from the number.
TEST(PredicatsPonctuation, EnumerateursEnTete) {
  Lectures liste({"1", "–", "Installer"});
  Mot* numero = liste.Ajoute({.categorie = 69, .position = 0});
  Mot* tiret = liste.Ajoute({.categorie = 188, .position = 1});
  Mot* verbe = liste.Ajoute({.categorie = 151, .position = 2});
  EXPECT_TRUE(EstEnumerateurEnTete(numero));
  EXPECT_TRUE(EstEnumerateurEnTete(tiret));
  EXPECT_TRUE(DonneEstLimiteDePhraseMemorise(tiret));
  EXPECT_TRUE(verbe->EstEnDebutDePhrase(false));
  Lectures milieu({"Il", "1"});
  milieu.Ajoute({.categorie = 113, .position = 0});
  EXPECT_FALSE(EstEnumerateurEnTete(milieu.Ajoute({.categorie = 69, .position = 1})));  // a number only heading
  Lectures date({"12", "mars"});
  Mot* jour = date.Ajoute({.categorie = 69, .position = 0});
  jour->MetsDrapeau9(true);
  jour->MetsValeurNumerique(12);
  Mot* mois = date.Ajoute({.categorie = 45, .position = 1, .infos = {1711}});
  EXPECT_TRUE(EstEnumerateurEnTete(jour));
  EXPECT_FALSE(EstEnumerateurEnTete(mois));
  EXPECT_FALSE(EstEnumerateurEnTete(jour));
}

}  // namespace
