// Node tests of clause and adverbial complements: a place noun after its
// preposition, the completive of a verb, an intensified epithet, a clause
// correlative and the demonstrative of trait 1437.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class PropositionsComplements : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
};

TEST_F(PropositionsComplements, LieuApresPreposition) {
  // «sur Paris», «chez Dupont», «en France»: by the noun's place information
  // and the preposition before it.
  struct Cas {
    const char* nom;
    Lu preposition;
    std::vector<std::uint16_t> infos;
    bool lieu;
  };
  const Cas cas[] = {
      {"«sur» + 1645", {.categorie = 4, .traits = {1340}, .fixe = 1472}, {1645}, true},
      {"autre préposition + 1645", {.categorie = 4, .traits = {1340}}, {1645}, false},
      {"«chez» + 1532", {.categorie = 4, .traits = {1340}, .fixe = 1434}, {1532}, true},
      {"«entre» exclu", {.categorie = 4, .traits = {1340}, .fixe = 1447}, {1645}, false},
      {"préposition sans trait de lieu", {.categorie = 4, .fixe = 1472}, {1645}, false},
      {"1692 sans trait 1255", {.categorie = 4, .traits = {1340}}, {1692}, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"sur", "Paris"});
    l.Ajoute(k.preposition);
    Lu nom{.categorie = 68, .position = 1};
    nom.infos = k.infos;
    EXPECT_EQ(EstLieuApresPreposition(l.Noeud(l.Ajoute(nom))), k.lieu) << k.nom;
  }
}

TEST_F(PropositionsComplements, CompletiveEtEpitheteIntensifiee) {
  Lectures l({"si", "grand", "que", "x"});
  SArbre* completive = l.Noeud(l.Ajoute({.categorie = 468, .position = 2, .longueur = 2}));
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}), {Droite(completive, 227)})->EstCompletiveDeCategorie423Ou468());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}), {Droite(completive, 81)})->EstCompletiveDeCategorie423Ou468());
  // «un si grand nombre»: the epithet 151 modified by «si» (relation 20).
  SArbre* si = l.Noeud(l.Ajoute({.categorie = 35, .fixe = 420}));
  SArbre* grand = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}), {Gauche(si, 20)});
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(grand, 151)})->AEpitheteIntensifiee());
  SArbre* seul = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(seul, 151)})->AEpitheteIntensifiee());
}

TEST_F(PropositionsComplements, CorrelatifEtDemonstratif) {
  Lectures l({"plus", "que", "il", "fin"});
  SArbre* d143 = l.Noeud(l.Ajoute({.categorie = 36}));
  SArbre* d103 = l.Noeud(l.Ajoute({.categorie = 126, .position = 1}), {Gauche(d143, 143)});
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 468, .position = 2}), {Gauche(d103, 103)})->DonneCorrelatifDeProposition());
  SArbre* seul103 = l.Noeud(l.Ajoute({.categorie = 126, .position = 1}));
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 468, .position = 2}), {Gauche(seul103, 103)})->DonneCorrelatifDeProposition());
  EXPECT_TRUE(ArbreEstDemonstratifTrait1437(l.Noeud(l.Ajoute({.categorie = 121, .traits = {1437}}))));
  EXPECT_FALSE(ArbreEstDemonstratifTrait1437(l.Noeud(l.Ajoute({.categorie = 121}))));
}

}  // namespace
