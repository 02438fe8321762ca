// Inflected forms of readings of the built dictionary and the list of every
// form of their word.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "analex/analex.h"
#include "graphies_flexion_essai.h"
#include "lectures_donnees_essai.h"
#include "mots/mot.h"
#include "verbule/identificateur_mot.h"

namespace {

// The spellings of every inflection come from the built inflection data.
class MotFormesFlechiesTest : public essai::AvecGraphiesFlexion<essai::LecturesDonnees> {
 protected:
  static std::vector<std::string> Textes(const std::vector<kdt::ChaineN>& formes) {
    std::vector<std::string> t;
    for (const auto& f : formes) t.push_back(f.PreteUTF8());
    return t;
  }
};

TEST_F(MotFormesFlechiesTest, FormesDansUnAutreGenreOuNombre) {
  Mot* beau = Lecture("beau", 51);
  ASSERT_NE(beau, nullptr);
  EXPECT_EQ(beau->DonneFormeFeminin(2, 0).PreteUTF8(), "belles");
  EXPECT_EQ(beau->DonneFormeFeminin(1, 0).PreteUTF8(), "belle");
  EXPECT_EQ(beau->DonneFormePluriel().PreteUTF8(), "beaux");
  EXPECT_EQ(beau->DonneFormeMasculinSingulier().PreteUTF8(), "beau");
  EXPECT_EQ(beau->DonneFormeGenreNombre(2, 2, 0).PreteUTF8(), "belles");
  EXPECT_TRUE(beau->DonneFormeGenreNombre(0, 2, 0).EstVide());
  Mot* belles = Lecture("belles", 51);
  ASSERT_NE(belles, nullptr);
  EXPECT_EQ(belles->DonneFormeAutreGenre(0, false).PreteUTF8(), "beaux");
  EXPECT_EQ(belles->DonneFormeSingulier().PreteUTF8(), "belle");
  // A verb gives its past participle; an adverb nothing.
  Mot* mangee = Lecture("mangée", 205);
  ASSERT_NE(mangee, nullptr);
  EXPECT_EQ(mangee->DonneFormeMasculinSingulier().PreteUTF8(), "mangé");
  EXPECT_EQ(mangee->DonneFormeAutreGenre(0, false).PreteUTF8(), "mangé");
  EXPECT_TRUE(mangee->DonneFormePluriel().EstVide());
  Mot* vite = Lecture("vite", 35);
  ASSERT_NE(vite, nullptr);
  EXPECT_TRUE(vite->DonneFormeFeminin(1, 0).EstVide());
  EXPECT_TRUE(vite->DonneFormeAutreGenre(0, false).EstVide());
}

// Tests A and B of the agreement code: a masculine or feminine reading whose
// other gender is written otherwise, a singular or plural reading whose other
// number is.
TEST_F(MotFormesFlechiesTest, FormeDistincteDeLAutreGenreOuNombre) {
  const struct {
    const char* forme;
    typCateg categorie;
    bool genre, nombre;
  } cas[] = {
      {"chat", 45, true, true},    {"chats", 45, true, true},    {"beaux", 51, true, true},
      {"grand", 51, true, true},   {"mangée", 205, true, true},  {"souris", 45, false, false},
      {"gros", 51, true, false},   {"prix", 45, false, false},   {"table", 45, false, true},
      {"rapide", 51, false, true}, {"mange", 151, false, false}, {"vite", 35, false, false},
  };
  for (const auto& c : cas) {
    Mot* m = Lecture(c.forme, c.categorie);
    ASSERT_NE(m, nullptr) << c.forme;
    EXPECT_EQ(m->TesteHorsParticipeA(), c.genre) << c.forme;
    EXPECT_EQ(m->TesteHorsParticipeB(), c.nombre) << c.forme;
    EXPECT_FALSE(m->EstEcritPareilAuxDeuxNombres()) << c.forme;
  }
  // A word of both numbers given one by the agreement is written alike in the other.
  Mot* gros = Lecture("gros", 51);
  ASSERT_NE(gros, nullptr);
  gros->MetsNombre(1);
  EXPECT_TRUE(gros->EstEcritPareilAuxDeuxNombres());
  EXPECT_FALSE(gros->TesteHorsParticipeB());
}

TEST_F(MotFormesFlechiesTest, ToutesLesFormes) {
  Mot* beau = Lecture("beau", 51);
  ASSERT_NE(beau, nullptr);
  std::vector<kdt::ChaineN> formes;
  beau->AjouteToutesFormes(formes);
  const auto t = Textes(formes);
  // In the order of generation: masculine singular (both spellings), plural,
  // then feminine; each once.
  auto suivante = t.begin();
  for (const char* f : {"beau", "bel", "beaux", "belle", "belles"}) {
    suivante = std::find(suivante, t.end(), f);
    EXPECT_NE(suivante, t.end()) << f << " dans " << testing::PrintToString(t);
  }
  EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), t.size());
  // A verb: its conjugated forms, each once; an adverb: its canonical form.
  Mot* manger = Lecture("manger", 151);
  ASSERT_NE(manger, nullptr);
  formes.clear();
  manger->AjouteToutesFormes(formes);
  const auto v = Textes(formes);
  for (const char* f : {"mange", "mangeons", "mangeaient", "mangé", "mangée", "mangeant"})
    EXPECT_NE(std::find(v.begin(), v.end(), f), v.end()) << f;
  EXPECT_EQ(std::set<std::string>(v.begin(), v.end()).size(), v.size());
  Mot* vite = Lecture("vite", 35);
  ASSERT_NE(vite, nullptr);
  formes.clear();
  vite->AjouteToutesFormes(formes);
  EXPECT_EQ(Textes(formes), (std::vector<std::string>{"vite"}));
}

