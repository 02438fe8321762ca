// Which trees take a comma after or before them, the comma of conjunctions
// and proper nouns, and the street numbers written with commas.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Lectures;
using essai::Lu;

class ControlesVirgules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// The node's category, and its place in the sentence where it matters.
TEST_F(ControlesVirgules, NoeudAdmisAvecVirgule) {
  struct Cas {
    const char* nom;
    Lu lu;
    bool enTete;  // the node is the first of «X mot mot»
    bool admis;
  };
  const Cas cas[] = {
      {"groupe nominal 510", {.categorie = 510}, true, true},
      {"nom propre 68 (groupe 632)", {.categorie = 68}, false, true},
      {"nom 45", {.categorie = 45}, false, true},
      {"verbe 151", {.categorie = 151}, false, true},
      {"«si» 37 en tête", {.categorie = 37, .fixe = 420}, true, true},
      {"«si» 37 au milieu", {.categorie = 37, .fixe = 420}, false, false},
      {"317 en tête", {.categorie = 317}, true, true},
      {"317 au milieu", {.categorie = 317}, false, false},
      {"adverbe 21 en tête", {.categorie = 21}, true, true},
      {"adverbe 21 après un nom", {.categorie = 21}, false, false},
      {"déterminant 53", {.categorie = 53}, true, false},
      {"virgule 184", {.categorie = 184}, true, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"avant", "x", "apres", "fin"});
    if (!k.enTete) l.Ajoute({.categorie = 45});
    Lu lu = k.lu;
    lu.position = k.enTete ? 0 : 1;
    SArbre* n = l.Noeud(l.Ajoute(lu));
    EXPECT_EQ(c_.EstNoeudAdmisAvecVirgule(n), k.admis) << k.nom;
  }
}

TEST_F(ControlesVirgules, NoeudAdmisAvantVirgule) {
  Lectures l({"x", "y", "z"});
  EXPECT_TRUE(c_.EstNoeudAdmisAvantVirgule(l.Noeud(l.Ajoute({.categorie = 510}))));
  EXPECT_TRUE(c_.EstNoeudAdmisAvantVirgule(l.Noeud(l.Ajoute({.categorie = 151}))));
  EXPECT_FALSE(c_.EstNoeudAdmisAvantVirgule(l.Noeud(l.Ajoute({.categorie = 53}))));
  // A relative clause 468 only without syntactic trait 53.
  SArbre* relative = l.Noeud(l.Ajoute({.categorie = 468}));
  EXPECT_TRUE(c_.EstNoeudAdmisAvantVirgule(relative));
  relative->MetsTraitSyntaxique(53, true);
  EXPECT_FALSE(c_.EstNoeudAdmisAvantVirgule(relative));
  // An interjection that opens the sentence with only a complement 39 that
  // ends it does not; with nothing after it, it does.
  SArbre* suite = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .longueur = 2}));
  EXPECT_FALSE(c_.EstNoeudAdmisAvantVirgule(l.Noeud(l.Ajoute({.categorie = 1}), {Droite(suite, 39)})));
  EXPECT_TRUE(c_.EstNoeudAdmisAvantVirgule(l.Noeud(l.Ajoute({.categorie = 1}))));
}

// Proper nouns take only the comma before a postal code; conjunctions by
// their category, with their weights.
TEST_F(ControlesVirgules, ConjonctionEtVirgule) {
  struct Cas {
    const char* nom;
    Lu lu;
    Lu suivant;  // the reading after the node (categorie 0: none)
    bool apres;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"Paris avant un code postal", {.categorie = 68, .infos = {1811}}, {.categorie = 93}, false, true, 128},
      {"Paris, virgule après", {.categorie = 68, .infos = {1811}}, {.categorie = 93}, true, false, 0},
      {"Paris sans code postal", {.categorie = 68, .infos = {1811}}, {.categorie = 45}, false, false, 0},
      {"ville de trait 1415 avant une ville", {.categorie = 68, .traits = {1415}},
       {.categorie = 68, .infos = {1811}}, false, true, 128},
      {"«et», virgule après", {.categorie = 157, .fixe = 466}, {}, true, true, 115},
      {"«et», virgule avant", {.categorie = 157, .fixe = 466}, {}, false, true, 128},
      {"«ni», virgule après", {.categorie = 168}, {}, true, false, 0},
      {"169 refusé", {.categorie = 169}, {}, false, false, 0},
      {"155, virgule avant", {.categorie = 155}, {}, false, true, 96},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"x", "y"});
    SArbre* n = l.Noeud(l.Ajoute(k.lu));
    if (k.suivant.categorie) {
      Lu suivant = k.suivant;
      suivant.position = 1;
      l.Ajoute(suivant);
    }
    EXPECT_EQ(c_.VerifieConjonctionEtVirgule(n, k.apres), k.accepte) << k.nom;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
}

TEST_F(ControlesVirgules, NombreAvecVirgules) {
  Lectures l({"12-14", "bis", "rue"});
  // A hyphenated number 297, alone or with a dependant of a street-number
  // relation other than 290; a plain noun is none.
  EXPECT_TRUE(c_.EstNombreAvecVirgules(l.Noeud(l.Ajoute({.categorie = 297}))));
  EXPECT_FALSE(c_.EstNombreAvecVirgules(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}))));
  SArbre* bis = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  EXPECT_TRUE(c_.EstNombreAvecVirgules(l.Noeud(l.Ajoute({.categorie = 297}), {Droite(bis, 55)})));
  // A dependant of another relation refuses.
  EXPECT_FALSE(c_.EstNombreAvecVirgules(l.Noeud(l.Ajoute({.categorie = 297}), {Droite(bis, 150)})));
  // X of relation 290 must be a number (69).
  EXPECT_FALSE(c_.EstNombreAvecVirgules(l.Noeud(l.Ajoute({.categorie = 297}), {Droite(bis, 290)})));
}

}  // namespace
