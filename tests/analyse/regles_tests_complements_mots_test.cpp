// Rule tests of complements after demonstratives, plain nouns and nouns of
// number, on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests_complements_mots.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ReglesComplementsMots : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «celui de Paul»: a demonstrative ending with its word takes the
// complement; «ce» does not, nor a head already followed by its own
// dependants, nor a complement opened by a left dependant 235.
TEST_F(ReglesComplementsMots, ComplementDuDemonstratif) {
  Lectures l({"celui", "de", "Paul", "ici"});
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 1}));
  SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68, .position = 2}), {Gauche(de, 249)});
  paul->MetsCategorie(404);
  SArbre* celui = l.Noeud(l.Ajoute({.categorie = 121, .position = 0}));
  EXPECT_TRUE(RegleDemonstratifComplement(&c_, celui, paul));
  SArbre* ce = l.Noeud(l.Ajoute({.categorie = 121, .position = 0, .fixe = 1392}));
  EXPECT_FALSE(RegleDemonstratifComplement(&c_, ce, paul));
  SArbre* ici = l.Noeud(l.Ajoute({.categorie = 35, .position = 3}));
  SArbre* suivi = l.Noeud(celui->mot, {Droite(ici, 64)});
  EXPECT_FALSE(RegleDemonstratifComplement(&c_, suivi, paul));
  SArbre* marque = l.Noeud(l.Ajoute({.categorie = 35, .position = 1}));
  SArbre* ouvert = l.Noeud(paul->mot, {Gauche(marque, 235), Gauche(de, 249)});
  ouvert->MetsCategorie(404);
  EXPECT_FALSE(RegleDemonstratifComplement(&c_, celui, ouvert));
}

// A complement of trait 2113 after a noun of number needs a head with only a
// number before it and another reading of category 76; a plain noun takes a
// simple complement only when it has no dependant of its own.
TEST_F(ReglesComplementsMots, ComplementsDeNoms) {
  Lectures l({"deux", "millions", "de", "personnes"});
  SArbre* deux = l.Noeud(l.Ajoute({.categorie = 69, .position = 0}));
  Mot* millions = l.Ajoute({.categorie = 45, .position = 1});
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 2}));
  SArbre* personnes = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .traits = {2113}}), {Gauche(de, 249)});
  personnes->MetsCategorie(404);
  SArbre* tete = l.Noeud(millions, {Gauche(deux, 215)});
  EXPECT_FALSE(RegleNomComplementTrait2113(&c_, tete, personnes));  // no reading of category 76 yet
  l.Ajoute({.categorie = 76, .position = 1});
  EXPECT_TRUE(RegleNomComplementTrait2113(&c_, tete, personnes));
  SArbre* sansTrait = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(de, 249)});
  EXPECT_FALSE(RegleNomComplementTrait2113(&c_, tete, sansTrait));

  SArbre* nu = l.Noeud(millions);
  SArbre* simple = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(de, 249)});
  EXPECT_TRUE(RegleComplementDeNomSimple(&c_, nu, simple));
  EXPECT_FALSE(RegleComplementDeNomSimple(&c_, tete, simple));
}

}  // namespace
