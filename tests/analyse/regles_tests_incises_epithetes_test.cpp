// The determiner check of the possible-marker epithets (relations 149, 150)
// and the rule test of «quoi» closing a verbless sentence, on nodes over
// readings placed in a sentence.
#include <gtest/gtest.h>

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_epithetes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

class ReglesIncisesEpithetes : public essai::FixtureNoeuds {
 protected:
  ReglesIncisesEpithetes() : FixtureNoeuds({"le", "mieux", "possible", "bref", ",", "quoi", "!"}) {}
};

// «le mieux possible»: a node of category 285 and its determiner. Without the
// option (the group test of relation 150) a masculine singular determiner
// refuses; with it (relation 149) a plural or feminine one refuses and a head
// of another category is taken as it is; both refuse without a determiner or
// with a right dependent 98.
TEST_F(ReglesIncisesEpithetes, EpitheteDuPossible) {
  struct Cas {
    bool option;
    std::uint16_t categorie;
    std::uint8_t genre, nombre;  // the determiner's; 0: none
    bool complement98, admis;
  };
  const Cas cas[] = {
      {false, 285, 1, 1, false, false}, {false, 285, 2, 1, false, true},  {false, 285, 1, 2, false, true},
      {false, 285, 0, 0, false, false}, {false, 285, 2, 1, true, false},  {false, 45, 2, 1, false, false},
      {true, 285, 1, 1, false, true},   {true, 285, 1, 2, false, false},  {true, 285, 2, 1, false, false},
      {true, 285, 0, 0, false, false},  {true, 285, 1, 1, true, false},   {true, 45, 0, 0, false, true},
  };
  SArbre* rapide = Noeud({.categorie = 51, .position = 2, .fixe = 187}, 51);
  for (const Cas& k : cas) {
    SArbre* tete;
    SArbre* det = k.genre ? Noeud({.categorie = 53, .position = 0, .genre = k.genre, .nombre = k.nombre}, 53) : nullptr;
    SArbre* bref = Noeud({.categorie = 35, .position = 3}, 35);
    Mot* mot = l_.Ajoute({.categorie = 45, .position = 1});
    if (det && k.complement98)
      tete = l_.Noeud(mot, {Gauche(det, 122), Droite(bref, 98)});
    else if (det)
      tete = l_.Noeud(mot, {Gauche(det, 122)});
    else
      tete = l_.Noeud(mot, k.complement98 ? std::initializer_list<essai::Lien>{Droite(bref, 98)}
                                          : std::initializer_list<essai::Lien>{});
    tete->MetsCategorie(k.categorie);
    c_.ReinitialiseEtat();
    const bool admis = c_.VerifieNoeud285AvecDeterminant(tete, rapide, k.option);
    EXPECT_EQ(admis, k.admis) << k.option << " " << k.categorie << " " << int(k.genre) << int(k.nombre) << " "
                              << k.complement98;
  }
  // A masculine singular determiner of trait 1066 before a word that may be
  // an adverb costs 60 %.
  SArbre* le = Noeud({.categorie = 53, .position = 0, .traits = {1066}, .genre = 1, .nombre = 1}, 53);
  l_.Ajoute({.categorie = 35, .position = 1});
  SArbre* possible = l_.Noeud(l_.Ajoute({.categorie = 45, .position = 1}), {Gauche(le, 122)});
  possible->MetsCategorie(285);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieNoeud285AvecDeterminant(possible, rapide, true));
  EXPECT_EQ(c_.poids, 76);
}

// Only «possible» is such an epithet, and not after «est»; after a 286 group
// only when the group is no verb and its right dependants are all 27
// («le plus vite possible»); a noun with a 405 complement 94 refuses it as an
// epithet of relation 149.
TEST_F(ReglesIncisesEpithetes, SeulPossibleEnEpithete) {
  SArbre* possible = Noeud({.categorie = 51, .position = 2, .fixe = 187}, 51);
  SArbre* autre = Noeud({.categorie = 51, .position = 2}, 51);
  SArbre* vite = Noeud({.categorie = 35, .position = 1}, 35);
  SArbre* c405 = Noeud({.categorie = 6, .position = 3}, 405);
  const struct {
    const char* nom;
    SArbre* adjectif;
    std::uint16_t categorie;
    NoMotFixe tete;
    std::uint16_t lienDroit;  // 0: none
    bool drapeau, refuse;
  } cas[] = {
      {"un autre adjectif", autre, 285, 0, 0, true, true},
      {"possible après un 285", possible, 285, 0, 0, false, false},
      {"sans le drapeau, autre qu'un 285", possible, 45, 0, 0, false, true},
      {"avec le drapeau, un nom", possible, 45, 0, 0, true, false},
      {"un nom avec un complément 94 de 405", possible, 45, 0, 94, true, true},
      {"après «est»", possible, 285, 925, 0, false, true},
      {"un 286 aux dépendants 27", possible, 286, 0, 27, true, false},
      {"un 286 à un autre dépendant", possible, 286, 0, 98, true, true},
  };
  for (const auto& k : cas) {
    SArbre* dependant = k.lienDroit == 94 ? c405 : vite;
    Mot* mot = l_.Ajoute({.categorie = 45, .position = 0, .fixe = k.tete});
    SArbre* tete = k.lienDroit ? l_.Noeud(mot, {Droite(dependant, k.lienDroit)}) : l_.Noeud(mot);
    tete->MetsCategorie(k.categorie);
    EXPECT_EQ(tete->RefuseEpithetePossible(k.adjectif, k.drapeau), k.refuse) << k.nom;
  }
  SArbre* verbe = l_.Noeud(l_.Ajoute({.categorie = 151, .position = 0, .modes = 1}), {Droite(vite, 27)});
  verbe->MetsCategorie(286);
  EXPECT_TRUE(verbe->RefuseEpithetePossible(possible, true));
}

// «bref, quoi !»: only when the head opens the sentence, the closing sign
// follows «quoi», and the head is no verb.
TEST_F(ReglesIncisesEpithetes, QuoiFinal) {
  Noeud({.categorie = 180, .position = 6, .traits = {1232}}, 180);
  SArbre* quoi = Noeud({.categorie = 144, .position = 5}, 144);
  SArbre* bref = Noeud({.categorie = 35, .position = 0, .longueur = 4}, 35);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleQuoiFinal(&c_, bref, quoi));
  EXPECT_TRUE(c_.traitsABloquer.Bit(11));
  SArbre* tard = Noeud({.categorie = 35, .position = 3}, 35);
  EXPECT_FALSE(RegleQuoiFinal(&c_, tard, quoi));
  SArbre* verbe = Noeud({.categorie = 151, .position = 0, .longueur = 4, .modes = 1}, 151);
  EXPECT_FALSE(RegleQuoiFinal(&c_, verbe, quoi));
}

}  // namespace
