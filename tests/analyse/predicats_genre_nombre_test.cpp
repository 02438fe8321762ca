// Gender and number of nodes read from the span, the determiner or the
// subject, and the agreement tests built on them, on hand-made nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/sarbre.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

Mot* Lecture(Lectures& l, Lu lu) {
  Mot* m = l.Ajoute(lu);
  m->MetsGenreSauve(m->DonneGenreMorpho());
  m->MetsNombreSauve(m->DonneNombreMorpho());
  return m;
}

// The dictionary word is of one gender and one number only (bits 0/1:
// feminine/masculine only, bit 3: singular only).
void FixeGenreEtNombre(Mot* m) {
  m->DonneInfoForme()->InfoMot->GenreNombre = (m->DonneGenre() == 2 ? 0x1 : 0x2) | 0x8;
}

// A fixed span (a date) is masculine singular whatever its words; an
// ordinary node answers its semantic features.
TEST(PredicatsGenreNombre, TraitsSelonPortee) {
  Lectures l({"la", "semaine"});
  SArbre* date = l.Noeud(Lecture(l, {.categorie = 45, .genre = 2, .nombre = 2}));
  date->MetsCategorie(91);
  EXPECT_EQ(date->DonneGenreSelonPortee(nullptr), 1);
  EXPECT_EQ(date->DonneNombreSelonPortee(nullptr), 1);
  SArbre* nom = l.Noeud(Lecture(l, {.categorie = 45, .position = 1, .genre = 2, .nombre = 2}));
  std::uint8_t genre = 0, nombre = 0;
  nom->DonneGenreEtNombreSelonPortee(&genre, &nombre, nullptr);
  EXPECT_EQ(genre, 2);
  EXPECT_EQ(nombre, 2);
}

// The determiner's features unless it is of both values or elided; the
// subject's gender, 1 for an infinitive, 3 without a subject.
TEST(PredicatsGenreNombre, DeterminantEtSujet) {
  const struct {
    std::uint8_t genreDet, nombreDet;
    std::uint32_t morpho;
    int genre, nombre;
  } cas[] = {{2, 1, 0, 2, 1}, {3, 3, 0, 1, 2}, {2, 2, 0x4, 1, 2}};
  for (const auto& k : cas) {
    Lectures l({"les", "élèves"});
    SArbre* d = l.Noeud(Lecture(l, {.categorie = 53, .genre = k.genreDet, .nombre = k.nombreDet, .morpho = k.morpho}));
    SArbre* n = l.Noeud(Lecture(l, {.categorie = 45, .position = 1, .genre = 1, .nombre = 2}), {Gauche(d, 122)});
    EXPECT_EQ(n->DonneGenreParDeterminant(), k.genre) << int(k.genreDet);
    EXPECT_EQ(n->DonneNombreParDeterminant(false), k.nombre) << int(k.nombreDet);
  }
  Lectures l({"elle", "part", "partir"});
  SArbre* elle = l.Noeud(Lecture(l, {.categorie = 113, .genre = 2, .nombre = 1, .personnes = 4}));
  SArbre* part = l.Noeud(Lecture(l, {.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .personnes = 4}),
                         {Gauche(elle, 295)});
  SArbre* seul = l.Noeud(Lecture(l, {.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .personnes = 4}));
  SArbre* infinitif = l.Noeud(Lecture(l, {.categorie = 151, .position = 2, .modes = 16}));
  EXPECT_EQ(part->DonneGenreDuSujet(), 2);
  EXPECT_EQ(seul->DonneGenreDuSujet(), 3);
  EXPECT_EQ(infinitif->DonneGenreDuSujet(), 1);
}

// Disagreement: the own features agree; another number on a node fixed in
// number disagrees whatever the gender.
TEST(PredicatsGenreNombre, EnDesaccord) {
  Lectures l({"chat"});
  Mot* chat = Lecture(l, {.categorie = 45, .genre = 1, .nombre = 1});
  SArbre* n = l.Noeud(chat);
  // A word that varies in gender and number agrees with anything.
  EXPECT_FALSE(n->EstEnDesaccordAvec(2, 2));
  FixeGenreEtNombre(chat);
  EXPECT_FALSE(n->EstEnDesaccordAvec(1, 1));
  EXPECT_TRUE(n->EstEnDesaccordAvec(2, 1));
  EXPECT_TRUE(n->EstEnDesaccordAvec(1, 2));
  EXPECT_TRUE(n->EstEnDesaccordAvec(2, 2));
}

// A feminine noun after a masculine determiner is a person's name only with
// the determiner right before it.
TEST(PredicatsGenreNombre, NomDePersonneGenre) {
  for (bool contigu : {true, false}) {
    Lectures l({"le", "x", "Marie"});
    SArbre* d = l.Noeud(Lecture(l, {.categorie = 53, .position = contigu ? 1 : 0, .traits = {1066}, .genre = 1,
                                    .nombre = 1}));
    Mot* marie = Lecture(l, {.categorie = 68, .position = 2, .infos = {1645}, .genre = 2, .nombre = 1});
    FixeGenreEtNombre(marie);
    SArbre* n = l.Noeud(marie);
    EXPECT_EQ(n->EstNomDePersonneGenre(d), contigu) << contigu;
  }
}

}  // namespace
