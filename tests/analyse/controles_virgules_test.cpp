// Which trees take a comma after or before them, the comma of conjunctions
// and proper nouns, the street numbers written with commas, and quantities
// of money or measure.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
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
      {"ville de trait 1415 avant une ville",
       {.categorie = 68, .traits = {1415}},
       {.categorie = 68, .infos = {1811}},
       false,
       true,
       128},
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

// The category the node takes with its comma, in «x , y fin» (or «avant x ,
// fin» when the node does not start the sentence).
TEST_F(ControlesVirgules, CategorieAvecVirgule) {
  struct Cas {
    const char* nom;
    Lu lu;
    bool enTete;
    bool accepte;
    std::uint16_t categorie;
  };
  const Cas cas[] = {
      {"relative 468", {.categorie = 468}, false, true, 463},
      {"«si» 37 en tête", {.categorie = 37, .fixe = 420}, true, true, 554},
      {"«si» 37 au milieu", {.categorie = 37, .fixe = 420}, false, false, 0},
      {"«pas» nom", {.categorie = 45, .fixe = 1169}, true, false, 0},
      {"298", {.categorie = 298}, false, true, 307},
      {"63 en tête", {.categorie = 63}, true, true, 257},
      {"groupe nominal 510", {.categorie = 510}, false, true, 513},
      {"pronom démonstratif 121", {.categorie = 121}, false, true, 228},
      {"interjection 1", {.categorie = 1}, false, true, 358},
      {"350", {.categorie = 350}, false, true, 696},
      {"adverbe 35 (le sien)", {.categorie = 35}, true, true, 35},
      {"verbe 151, proposition", {.categorie = 151, .modes = 1}, false, true, 282},
      {"participe 151 de mode 32", {.categorie = 151, .modes = 32}, false, true, 315},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"avant", "x", ",", "fin"});
    if (!k.enTete) l.Ajoute({.categorie = 45});
    Lu lu = k.lu;
    lu.position = k.enTete ? 0 : 1;
    SArbre* n = l.Noeud(l.Ajoute(lu));
    SArbre* virgule = l.Noeud(l.Ajoute({.categorie = 184, .position = lu.position + 1}));
    EXPECT_EQ(c_.ChoisitCategorieAvecVirgule(n, virgule), k.accepte) << k.nom;
    if (k.accepte) {
      EXPECT_EQ(c_.categorieResultat, k.categorie) << k.nom;
    }
  }
}

// The comma check hands the trees that take a comma before them to the
// category choice, keeps the others' category and places category 225.
TEST_F(ControlesVirgules, VerifieVirgule) {
  Lectures l({"x", ",", "y", "fin"});
  SArbre* virgule = l.Noeud(l.Ajoute({.categorie = 184, .position = 1}));
  SArbre* relative = l.Noeud(l.Ajoute({.categorie = 468}));
  EXPECT_TRUE(c_.VerifieVirgule(relative, virgule, true));
  EXPECT_EQ(c_.categorieResultat, 463);
  // Trait 26 keeps the node's own category.
  c_.ReinitialiseEtat();
  relative->MetsTraitSyntaxique(26, true);
  EXPECT_TRUE(c_.VerifieVirgule(relative, virgule, true));
  EXPECT_EQ(c_.categorieResultat, 468);
  // Category 225: before its comma only at the start, after it only at the end.
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieVirgule(l.Noeud(l.Ajoute({.categorie = 225})), virgule, true));
  EXPECT_FALSE(c_.VerifieVirgule(l.Noeud(l.Ajoute({.categorie = 225, .position = 2})), virgule, true));
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieVirgule(l.Noeud(l.Ajoute({.categorie = 225, .position = 2, .longueur = 2})), virgule, false));
  EXPECT_EQ(c_.poids, 115);
}

// The elements that keep a comma off (true makes the comma rules refuse).
TEST_F(ControlesVirgules, ElementAvantVirgule) {
  Lectures l({"x", "y"});
  EXPECT_FALSE(c_.VerifieElementAvantVirgule(l.Noeud(l.Ajoute({.categorie = 35}))));
  EXPECT_TRUE(c_.VerifieElementAvantVirgule(l.Noeud(l.Ajoute({.categorie = 121, .fixe = 1498}))));
  EXPECT_FALSE(c_.VerifieElementAvantVirgule(l.Noeud(l.Ajoute({.categorie = 121}))));
  EXPECT_TRUE(c_.VerifieElementAvantVirgule(l.Noeud(l.Ajoute({.categorie = 45, .traits = {1197}}))));
  EXPECT_TRUE(c_.VerifieElementAvantVirgule(l.Noeud(l.Ajoute({.categorie = 209}))));
  EXPECT_FALSE(c_.VerifieElementAvantVirgule(l.Noeud(l.Ajoute({.categorie = 209, .position = 1}))));
  SArbre* marque = l.Noeud(l.Ajoute({.categorie = 35}));
  marque->MetsTraitSyntaxique(71, true);
  EXPECT_TRUE(c_.VerifieElementAvantVirgule(marque));
}

