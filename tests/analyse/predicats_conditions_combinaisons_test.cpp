// Dictionary condition codes evaluated on a node (lenient and strict, the
// missing-negation correction), the suspicious determiner-noun pair that
// rejects the whole tree, gender traits against a determiner, the distance
// of a second-person pronoun, and a few weighted complement checks, on
// hand-made nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_doublets_genre.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_sujets_verbes_accords.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ConditionsCombinaisons : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// With the lenient flag the codes that need a syntactic context hold on
// any node; without it they test the node (a bare participle here).
TEST_F(ConditionsCombinaisons, CodesSelonIndulgence) {
  const struct {
    std::uint16_t code;
    bool indulgent, strict;
  } cas[] = {{2571, true, false}, {2573, true, false}, {2574, true, false}, {2585, true, false},
             {2587, true, false}, {2599, true, true},  {2576, true, false}, {3635, true, false},
             {2578, true, false}, {2580, true, false}, {2575, true, true},  {2586, true, true},
             {9999, true, true},  {3636, true, true},  {2602, false, false}};
  for (const auto& k : cas) {
    Lectures l({"fini"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 205}));
    EXPECT_EQ(ArbreSatisfaitCondition(n, nullptr, k.code, true), k.indulgent) << k.code;
    EXPECT_EQ(ArbreSatisfaitCondition(n, nullptr, k.code, false), k.strict) << k.code;
  }
  // A negated ancestor satisfies 2571 through the record; 2587 marks the node.
  Lectures l({"ne", "fait", "rien"});
  SArbre* ne = l.Noeud(l.Ajoute({.categorie = 20, .fixe = MotFixeNe}));
  SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}), {Gauche(ne, 203)});
  SArbre* o = l.Noeud(l.Ajoute({.categorie = 131, .position = 2}));
  v->MetsTraitSyntaxique(8, true);
  Maman racine{nullptr, v, 0, 0, 0};
  Maman lien{&racine, o, 81, kLienADroite, 0};
  EXPECT_TRUE(ArbreSatisfaitCondition(o, &lien, 2571, false));
  EXPECT_FALSE(ArbreSatisfaitCondition(o, nullptr, 2571, false));
  EXPECT_TRUE(MamanSatisfaitCondition(2587, &racine));
  EXPECT_TRUE(v->ATraitSyntaxique(10));
}

// 2572 corrects a missing negation once: detection on the node, whole tree
// to 102/128; a negated node or ancestor changes nothing. 2577 without
// trait bit 1 refuses and raises nothing.
TEST_F(ConditionsCombinaisons, NegationManquanteCorrigee) {
  const struct {
    bool nie, nieAuDessus;
    std::uint8_t poids;
    std::size_t detections;
  } cas[] = {{false, false, 102, 1}, {true, false, 128, 0}, {false, true, 128, 0}};
  for (const auto& k : cas) {
    Lectures l({"veut", "rien"});
    SArbre* o = l.Noeud(l.Ajoute({.categorie = 131, .position = 1}));
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151}), {Droite(o, 81)});
    if (k.nieAuDessus) v->MetsTraitSyntaxique(7, true);
    if (k.nie) o->MetsTraitSyntaxique(8, true);
    Maman racine{nullptr, v, 0, 0, 0};
    Maman lien{&racine, o, 81, kLienADroite, 0};
    EXPECT_TRUE(MamanSatisfaitCondition(2572, &lien)) << k.nie << k.nieAuDessus;
    EXPECT_EQ(v->poids, k.poids) << k.nie << k.nieAuDessus;
    EXPECT_EQ(o->mot->Detections(1).size(), k.detections) << k.nie << k.nieAuDessus;
  }
  Lectures l({"vu"});
  SArbre* p = l.Noeud(l.Ajoute({.categorie = 205}));
  Maman racine{nullptr, p, 0, 0, 0};
  EXPECT_FALSE(MamanSatisfaitCondition(2577, &racine));
  EXPECT_EQ(p->poids, 128);
  EXPECT_TRUE(p->mot->Detections(1).empty());
  // Without a record the node itself carries the tree's weight.
  EXPECT_TRUE(ArbreSatisfaitCondition(p, nullptr, 2572, false));
  EXPECT_EQ(p->poids, 102);
}

