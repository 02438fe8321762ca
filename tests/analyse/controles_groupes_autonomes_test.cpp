// Noun groups that stand alone after a verb and the noun complement that an
// adjective on the head's right edge takes, on nodes over readings placed in a
// sentence.
#include <gtest/gtest.h>

#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ControlesGroupesAutonomes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// A group of type 383 or a feminine name under «la» stands alone at full
// weight; a numeral under a masculine singular «le» stands alone at 90 % with
// the penalise flag, unless a proper noun follows; a bare noun does not.
TEST_F(ControlesGroupesAutonomes, SansMotSuivant) {
  {
    Lectures l({"groupe"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
    EXPECT_FALSE(c_.AccepteSiSansMotSuivant(n, true));
    n->type = 383;
    EXPECT_TRUE(c_.AccepteSiSansMotSuivant(n, true));
    EXPECT_EQ(c_.poids, 128);
  }
  {
    c_.ReinitialiseEtat();
    Lectures l({"la", "Marne"});
    SArbre* la = l.Noeud(l.Ajoute({.categorie = 53, .position = 0, .traits = {1066}, .genre = 2, .nombre = 1}));
    SArbre* marne = l.Noeud(l.Ajoute({.categorie = 68, .position = 1, .traits = {1213}}), {Gauche(la, 122)});
    EXPECT_TRUE(c_.AccepteSiSansMotSuivant(marne, true));
    EXPECT_EQ(c_.poids, 128);
  }
  for (bool nomPropre : {false, true}) {
    c_.ReinitialiseEtat();
    Lectures l({"le", "3", "Paris"});
    SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 0, .traits = {1066}, .genre = 1, .nombre = 1}));
    SArbre* trois = l.Noeud(l.Ajoute({.categorie = 69, .position = 1}), {Gauche(le, 122)});
    l.Ajoute({.categorie = nomPropre ? std::uint16_t{68} : std::uint16_t{45}, .position = 2});
    EXPECT_EQ(c_.AccepteSiSansMotSuivant(trois, true), !nomPropre);
    if (!nomPropre) {
      EXPECT_EQ(c_.poids, 115);
    }
  }
}

// The adjective lacks the construction of a 423 complement without trait 2532
// or 2467, and of a verb without trait 2525; a complement after a comma never
// goes to the adjective on the head's right edge.
TEST_F(ControlesGroupesAutonomes, ConstructionDeLAdjectif) {
  struct Cas {
    std::uint16_t complement;
    std::uint16_t trait;
    bool absente;
  };
  for (const Cas& k : {Cas{423, 2532, false}, Cas{423, 2467, false}, Cas{423, 0, true}, Cas{151, 2525, false},
                       Cas{151, 0, true}, Cas{45, 0, false}}) {
    SCOPED_TRACE(k.complement * 10000 + k.trait);
    Lectures l({"fier", "de"});
    std::vector<std::uint16_t> traits;
    if (k.trait) traits.push_back(k.trait);
    SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = 0, .traits = traits}));
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
    complement->MetsCategorie(k.complement);
    EXPECT_EQ(adjectif->EstConstructionAbsente(complement), k.absente);
  }
  Lectures l({"homme", "fier", ",", "de"});
  SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .traits = {2532}}));
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}), {Droite(adjectif, 150)});
  l.Ajoute({.categorie = 184, .position = 2});
  SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
  complement->MetsCategorie(423);
  EXPECT_FALSE(VerifieDependantNonPonctue(&c_, tete, complement));
}

}  // namespace