TEST_F(ControlesVirgules, QuantiteMonetaireOuMesure) {
  // «10 euros», «trois mètres», «deux kilos de pommes».
  Lectures l({"deux", "kilos", "de", "x"});
  SArbre* deux = l.Noeud(l.Ajoute({.categorie = 53, .nombre = 2}));
  SArbre* un = l.Noeud(l.Ajoute({.categorie = 53, .nombre = 1}));
  SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .infos = {1703}}));
  complement->MetsCategorie(404);
  SArbre* sansInfo = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
  sansInfo->MetsCategorie(404);
  struct Cas {
    const char* nom;
    Lu mot;
    SArbre* determinant;
    SArbre* droite;
    std::uint16_t relation;
    bool quantite;
  };
  const Cas cas[] = {
      {"somme", {.categorie = 94, .position = 1}, nullptr, nullptr, 0, true},
      {"mesure", {.categorie = 744, .position = 1}, nullptr, nullptr, 0, true},
      {"nom simple", {.categorie = 45, .position = 1}, nullptr, nullptr, 0, false},
      {"1703 et déterminant pluriel", {.categorie = 45, .position = 1, .infos = {1703}}, deux, nullptr, 0, true},
      {"1703 et déterminant singulier", {.categorie = 45, .position = 1, .infos = {1703}}, un, nullptr, 0, false},
      {"1703 sans déterminant", {.categorie = 45, .position = 1, .infos = {1703}}, nullptr, nullptr, 0, false},
      {"1419 et complément 1703", {.categorie = 45, .position = 1, .traits = {1419}}, nullptr, complement, 92, true},
      {"1419 et complément simple", {.categorie = 45, .position = 1, .traits = {1419}}, nullptr, sansInfo, 92, false},
      {"dépendant 199", {.categorie = 45, .position = 1}, nullptr, sansInfo, 199, true},
  };
  for (const Cas& k : cas) {
    Mot* m = l.Ajoute(k.mot);
    SArbre* n = k.determinant ? l.Noeud(m, {Gauche(k.determinant, 122)})
                : k.droite    ? l.Noeud(m, {Droite(k.droite, k.relation)})
                              : l.Noeud(m);
    EXPECT_EQ(EstQuantiteMonetaireOuMesure(n, nullptr), k.quantite) << k.nom;
  }
}

// «…, directeur de l'usine»: a noun set off by commas. A noun of trait 372
// that reads as a participle too, or has its own complement 209, or is
// qualified by «cher», stays attached; the flag halves the weight of a noun
// of trait 1183 (no quantity complement).
TEST_F(ControlesVirgules, NomDetachableEnApposition) {
  struct Cas {
    const char* nom;
    Lu lu;
    int complement;  // right dependant: 0 none, else its relation
    bool participe;  // a same-span participle reading
    bool detachable, moitie;
  };
  const Cas cas[] = {
      {"noun of trait 372", {.categorie = 45, .traits = {372}}, 0, false, true, false},
      {"noun of trait 372 with a complement 209", {.categorie = 45, .traits = {372}}, 209, false, false, false},
      {"noun of trait 372 also read as a participle", {.categorie = 45, .traits = {372}}, 0, true, false, false},
      {"noun with its complement 150", {.categorie = 45}, 150, false, true, false},
      {"noun of trait 1183", {.categorie = 45, .traits = {372, 1183}}, 0, false, true, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    for (bool drapeau : {false, true}) {
      c_.ReinitialiseEtat();
      Lectures l({"directeur", "usine"});
      Mot* m = l.Ajoute(k.lu);
      if (k.participe) l.Ajoute({.categorie = 208, .modes = 32});
      SArbre* n = k.complement ? l.Noeud(m, {Droite(l.Noeud(l.Ajoute({.categorie = 45, .position = 1})),
                                                    static_cast<std::uint16_t>(k.complement))})
                               : l.Noeud(m);
      EXPECT_EQ(c_.EstNomDetachableEnApposition(n, drapeau), k.detachable);
      if (k.detachable) {
        EXPECT_EQ(c_.poids, drapeau && k.moitie ? 64 : 128);
      }
    }
  }
}

}  // namespace
