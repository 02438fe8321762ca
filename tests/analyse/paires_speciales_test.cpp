// The special pairs of juxtaposed time groups, on nodes over readings placed
// in a sentence: each pair test on its own case, the order of the roles, and
// pairs that are none.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Gauche;

class PairesSpeciales : public essai::FixtureNoeuds {
 protected:
  PairesSpeciales() : FixtureNoeuds({"le", "jour", "de plus", "après-midi", "2024"}) {}
  // A time noun at position 1 (information `info`), its determiner «le» when asked.
  SArbre* Temps(std::uint16_t info, std::uint16_t categorie, bool determine, std::uint16_t fixe = 0) {
    SArbre* nom = Noeud({.categorie = 45, .position = 1, .infos = {info}, .fixe = fixe}, categorie);
    if (!determine) return nom;
    SArbre* le = Noeud({.categorie = 53, .position = 0, .traits = {1066}, .genre = 1, .nombre = 1}, 53);
    return Noeud({.categorie = 45, .position = 1, .infos = {info}, .fixe = fixe}, categorie, {Gauche(le, 122)});
  }
};

TEST_F(PairesSpeciales, ParCas) {
  // «trois jours de plus»: a 1862 group before «de plus», not one that is also a date (1711).
  EXPECT_TRUE(VerifiePairesSpeciales(&c_, Temps(1862, 510, false), Noeud({.categorie = 35, .position = 2, .fixe = 328}, 35), false));
  SArbre* date = Noeud({.categorie = 45, .position = 1, .infos = {1862, 1711}}, 510);
  EXPECT_FALSE(VerifiePairesSpeciales(nullptr, date, Noeud({.categorie = 35, .position = 2, .fixe = 328}, 35), false));
  // «dimanche après-midi»: a day noun ending with its word, then «après-midi».
  SArbre* apresMidi = Noeud({.categorie = 45, .position = 3, .fixe = 758}, 45);
  SArbre* jour = Temps(1664, 45, false);
  EXPECT_TRUE(VerifiePairesSpeciales(nullptr, jour, apresMidi, false));
  // The roles swapped: the time group is the second node.
  EXPECT_TRUE(VerifiePairesSpeciales(nullptr, apresMidi, jour, true));
  EXPECT_FALSE(VerifiePairesSpeciales(nullptr, apresMidi, jour, false));
  // «3 mai 2024»: a month (1711) after its day number, then a number; the
  // month alone is no date.
  SArbre* annee = Noeud({.categorie = 69, .position = 4}, 69);
  SArbre* trois = Noeud({.categorie = 71, .position = 0}, 71);
  SArbre* mai = Noeud({.categorie = 45, .position = 1, .infos = {1711}}, 510, {Gauche(trois, 122)});
  EXPECT_TRUE(VerifiePairesSpeciales(nullptr, mai, annee, false));
  EXPECT_FALSE(VerifiePairesSpeciales(nullptr, Temps(1711, 45, false), annee, false));
  // «deux heures environ»: a measure (1703) and an adverb of trait 1343,
  // not set off by paired signs; an adverb without the trait is none.
  SArbre* heures = Noeud({.categorie = 45, .position = 1, .infos = {1703}}, 510);
  SArbre* environ = Noeud({.categorie = 35, .position = 2, .traits = {1343}}, 35);
  EXPECT_TRUE(VerifiePairesSpeciales(nullptr, heures, environ, false));
  EXPECT_FALSE(VerifiePairesSpeciales(nullptr, heures, Noeud({.categorie = 35, .position = 2}, 35), false));
  environ->MetsTraitSyntaxique(20, true);
  EXPECT_FALSE(heures->EstComplementDeMesureAdmis(environ));
  // A plain noun before a number is no pair.
  EXPECT_FALSE(VerifiePairesSpeciales(nullptr, Noeud({.categorie = 45, .position = 1}, 45), annee, false));
}

// A measure noun: the measure category, or a noun of information 1703 with a
// number before it (215); a bare one or another noun is none.
TEST_F(PairesSpeciales, NomDeMesure) {
  SArbre* nombre = Noeud({.categorie = 69, .position = 0}, 69);
  EXPECT_TRUE(Noeud({.categorie = 744, .position = 1}, 744)->EstNomDeMesure());
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 1, .infos = {1703}}, 510, {Gauche(nombre, 215)})->EstNomDeMesure());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 1, .infos = {1703}}, 45)->EstNomDeMesure());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 1}, 510, {Gauche(nombre, 215)})->EstNomDeMesure());
}

}  // namespace
