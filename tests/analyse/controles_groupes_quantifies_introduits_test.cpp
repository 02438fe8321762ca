// The checks of quantified groups in attachments: a group introduced by
// «chaque» or a plural determiner, and a quantity followed by «près».
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class GroupesQuantifiesIntroduits : public essai::FixtureNoeuds {
 protected:
  GroupesQuantifiesIntroduits() : FixtureNoeuds({"a", "b", "c", "d", "e", "f"}) {}

  SArbre* Determinant(int position, std::vector<std::uint16_t> traits, std::uint8_t nombre, NoMotFixe fixe = 0) {
    return Noeud({.categorie = 53, .position = position, .traits = traits, .fixe = fixe, .genre = 1, .nombre = nombre},
                 53);
  }
  // A time noun with its traits and inflection information.
  Lu Nom(int position, std::vector<std::uint16_t> traits, std::uint8_t nombre,
         std::vector<std::uint16_t> infos = {1862}) {
    return {.categorie = 45, .position = position, .traits = traits, .infos = infos, .genre = 1, .nombre = nombre};
  }
  SArbre* Pres(int position, std::initializer_list<essai::Lien> liens = {}) {
    return Noeud({.categorie = 29, .position = position, .fixe = MotFixePresAdv}, 29, liens);
  }
};

TEST_F(GroupesQuantifiesIntroduits, GroupeIntroduitParChaque) {
  SArbre* chaqueJour = Noeud(Nom(1, {532}, 1), 510, {Gauche(Determinant(0, {}, 1, MotFixeChaque), 122)});
  EXPECT_TRUE(c_.VerifieGroupeQuantifieIntroduit(chaqueJour));
  // A singular definite article introduces no such group.
  SArbre* leSoir = Noeud(Nom(1, {542}, 1), 510, {Gauche(Determinant(0, {1066}, 1), 122)});
  EXPECT_FALSE(c_.VerifieGroupeQuantifieIntroduit(leSoir));
  // A noun that is not a quantified group.
  SArbre* chat = Noeud({.categorie = 45, .position = 1, .genre = 1, .nombre = 1}, 45,
                       {Gauche(Determinant(0, {}, 1, MotFixeChaque), 122)});
  EXPECT_FALSE(c_.VerifieGroupeQuantifieIntroduit(chat));
}

TEST_F(GroupesQuantifiesIntroduits, QuantiteSuivieDePres) {
  SArbre* deux = Noeud({.categorie = 71, .position = 0}, 71);
  deux->mot->MetsValeurNumerique(2);
  SArbre* jours = Noeud(Nom(1, {576}, 2), 510, {Gauche(deux, 122)});
  EXPECT_TRUE(c_.VerifiePresAvecGroupeQuantifie(jours, Pres(2)));
  EXPECT_EQ(c_.poids, 128);
  // Only «près», and only alone.
  EXPECT_FALSE(c_.VerifiePresAvecGroupeQuantifie(jours, Noeud({.categorie = 29, .position = 2}, 29)));
  SArbre* tres = Noeud({.categorie = 35, .position = 2}, 35);
  EXPECT_FALSE(c_.VerifiePresAvecGroupeQuantifie(jours, Pres(3, {Gauche(tres, 20)})));
  // A definite group needs the inflection information 1511, and is then weighed down.
  SArbre* leSoir = Noeud(Nom(4, {542}, 1), 510, {Gauche(Determinant(3, {1066}, 1), 122)});
  EXPECT_FALSE(c_.VerifiePresAvecGroupeQuantifie(leSoir, Pres(5)));
  c_.ReinitialiseEtat();
  SArbre* laVeille = Noeud(Nom(2, {542}, 1, {1862, 1511}), 510, {Gauche(Determinant(1, {1066}, 1), 122)});
  EXPECT_TRUE(c_.VerifiePresAvecGroupeQuantifie(laVeille, Pres(3)));
  EXPECT_EQ(c_.poids, 108);
  // A group without determiner is refused.
  EXPECT_FALSE(c_.VerifiePresAvecGroupeQuantifie(Noeud(Nom(4, {542}, 1), 510), Pres(5)));
}

}  // namespace
