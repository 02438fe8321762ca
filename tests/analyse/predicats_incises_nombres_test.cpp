// Node predicates of the attachment rules on asides with «dire», counted
// «fois», numbers followed by their unit, day and month dates, and the trait
// a negation takes from the new node.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class PredicatsIncisesNombres : public essai::FixtureNoeuds {
 protected:
  PredicatsIncisesNombres() : FixtureNoeuds({"a", ",", "pour", "ne", "pas", "dire", "x", "y"}) {}

  SArbre* Feuille(std::uint16_t categorie, int position, NoMotFixe fixe = 0, std::vector<std::uint16_t> traits = {}) {
    return Noeud({.categorie = categorie, .position = position, .traits = traits, .fixe = fixe}, categorie);
  }
  // «pour ne pas dire» over tokens 2-5, with the dependants given.
  SArbre* PourNePasDire(bool pas) {
    SArbre* pour = Feuille(4, 2, MotFixePourPrep);
    SArbre* ne = Feuille(20, 3);
    SArbre* negation = pas ? Feuille(21, 4, MotFixePasAdvNeg) : Feuille(21, 4);
    return Noeud({.categorie = 151, .position = 5, .fixe = MotFixeDire}, 435,
                 {Gauche(pour, 244), Gauche(ne, 203), Gauche(negation, 26)});
  }
};

TEST_F(PredicatsIncisesNombres, DireEnIncise) {
  SArbre* incise = PourNePasDire(true);
  // No comma read yet before «pour»: no aside.
  EXPECT_FALSE(incise->EstDireAvecIncise(false));
  Feuille(184, 1);
  EXPECT_TRUE(incise->EstDireAvecIncise(false));
  // Without «pas», or with a conjunction asked for, it is no aside.
  EXPECT_FALSE(PourNePasDire(false)->EstDireAvecIncise(false));
  EXPECT_FALSE(incise->EstDireAvecIncise(true));
}

TEST_F(PredicatsIncisesNombres, FoisCompteParSonDeterminant) {
  auto fois = [&](SArbre* determinant) {
    return Noeud({.categorie = 45, .position = 7, .fixe = MotFixeFois, .genre = 2, .nombre = 2}, 510,
                 {Gauche(determinant, 122)});
  };
  SArbre* deux = Feuille(71, 6);
  deux->mot->MetsValeurNumerique(2);
  SArbre* deuxFois = fois(deux);
  EXPECT_TRUE(deuxFois->EstFoisQuantifie(false, true, false, false));
  EXPECT_FALSE(deuxFois->EstFoisQuantifie(false, false, true, true));
  SArbre* plusieursFois = fois(Feuille(53, 6, MotFixePlusieursDet));
  EXPECT_TRUE(plusieursFois->EstFoisQuantifie(false, true, true, false));
  EXPECT_FALSE(plusieursFois->EstFoisQuantifie(false, true, false, true));
  // «x fois» whatever the flags; «une fois» only with the first.
  EXPECT_TRUE(fois(Feuille(45, 6, MotFixeXN))->EstFoisQuantifie(false, false, false, false));
  SArbre* uneFois = Feuille(35, 6, MotFixeUneFois);
  EXPECT_TRUE(uneFois->EstFoisQuantifie(true, false, false, false));
  EXPECT_FALSE(uneFois->EstFoisQuantifie(false, true, true, true));
  // Another noun is not counted.
  SArbre* trois = Feuille(71, 6);
  trois->mot->MetsValeurNumerique(3);
  SArbre* troisJours = Noeud({.categorie = 45, .position = 7, .genre = 1, .nombre = 2}, 510, {Gauche(trois, 122)});
  EXPECT_FALSE(troisJours->EstFoisQuantifie(true, true, true, true));
}

TEST_F(PredicatsIncisesNombres, NombreSuiviDeSonUnite) {
  SArbre* nombre = Feuille(71, 6);
  EXPECT_FALSE(nombre->EstSuiviDUnMotAdmis(false));
  // «pour cent» after the number.
  Noeud({.categorie = 45, .position = 7, .traits = {1336}}, 45);
  EXPECT_TRUE(nombre->EstSuiviDUnMotAdmis(false));
  // A noun of no unit after a number: not admitted.
  SArbre* autre = Feuille(71, 5);
  EXPECT_FALSE(autre->EstSuiviDUnMotAdmis(false));
  // Not a number.
  EXPECT_FALSE(Feuille(45, 6)->EstSuiviDUnMotAdmis(false));
}

TEST_F(PredicatsIncisesNombres, JourOuMoisDate) {
  SArbre* lundi = Noeud({.categorie = 45, .position = 6, .infos = {1664}}, 45, {Droite(Feuille(45, 7), 110)});
  EXPECT_TRUE(lundi->EstInfoFlexion1664Ou1711AvecDependant());
  SArbre* mois = Noeud({.categorie = 45, .position = 6, .infos = {1711}}, 45, {Gauche(Feuille(35, 5), 186)});
  EXPECT_TRUE(mois->EstInfoFlexion1664Ou1711AvecDependant());
  // A right dependant 40 undoes it; a day needs its 110.
  SArbre* coupe = Noeud({.categorie = 45, .position = 6, .infos = {1664}}, 45,
                        {Droite(Feuille(45, 7), 110), Droite(Feuille(4, 7), 40)});
  EXPECT_FALSE(coupe->EstInfoFlexion1664Ou1711AvecDependant());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 6, .infos = {1664}}, 45)->EstInfoFlexion1664Ou1711AvecDependant());
}

TEST_F(PredicatsIncisesNombres, NegationRetireLeTrait7) {
  SArbre* tete = Feuille(151, 5);
  tete->MetsTraitSyntaxique(7, true);
  c_.RetireTrait7SurNegation(tete, Feuille(35, 4));
  EXPECT_FALSE(c_.traitsAEnlever.Bit(7));
  c_.RetireTrait7SurNegation(tete, Feuille(21, 4, MotFixePasAdvNeg));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(7));
  c_.ReinitialiseEtat();
  c_.RetireTrait7SurNegation(tete, Feuille(35, 4, MotFixeNonAdv));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(7));
  c_.ReinitialiseEtat();
  tete->MetsTraitSyntaxique(7, false);
  c_.RetireTrait7SurNegation(tete, Feuille(21, 4, MotFixePasAdvNeg));
  EXPECT_FALSE(c_.traitsAEnlever.Bit(7));
}

}  // namespace
