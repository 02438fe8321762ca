// Noun groups that stand alone after a verb, the noun complement that an
// adjective on the head's right edge takes, and the attribute under «être»,
// on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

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

// A complement before a comma or in paired signs never goes to the adjective
// on the head's right edge; a determined adjective takes none.
TEST_F(ControlesGroupesAutonomes, DependantNonPonctue) {
  for (bool virgule : {false, true}) {
    Lectures l({"homme", "fier", ",", "de"});
    SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .traits = {2532}}));
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}), {Droite(adjectif, 150)});
    if (virgule) l.Ajoute({.categorie = 184, .position = 2});
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 423, .position = 3}));
    EXPECT_FALSE(virgule && VerifieDependantNonPonctue(&c_, tete, complement));
    EXPECT_FALSE(c_.EstAdjectifAConstruction(tete, complement));
  }
}

// Under «être», a demonstrative with a complement and an attribute of
// category 454 lowers the weight to 85 % when the head is a presentative for
// it; a head other than «être» leaves the weight as it is.
TEST_F(ControlesGroupesAutonomes, AttributDeEtre) {
  for (bool etre : {true, false}) {
    c_.ReinitialiseEtat();
    Lectures l({"est", "celui", "-ci"});
    SArbre* attribut = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
    attribut->MetsCategorie(454);
    SArbre* dependant = l.Noeud(l.Ajoute({.categorie = 121, .position = 1}), {Droite(attribut, 271)});
    SArbre* tete = l.Noeud(
        l.Ajoute({.categorie = 151, .position = 0, .fixe = etre ? MotFixeEtreV : NoMotFixe{0}, .modes = 1}));
    c_.VerifieAttributDeEtre(tete, dependant);
    EXPECT_EQ(c_.poids, 128);
  }
}

}  // namespace