// A feminine determiner before the noun «pas» rejects the tree; a masculine
// one leaves it (and the pair unsettled).
TEST_F(ConditionsCombinaisons, CombinaisonSuspecteRejetteLArbre) {
  for (std::uint8_t genre : {2, 1}) {
    Lectures l({"la", "pas"});
    SArbre* e = l.Noeud(l.Ajoute({.categorie = 53, .genre = genre, .nombre = 1}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .fixe = 1169, .genre = 1, .nombre = 1}),
                        {Gauche(e, 122)});
    Maman racine{nullptr, n, 0, 0, 0};
    EXPECT_EQ(n->RejetteCombinaisonDetNomSuspecte(n, e, &racine), genre == 2);
    EXPECT_EQ(n->poids, genre == 2 ? 0 : 128);
  }
}

// Gender traits of a noun against the determiner's gender, and the elided
// determiner before a vowel.
TEST_F(ConditionsCombinaisons, GenreCompatibleAvecTraits) {
  const struct {
    std::uint8_t genreDet;
    std::uint32_t morphoDet;
    std::uint16_t trait;
    const char* nom;
    bool compatible;
  } cas[] = {{1, 0, 2138, "amour", true}, {2, 0, 2138, "amour", false}, {2, 0x4, 2138, "amour", true},
             {2, 0x4, 2138, "pomme", false}, {2, 0, 2141, "orge", true},  {1, 0, 2141, "orge", false},
             {2, 0x4, 2139, "hymne", false}};
  for (const auto& k : cas) {
    Lectures l({"l'", k.nom});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 53, .genre = k.genreDet, .morpho = k.morphoDet}));
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .traits = {k.trait}}));
    EXPECT_EQ(d->EstGenreCompatibleAvecTraits(a), k.compatible) << int(k.genreDet) << k.morphoDet << k.trait << k.nom;
  }
}

// A second-person pronoun and a node: adjacent, or more than 4.5 tokens apart.
TEST_F(ConditionsCombinaisons, PronomDeuxiemePersonneEloigne) {
  for (int ecart : {0, 4, 5}) {
    Lectures l({"à", "toi", "a", "b", "c", "d", "e", "f"});
    SArbre* i = l.Noeud(l.Ajoute({.categorie = 5}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 109, .position = 1, .personnes = 2}), {Gauche(i, 244)});
    SArbre* m = l.Noeud(l.Ajoute({.categorie = 45, .position = 2 + ecart}));
    EXPECT_EQ(ArbreEstPronom2PAdjacentOuEloigne(n, m), ecart != 4) << ecart;
  }
}

// «certains» without a gender pair: «quelques» in the plural, «une partie»
// with the article of the noun's gender in the singular; another word
// «des» or «un».
TEST_F(ConditionsCombinaisons, DeterminantNeutre) {
  const struct {
    NoMotFixe fixe;
    std::uint8_t genre, nombre;
    bool elision;
    const char* texte;
  } cas[] = {{MotFixeCertainsDet, 1, 2, false, "quelques "},
             {MotFixeCertainsDet, 2, 1, false, "une partie de la "},
             {MotFixeCertainsDet, 1, 1, false, "une partie du "},
             {MotFixeCertainsDet, 1, 1, true, "une partie de l\u2019"},
             {0, 1, 2, false, "des "},
             {0, 2, 1, false, "un "}};
  for (const auto& k : cas) {
    Lectures l({"certains"});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 53, .fixe = k.fixe}));
    kdt::ChaineN t;
    DonneTexteDeterminantNeutre(&t, d, k.genre, k.nombre, k.elision);
    EXPECT_EQ(t.PreteUTF8(), k.texte) << k.fixe << " " << int(k.genre) << int(k.nombre) << k.elision;
  }
}

// The qualifier check lowers the weight on its last step and still refuses.
TEST_F(ConditionsCombinaisons, QualificatifRefuseApresPoidsBaisse) {
  Lectures l({"chose", "rare"});
  SArbre* h = l.Noeud(l.Ajoute({.categorie = 47}));
  SArbre* d = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
  c_.poids = 128;
  EXPECT_FALSE(c_.EvalueQualificatifDuNom(h, d));
  EXPECT_EQ(c_.poids, 108);
  // A qualifier of trait 3606 is accepted without cost.
  SArbre* p = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .traits = {3606}}));
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueQualificatifDuNom(h, p));
  EXPECT_EQ(c_.poids, 128);
}

