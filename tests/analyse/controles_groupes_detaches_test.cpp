// Detached noun groups: which nouns may stand in apposition or be
// addressed, the designation completed by its complement, the number with a
// complement 117, and the addresses that a street and a number cannot form.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adresses_lieux.h"
#include "analyse/controles_groupes_detaches.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_voies.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class GroupesDetaches : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «Paul, le médecin, …»: the noun after a comma, by its inflection
// information, its traits and its readings.
TEST_F(GroupesDetaches, NomEnAppositionSimple) {
  struct Cas {
    const char* nom;
    Lu lu;
    bool simple;
    int poids;  // with the flag set
  };
  const Cas cas[] = {
      {"nom commun 1511", {.categorie = 45, .infos = {1511}}, true, 115},
      {"nom de 1831", {.categorie = 45, .infos = {1831}}, true, 128},
      {"nom sans information", {.categorie = 45}, false, 128},
      {"nom de trait 1183", {.categorie = 45, .traits = {1183}, .infos = {1831}}, false, 128},
      {"«succursale»", {.categorie = 45, .infos = {1831}, .fixe = 1300}, false, 128},
  };
  for (const Cas& k : cas) {
    Lectures l({"Paul", ",", "x", "fin"});
    l.Ajoute({.categorie = 184, .position = 1});
    Lu lu = k.lu;
    lu.position = 2;
    SArbre* n = l.Noeud(l.Ajoute(lu));
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.EstNomEnAppositionSimple(n, false), k.simple) << k.nom;
    EXPECT_EQ(c_.poids, 128) << k.nom;
    EXPECT_EQ(c_.EstNomEnAppositionSimple(n, true), k.simple) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
  // Without a comma before it the noun is not in apposition.
  Lectures l({"Paul", "x", "fin"});
  EXPECT_FALSE(c_.EstNomEnAppositionSimple(l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .infos = {1831}})), false));
}

TEST_F(GroupesDetaches, NomApostrophable) {
  Lectures l({"docteur", ",", "venez", "fin"});
  SArbre* docteur = l.Noeud(l.Ajoute({.categorie = 45, .traits = {372}, .infos = {1645}}));
  c_.ReinitialiseEtat();
  // A noun of trait 372 without dependants addressed on its own: 70 % with
  // the flag, unchanged without.
  EXPECT_TRUE(c_.EstNomApostrophable(docteur, false));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.EstNomApostrophable(docteur, true));
  EXPECT_EQ(c_.poids, 89 * 108 >> 7);
  // An abbreviation is never addressed; «partie» neither.
  EXPECT_FALSE(c_.EstNomApostrophable(l.Noeud(l.Ajoute({.categorie = 45, .fixe = 1168})), false));
  // «cher» before it: addressed at once.
  SArbre* cher = l.Noeud(l.Ajoute({.categorie = 51, .fixe = 49}));
  EXPECT_TRUE(c_.EstNomApostrophable(
      l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .infos = {1645}}), {Gauche(cher, 151)}), false));
}

TEST_F(GroupesDetaches, DesignationCompletee) {
  // «succursale de Lyon»: completed by its place (209) or a capitalised 40.
  Lectures l({"succursale", "Lyon"});
  SArbre* lyon = l.Noeud(l.Ajoute({.categorie = 68, .position = 1}));
  EXPECT_TRUE(EstDesignationCompletee(l.Noeud(l.Ajoute({.categorie = 45, .fixe = 1300}), {Droite(lyon, 209)})));
  EXPECT_FALSE(EstDesignationCompletee(l.Noeud(l.Ajoute({.categorie = 45, .fixe = 1300}))));
  EXPECT_FALSE(EstDesignationCompletee(l.Noeud(l.Ajoute({.categorie = 45}), {Droite(lyon, 209)})));
}

TEST_F(GroupesDetaches, NombreAvecComplement117) {
  Lectures l({"trois", "de", "plus"});
  SArbre* c117 = l.Noeud(l.Ajoute({.categorie = 435, .position = 1, .longueur = 2}));
  c_.ReinitialiseEtat();
  EXPECT_FALSE(EstNombreAvecComplement117(&c_, l.Noeud(l.Ajoute({.categorie = 69}))));
  EXPECT_TRUE(EstNombreAvecComplement117(&c_, l.Noeud(l.Ajoute({.categorie = 69}), {Droite(c117, 117)})));
  EXPECT_EQ(c_.poids, 96);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(EstNombreAvecComplement117(&c_, l.Noeud(l.Ajoute({.categorie = 45}), {Droite(c117, 117)})));
  EXPECT_EQ(c_.poids, 128);
}

// «12 rue de la Paix»: the number before its street, refused when a comma
// follows it; the street before the number only in Belgium or Switzerland
// (no region set here: refused).
TEST_F(GroupesDetaches, NumeroDAdresse) {
  struct Cas {
    const char* nom;
    bool virguleApresNumero;
    bool rueAvant;
    bool accepte;
  };
  const Cas cas[] = {
      {"12 rue", false, false, true},
      {"12, rue", true, false, false},
      {"rue 12 sans région", false, true, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"a", "b", "c", "fin"});
    const int pNumero = k.rueAvant ? 1 : 0;
    const int pRue = k.rueAvant ? 0 : (k.virguleApresNumero ? 2 : 1);
    if (k.virguleApresNumero) l.Ajoute({.categorie = 184, .position = 1});
    SArbre* numero = l.Noeud(l.Ajoute({.categorie = 297, .position = pNumero}));
    SArbre* rue = l.Noeud(l.Ajoute({.categorie = 310, .position = pRue}));
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieNumeroDAdresse(rue, numero, true), k.accepte) << k.nom;
    EXPECT_EQ(c_.poids, 128) << k.nom;
  }
  // A number with a dependant other than its own marks is no house number.
  Lectures l({"12", "bis", "rue"});
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  SArbre* numero = l.Noeud(l.Ajoute({.categorie = 297}), {Droite(autre, 150)});
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.VerifieNumeroDAdresse(l.Noeud(l.Ajoute({.categorie = 310, .position = 2})), numero, true));
}

