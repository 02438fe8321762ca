// Graded adjectival heads, epithets bound to their noun, «bien» and «être»
// as nouns and verbs under an epithet, and the «lui» and «vous» verb tests.
#include <gtest/gtest.h>

#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class PredicatsAdjectifsGroupes : public essai::FixtureNoeuds {
 protected:
  PredicatsAdjectifsGroupes() : FixtureNoeuds({"a", "b", "c", "d"}) {}
};

// «plus grand», «moins grand», «mieux payé» (a participle only), trait 993;
// any other left dependant rules the head out, trait 993 included.
TEST_F(PredicatsAdjectifsGroupes, GradueOuTrait993) {
  struct Cas {
    NoMotFixe adverbe;
    std::uint16_t relation, categorieTete, trait;
    bool attendu;
  };
  for (const Cas& c :
       {Cas{MotFixePlusAdvCompar, 20, 51, 0, true}, Cas{MotFixeMoinsAdvCompar, 20, 51, 0, true},
        Cas{MotFixeMieuxAdvCompar, 20, 208, 0, true}, Cas{MotFixeMieuxAdvCompar, 20, 51, 0, false},
        Cas{MotFixeTres, 20, 51, 0, false}, Cas{MotFixeTres, 25, 51, 993, true},
        Cas{MotFixePlusAdvCompar, 122, 51, 993, false}, Cas{0, 0, 51, 993, true}, Cas{0, 0, 51, 0, false}}) {
    const Lu lu{.categorie = c.categorieTete, .position = 1, .traits = {c.trait}};
    SArbre* tete = Noeud(lu, 631);
    if (c.adverbe)
      tete = Noeud(lu, 631, {Gauche(Noeud({.categorie = 35, .position = 0, .fixe = c.adverbe}, 35), c.relation)});
    EXPECT_EQ(tete->EstTrait993OuAvecAdverbeComparatif(), c.attendu) << c.adverbe << " " << c.relation;
  }
}

// A group-631 node after the noun: a fixed link; trait 1110 with an
// invariable, bare adjective, next to the noun when asked.
TEST_F(PredicatsAdjectifsGroupes, EpitheteCompatible) {
  SArbre* adjectif = Noeud({.categorie = 51, .position = 2, .infos = {1641}}, 51);
  SArbre* fige = Noeud({.categorie = 45, .position = 1}, 45, {Droite(adjectif, 150, kLienFige)});
  EXPECT_TRUE(fige->EstEpitheteCompatible631(adjectif, true, false));
  SArbre* trait = Noeud({.categorie = 45, .position = 1, .traits = {1110}}, 45);
  EXPECT_TRUE(trait->EstEpitheteCompatible631(adjectif, true, false));
  SArbre* loin = Noeud({.categorie = 45, .position = 0, .traits = {1110}}, 45);
  EXPECT_FALSE(loin->EstEpitheteCompatible631(adjectif, true, false));
  EXPECT_TRUE(loin->EstEpitheteCompatible631(adjectif, false, false));
  // Not after the noun, or not an adjectival group.
  EXPECT_FALSE(
      Noeud({.categorie = 45, .position = 3, .traits = {1110}}, 45)->EstEpitheteCompatible631(adjectif, false, false));
  SArbre* nom = Noeud({.categorie = 45, .position = 2, .infos = {1641}}, 45);
  EXPECT_FALSE(trait->EstEpitheteCompatible631(nom, false, false));
  EXPECT_FALSE(trait->EstEpitheteCompatible631(nullptr, false, false));
}

TEST_F(PredicatsAdjectifsGroupes, BienEtEtre) {
  EXPECT_TRUE(Noeud({.categorie = 45, .fixe = MotFixeBienN, .nombre = 1}, 45)->EstBienSingulier());
  EXPECT_FALSE(Noeud({.categorie = 45, .fixe = MotFixeBienN, .nombre = 2}, 45)->EstBienSingulier());
  EXPECT_FALSE(Noeud({.categorie = 45, .nombre = 1}, 45)->EstBienSingulier());
  SArbre* sujet = Noeud({.categorie = 45, .position = 0}, 45);
  EXPECT_TRUE(Noeud({.categorie = 151, .position = 1, .fixe = MotFixeEtreV}, 151, {Gauche(sujet, 50)})
                  ->EstEtreSansAttributCooc());
  EXPECT_FALSE(Noeud({.categorie = 151, .position = 1}, 151)->EstEtreSansAttributCooc());
}

// «si nécessaire», «si possible»: «si» right before the adjective, adverb
// (relation 20) or conjunction (relation 102); «nécessaire» with a
// complement 89 is no longer the set phrase.
TEST_F(PredicatsAdjectifsGroupes, NecessaireOuPossibleAvecSi) {
  const auto adjectif = [&](NoMotFixe f, NoMotFixe fixeSi, std::uint16_t categorieSi, std::uint16_t relation,
                            int positionSi) {
    SArbre* si = Noeud({.categorie = categorieSi, .position = positionSi, .fixe = fixeSi}, categorieSi);
    return Noeud({.categorie = 51, .position = 2, .fixe = f, .nombre = 1}, 51, {Gauche(si, relation)});
  };
  EXPECT_TRUE(adjectif(MotFixeNecessaire, MotFixeSiAdvCorrel, 36, 20, 1)->EstNecessaireOuPossibleAvecSiLie());
  EXPECT_TRUE(adjectif(MotFixePossible, 0, 171, 102, 1)->EstNecessaireOuPossibleAvecSiLie());
  EXPECT_FALSE(adjectif(MotFixePossible, MotFixeSiAdvCorrel, 36, 20, 0)->EstNecessaireOuPossibleAvecSiLie());
  EXPECT_FALSE(adjectif(MotFixePossible, MotFixeTres, 35, 20, 1)->EstNecessaireOuPossibleAvecSiLie());
  EXPECT_FALSE(adjectif(0, MotFixeSiAdvCorrel, 36, 20, 1)->EstNecessaireOuPossibleAvecSiLie());
  EXPECT_TRUE(ArbreEstNecessaireOuPossibleAvecSi(adjectif(MotFixeNecessaire, 0, 171, 102, 1), true));
  SArbre* si = Noeud({.categorie = 171, .position = 1}, 171);
  SArbre* complement = Noeud({.categorie = 45, .position = 3}, 45);
  EXPECT_FALSE(ArbreEstNecessaireOuPossibleAvecSi(
      Noeud({.categorie = 51, .position = 2, .fixe = MotFixeNecessaire}, 51, {Gauche(si, 102), Droite(complement, 89)}),
      false));
  EXPECT_TRUE(ArbreEstNecessaireOuPossibleAvecSi(
      Noeud({.categorie = 51, .position = 2, .fixe = MotFixePossible}, 51, {Gauche(si, 102), Droite(complement, 89)}),
      false));
  EXPECT_FALSE(ArbreEstNecessaireOuPossibleAvecSi(
      Noeud({.categorie = 51, .position = 2, .fixe = MotFixePossible, .nombre = 2}, 51, {Gauche(si, 102)}), true));
}

}  // namespace