// «il» right after «s'» gives «si lui ou elle» (plural «si eux et elles»)
// from the «s'»; without the «s'» the suggestion does not reach left of «il».
TEST_F(ConditionsCombinaisons, DoubletDuPronomApresSi) {
  const struct {
    bool si;
    std::uint8_t nombre;
    const char* texte;
  } cas[] = {{true, 1, "si lui ou elle"}, {true, 2, "si eux et elles"}, {false, 1, nullptr}};
  for (const auto& k : cas) {
    Lectures l({"s'", "il", "vient"});
    const NoMotFixe si = k.si ? NoMotFixe(MotFixeSiConj) : NoMotFixe(0);
    l.Ajoute({.categorie = 170, .fixe = si, .morpho = 0x4});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 113, .position = 1, .fixe = MotFixeIl, .genre = 1, .nombre = k.nombre}));
    kdt::ChaineN t;
    std::uint32_t position = 99;
    DonneTexteDoubletPronom(&t, n, &position);
    if (k.texte) {
      EXPECT_EQ(t.PreteUTF8(), k.texte) << int(k.nombre);
    }
    EXPECT_EQ(position, k.si ? 0u : 99u) << k.si << int(k.nombre);
  }
}

// The determiner-noun pair: the same gender and number change nothing; a
// noun of both numbers takes its determiner's and the detection is raised
// on the noun; a collective determiner makes the noun plural, with its own
// detection on the determiner.
TEST_F(ConditionsCombinaisons, AccordDeterminantImpose) {
  const struct {
    std::uint8_t nombreNom, nombreDet;
    std::uint16_t categorieDet;
    bool collectif;
    std::uint8_t nombreApres;
    std::size_t detectionsNom, detectionsDet;
  } cas[] = {{1, 1, 53, false, 1, 0, 0}, {3, 2, 53, false, 2, 0, 0}, {1, 1, 53, true, 1, 0, 0},
             {1, 2, 53, false, 2, 1, 0}, {1, 1, 69, true, 2, 1, 1}};
  for (const auto& k : cas) {
    Lectures l({"les", "gens"});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = k.categorieDet, .genre = 1, .nombre = k.nombreDet}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = k.nombreNom}), {Gauche(d, 122)});
    n->ImposeAccordDeterminant(d, k.collectif, false);
    EXPECT_EQ(n->DonneNombreLex(), k.nombreApres) << int(k.nombreNom) << int(k.nombreDet) << k.collectif;
    EXPECT_EQ(n->mot->Detections(1).size(), k.detectionsNom) << int(k.nombreNom) << int(k.nombreDet);
    EXPECT_EQ(d->mot->Detections(1).size(), k.detectionsDet) << int(k.nombreNom) << int(k.nombreDet);
  }
}

// An infinitive head with a plural dependant: 85 % without «ensemble»-like
// dependant 98; refused for a singular one or before «ce» / a definite
// determiner; a plain finite head accepts at no cost.
TEST_F(ConditionsCombinaisons, VerbeComposeEtPluriel) {
  const struct {
    std::uint8_t modes, nombre;
    std::uint16_t categorieApres;
    NoMotFixe fixeApres;
    bool admis;
    std::uint8_t poids;
  } cas[] = {{1, 1, 45, 0, true, 128},   {16, 2, 45, 0, true, 108},
             {16, 1, 45, 0, false, 128}, {16, 2, 148, 1392, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"manger", "tous", "x"});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .modes = k.modes}));
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 131, .position = 1, .nombre = k.nombre}));
    l.Ajoute({.categorie = k.categorieApres, .position = 2, .fixe = k.fixeApres});
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueVerbeComposeEtPluriel(h, d), k.admis) << int(k.modes) << int(k.nombre) << k.fixeApres;
    EXPECT_EQ(c_.poids, k.poids) << int(k.modes) << int(k.nombre) << k.fixeApres;
  }
}

// Subject-verb number, without a subject: a singular dependant costs 96/128
// after a singular verb, 76/128 when feminine, half when masculine; a
// plural one after a singular verb a quarter; a dependant 98 other than
// «ensemble» refuses.
TEST_F(ConditionsCombinaisons, NombreSujetEtVerbe) {
  const struct {
    std::uint8_t nombreVerbe, genre, nombre;
    bool avec98, admis;
    std::uint8_t poids;
  } cas[] = {{1, 2, 1, false, true, 96},  {2, 2, 1, false, true, 76}, {2, 1, 1, false, true, 64},
             {1, 2, 2, false, true, 32},  {2, 2, 2, false, true, 128}, {2, 2, 2, true, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"sont", "toutes", "ici"});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .nombre = k.nombreVerbe, .modes = 1}));
    Mot* tous = l.Ajoute({.categorie = 63, .position = 1, .genre = k.genre, .nombre = k.nombre});
    SArbre* d = k.avec98 ? l.Noeud(tous, {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = 2})), 98)})
                         : l.Noeud(tous);
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueNombreSujetEtVerbe(h, d), k.admis) << int(k.nombreVerbe) << int(k.genre) << int(k.nombre);
    EXPECT_EQ(c_.poids, k.poids) << int(k.nombreVerbe) << int(k.genre) << int(k.nombre);
  }
}

}  // namespace