TEST_F(MotFormesFlechiesTest, LemmesEtiquettesEtIdentite) {
  Mot* mangeons = Lecture("mangeons", 151);
  ASSERT_NE(mangeons, nullptr);
  EXPECT_EQ(mangeons->DonneLemmeOptions(0).PreteUTF8(), "manger");
  EXPECT_EQ(mangeons->DonneLemmeVerbal().PreteUTF8(), "manger");
  Mot* chevaux = Lecture("chevaux", 45);
  ASSERT_NE(chevaux, nullptr);
  EXPECT_EQ(chevaux->DonneLemmeOptions(0).PreteUTF8(), "cheval");
  EXPECT_TRUE(chevaux->DonneLemmeVerbal().EstVide());
  // The labels of the dictionary form: short, abbreviated and full.
  EXPECT_FALSE(chevaux->DonneEtiquetteForme0(false, false, false).EstVide());
  EXPECT_FALSE(chevaux->DonneEtiquetteForme2(false, false, false).EstVide());
  std::uint16_t genre = 0;
  EXPECT_EQ(chevaux->DonneEtiquetteEtGenre(&genre), chevaux->DonneEtiquetteForme2(false, false, false));
  EXPECT_EQ(genre, 2241);
  // The form's 16-bit marker: the built dictionary writes none; a form that
  // carries one gives it.
  EXPECT_EQ(chevaux->DonneMarqueForme(), 0);
  ASSERT_NE(chevaux->DonneInfoForme(), nullptr);
  chevaux->DonneInfoForme()->Marque = 9;
  EXPECT_EQ(chevaux->DonneMarqueForme(), 9);
  chevaux->DonneInfoForme()->Marque = 0;
  // The universal identifier names the word and survives its fragment.
  IdentificateurMotUniversel id;
  chevaux->DonneIdentificateurUniversel(id);
  EXPECT_EQ(id.DonneNoMot(), chevaux->DonneNoMot());
  EXPECT_NE(id.DonneNoMot(), 0);
  EXPECT_EQ(id.DonneCategorie(), 45);
  EXPECT_EQ(id.DonneGraphie().PreteUTF8(), "chevaux");
  EXPECT_FALSE(id.DonneTexteCategorie().EstVide());
  EXPECT_EQ(IdentificateurMotUniversel::DecodeFragment(id.FragmentEncoday()), id);
  // A word that is its own main word has no other main reading.
  EXPECT_EQ(chevaux->CreeMotPrincipal(analex_.get()), nullptr);
  EXPECT_TRUE(chevaux->ExisteSousFormeCanonique());
}

}  // namespace
