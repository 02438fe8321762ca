// The keys, pronunciations, homophones, ranks and trait suggestions of
// readings of the built dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analex/analex.h"
#include "fabrique_mots_test.h"
#include "lectures_donnees_essai.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/recherche_dico.h"

namespace {

std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }

// The texts of a key, split at its separator.
std::vector<std::string> Parties(const kdt::ChaineN& cle) {
  std::vector<std::string> r(1);
  for (std::size_t i = 0; i < cle.Longueur(); ++i) {
    if (cle[i] == u'\x1F') {
      r.emplace_back();
      continue;
    }
    r.back() += kdt::ChaineN(std::u16string(1, cle[i])).PreteUTF8();
  }
  return r;
}

class MotClesPrononciationsTest : public essai::LecturesDonnees {
 protected:
  // A reading of a form made by the test (kept by the test).
  Mot* Fabrique(const InfoFormeLexie& f, std::uint16_t categorie) {
    auto* m = new Mot_AvecMorpho;
    m->Initialise(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(analex_.get(), f, categorie));
    lectures_.push_back(m);
    return m;
  }
};

TEST_F(MotClesPrononciationsTest, ClesPrimaires) {
  Mot* chevaux = Lecture("chevaux", 45);
  ASSERT_NE(chevaux, nullptr);
  const std::string no = std::to_string(chevaux->DonneNoMot());
  kdt::ChaineN cle;
  EXPECT_EQ(Parties(chevaux->DonneClePrimaire(cle, 1)), (std::vector<std::string>{"PlumeralFR", no, "Nom"}));
  EXPECT_EQ(Parties(chevaux->DonneClePrimaire(cle, 2)),
            (std::vector<std::string>{"PlumeralFR", no, "Nom", "cheval"}));
  EXPECT_EQ(Parties(chevaux->DonneClePrimaire(cle, 3)),
            (std::vector<std::string>{"PlumeralFR", no, "Nom", "cheval", "chevaux"}));
  for (int autre : {0, 4}) EXPECT_TRUE(chevaux->DonneClePrimaire(cle, autre).EstNulle()) << autre;
  // Without a word number the key is the same whatever the type.
  Mot* sans = Fabrique(essai::Forme("bidulet", 45, 0), 45);
  kdt::ChaineN premiere;
  sans->DonneClePrimaire(premiere, 1);
  EXPECT_EQ(Parties(premiere), (std::vector<std::string>{"PlumeralFR", "Nom", "bidulet"}));
  for (int type : {2, 3, 4}) EXPECT_EQ(sans->DonneClePrimaire(cle, type), premiere) << type;
  // A context without the word's dictionary gives no key of type 2 or 3.
  ContextePerso vide;
  Analex ailleurs(&vide);
  InfoFormeLexie f = essai::Forme("cheval", 45, chevaux->DonneNoMot());
  std::unique_ptr<Mot> m(new Mot_AvecMorpho);
  m->Initialise(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(&ailleurs, f, 45));
  EXPECT_FALSE(m->DonneClePrimaire(cle, 1).EstNulle());
  EXPECT_TRUE(m->DonneClePrimaire(cle, 2).EstNulle());
  EXPECT_TRUE(m->DonneClePrimaire(cle, 3).EstNulle());
}