// A street and its house number: a number that cannot be a street number, or
// a street with a right dependant 56, excludes the address.
TEST_F(GroupesDetaches, AdresseExclue) {
  Lectures l({"12", "rue", "x"});
  SArbre* d56 = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  SArbre* numero = l.Noeud(l.Ajoute({.categorie = 297}));
  EXPECT_FALSE(EstAdresseExclue(&c_, l.Noeud(l.Ajoute({.categorie = 310, .position = 1})), numero));
  EXPECT_TRUE(EstAdresseExclue(&c_, l.Noeud(l.Ajoute({.categorie = 310, .position = 1}), {Droite(d56, 56)}), numero));
}

TEST_F(GroupesDetaches, AbreviationDeVoie) {
  // «bd», «av.»: an abbreviation (trait 337) of a street noun (1184 or 1183)
  // with trait 1181.
  Lectures l({"av."});
  EXPECT_TRUE(EstAbreviationDeVoie(l.Ajoute({.categorie = 45, .traits = {337, 1184, 1181}})));
  EXPECT_FALSE(EstAbreviationDeVoie(l.Ajoute({.categorie = 45, .traits = {1184, 1181}})));
  EXPECT_FALSE(EstAbreviationDeVoie(l.Ajoute({.categorie = 45, .traits = {337, 1184}})));
  EXPECT_FALSE(EstAbreviationDeVoie(l.Ajoute({.categorie = 51, .traits = {337, 1184, 1181}})));
}

TEST_F(GroupesDetaches, FormuleDAppel) {
  Lectures l({"cher", "Monsieur"});
  SArbre* cher = l.Noeud(l.Ajoute({.categorie = 51, .fixe = 49}));
  SArbre* grand = l.Noeud(l.Ajoute({.categorie = 51}));
  EXPECT_TRUE(EstFormuleDAppel(l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(cher, 151)})));
  EXPECT_FALSE(EstFormuleDAppel(l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(grand, 151)})));
}

// «Prêt à partir, il …»: an adjective of trait 974 or 3589 that opens the
// sentence in the masculine singular, with only adverbs and complements.
TEST_F(GroupesDetaches, AdjectifDeTete974) {
  struct Cas {
    const char* nom;
    Lu adjectif;
    bool attendu;
  };
  const Cas cas[] = {
      {"trait 974", {.categorie = 51, .traits = {974}, .genre = 1, .nombre = 1}, true},
      {"trait 3589", {.categorie = 51, .traits = {3589}, .genre = 3, .nombre = 3}, true},
      {"sans trait", {.categorie = 51, .genre = 1, .nombre = 1}, false},
      {"féminin pluriel", {.categorie = 51, .traits = {974}, .genre = 2, .nombre = 2}, false},
      {"pas en tête", {.categorie = 51, .position = 1, .traits = {974}, .genre = 1, .nombre = 1}, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"prêt", "prêt", "il"});
    SArbre* a = l.Noeud(l.Ajoute(k.adjectif));
    EXPECT_EQ(EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(a, a), k.attendu) << k.nom;
  }
}

// «Je, …, déclare»: what the pronoun «je» refuses as its apposition.
TEST_F(GroupesDetaches, AppositionPronominale) {
  struct Cas {
    const char* nom;
    Lu lu;
    bool entreVirgules;
    bool apposition43;
    bool refuse;
    int poids;
  };
  const Cas cas[] = {
      {"nom propre sans virgules", {.categorie = 68}, false, false, false, 89},
      {"nom commun sans virgules", {.categorie = 45}, false, false, true, 128},
      {"date entre virgules", {.categorie = 45, .infos = {1711}}, true, false, false, 128},
      {"nom commun entre virgules", {.categorie = 45}, true, false, true, 128},
      {"date entre virgules suivie d'une apposition", {.categorie = 45, .infos = {1711}}, true, true, true, 128},
  };
  for (const Cas& k : cas) {
    Lectures l({"je", ",", "le", "x", "y", "déclare"});
    SArbre* je = l.Noeud(l.Ajoute({.categorie = 113, .fixe = MotFixeJe}));
    Lu lu = k.lu;
    lu.position = 3;
    SArbre* x = k.apposition43 ? l.Noeud(l.Ajoute(lu), {Droite(l.Noeud(l.Ajoute({.categorie = 45, .position = 4})), 43)})
                               : l.Noeud(l.Ajoute(lu));
    if (k.entreVirgules) {
      x->MetsTraitSyntaxique(20, true);
      x->MetsTraitSyntaxique(21, true);
    }
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.EstAppositionPronominaleRefusee(x, je), k.refuse) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

}  // namespace