TEST_F(MotClesPrononciationsTest, PrononciationsEtHomophones) {
  Mot* cheval = Lecture("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  std::vector<rdico::InfoPhonetisation> infos;
  ASSERT_TRUE(cheval->DonneInfosPhonetisation(contexte_, infos));
  std::vector<kdt::ChaineN> textes;
  ASSERT_TRUE(cheval->AjoutePhonetiques(contexte_, textes));
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(U8(textes.front()), "Seval");
  kdt::ChaineN premiere;
  std::uint8_t regions = 0;
  EXPECT_TRUE(cheval->DonnePremierePhonetique(premiere, &regions));
  EXPECT_EQ(premiere, textes.front());
  EXPECT_NE(regions, 0);
  // A word the index does not know, and one without dictionary, have none.
  Mot* inconnu = Fabrique(essai::Forme("zorglubique", 51, 0), 51);
  EXPECT_FALSE(inconnu->AjoutePhonetiques(contexte_, textes));
  EXPECT_TRUE(textes.empty());
  EXPECT_FALSE(cheval->DonneInfosPhonetisation(nullptr, infos));

  // «vert» sounds as «verre» and «ver»: one reading per other word (of any
  // of its forms so pronounced), in increasing word numbers, never the word
  // itself.
  Mot* vert = Lecture("vert", 51);
  ASSERT_NE(vert, nullptr);
  std::vector<Mot*> homophones;
  vert->DonneHomophones(homophones, analex_.get());
  for (Mot* h : homophones) lectures_.push_back(h);
  std::set<std::string> formes;
  std::vector<std::int32_t> numeros;
  for (Mot* h : homophones) {
    formes.insert(U8(h->DonneFormeCanonique()));
    numeros.push_back(h->DonneNoMot());
  }
  EXPECT_TRUE(formes.count("verre") && formes.count("ver")) << [&] {
    std::string t;
    for (const auto& f : formes) t += f + " ";
    return t;
  }();
  EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
  EXPECT_EQ(std::adjacent_find(numeros.begin(), numeros.end()), numeros.end());
  EXPECT_EQ(std::count(numeros.begin(), numeros.end(), vert->DonneNoMot()), 0);
}

// The items of a trait as suggested words: «a, b ou c», each cited; only
// the readings that fit the suggesting word (same category) are kept.
TEST_F(MotClesPrononciationsTest, SuggestionsDUnTrait) {
  Mot* voiture = Lecture("voiture", 45);
  ASSERT_NE(voiture, nullptr);
  InfoFormeLexie f = essai::Forme("bagnole", 45, 0);
  using Entree = ValeurTrait::Entree;
  auto element = [](Entree::TypeCle type, std::int64_t no, const char* texte) {
    Entree e;
    e.typeCle = type;
    e.entier = no;
    e.texte = kdt::ChaineN(texte);
    return e;
  };
  essai::AjouteAttribut(f, 3168,
                        ValeurTrait::Liste({element(Entree::kEntierEtTexte, voiture->DonneNoMot(), "voiture"),
                                            element(Entree::kTexte, 0, "automobile"),
                                            element(Entree::kTexte, 0, "tacot")}));
  Mot* bagnole = Fabrique(f, 45);
  int compteur = 0;
  std::vector<Mot*> liste, premiers;
  kdt::ChaineN sortie;
  bagnole->DonneSuggestionsTrait(3168, compteur, liste, premiers, sortie, true, analex_.get());
  for (Mot* m : liste) lectures_.push_back(m);
  EXPECT_EQ(compteur, 3);
  EXPECT_EQ(U8(sortie), "\vGvoiture\vg, \vGautomobile\vg ou \vGtacot\vg");
  ASSERT_EQ(premiers.size(), 3u);
  EXPECT_EQ(premiers.front()->DonneNoMot(), voiture->DonneNoMot());
  for (Mot* m : liste) EXPECT_EQ(m->DonneCategorie(), 45) << U8(m->DonneChaine());
  // No trait: nothing written, nothing counted.
  bagnole->DonneSuggestionsTrait(3167, compteur, liste, premiers, sortie, true, analex_.get());
  EXPECT_EQ(compteur, 3);
}

TEST_F(MotClesPrononciationsTest, RangsEtMotPrincipal) {
  struct Cas {
    int rang;
    bool personnel;
    std::int32_t forme, formeDrapeau, mot, motDrapeau;
  } cas[] = {
      {7, false, 7, 7, 7, 7},
      {0, false, 0, 1, 0, 0},
      {255, false, -1, 1, -1, 1000000},
      {7, true, -1, 30, -1, 50000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rang);
    InfoFormeLexie f = essai::Forme("bidule", 45, c.personnel ? -4 : 424242);
    f->InfoMot->NoRang = static_cast<std::uint8_t>(c.rang);
    Mot* m = Fabrique(f, 45);
    EXPECT_EQ(m->DonneRangForme(false), c.forme);
    EXPECT_EQ(m->DonneRangForme(true), c.formeDrapeau);
    EXPECT_EQ(m->DonneRangMot(false), c.mot);
    EXPECT_EQ(m->DonneRangMot(true), c.motDrapeau);
  }
  // A word naming another main word: its reading, made once, answers the rank.
  Mot* cheval = Lecture("cheval", 45);
  ASSERT_NE(cheval, nullptr);
  InfoFormeLexie f = essai::Forme("chevalle", 45, 424243);
  f->InfoMot->NoRang = 9;
  f->InfoMot->NoMotAnnexe = static_cast<std::uint32_t>(cheval->DonneNoMot());
  Mot* variante = Fabrique(f, 45);
  Mot* principal = variante->DonneMotPrincipal();
  ASSERT_NE(principal, nullptr);
  EXPECT_NE(principal, variante);
  EXPECT_EQ(principal->DonneNoMot(), cheval->DonneNoMot());
  EXPECT_EQ(variante->DonneMotPrincipal(), principal);
  EXPECT_EQ(variante->DonneRangMot(false), cheval->DonneRangMot(false));
  EXPECT_EQ(variante->DonneRangForme(false), 9);
  EXPECT_EQ(cheval->DonneMotPrincipal(), cheval);
}

}  // namespace
