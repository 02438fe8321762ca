// Clause-joining predicates (type compatibility, punctuation before a node,
// singular subjects, tenses) and the determination and time-complement
// checks of nouns, on hand-made nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "reglages/services_reglages.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class JonctionsDetermination : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(JonctionsDetermination, TypesCompatibles) {
  const struct {
    std::uint16_t a, b;
    bool compatibles;
  } cas[] = {{5, 8, true}, {8, 5, true}, {6, 8, false}, {0, 9, true}, {9, 9, true}, {3, 2, true},
             {3, 4, false}, {4, 2, true}, {7, 6, true}, {7, 1, false}, {8, 1, true}, {1, 2, false}};
  for (const auto& k : cas) EXPECT_EQ(SontTypesCompatibles(k.a, k.b), k.compatibles) << k.a << " " << k.b;
}

// A comma or a dash before the node is inner punctuation, and so is a
// paired-mark trait; a plain word before it is not.
TEST_F(JonctionsDetermination, SansPonctuationInterne) {
  const struct {
    std::uint16_t categorieAvant;
    unsigned traitSyntaxique;
    bool sans;
  } cas[] = {{184, 0, false}, {45, 0, true}, {45, 21, false}, {45, 25, false}};
  for (const auto& k : cas) {
    Lectures l({"x", "mot"});
    l.Ajoute({.categorie = k.categorieAvant});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
    if (k.traitSyntaxique) n->MetsTraitSyntaxique(k.traitSyntaxique, true);
    EXPECT_EQ(ArbreEstSansPonctuationInterne(n), k.sans) << k.categorieAvant << " " << k.traitSyntaxique;
  }
}

// Singular subjects: «vous» only for a writer of France, «nous» never; the
// imperfect indicative and the present conditional in the singular pass.
TEST_F(JonctionsDetermination, SujetSingulier) {
  static int region = 0;
  InstalleLecteurReglagesMots({[](const ContextePerso&) { return region; }, nullptr});
  ContextePerso contexte;
  const struct {
    NoMotFixe sujet;
    int region;
    std::uint8_t modes, temps;
    bool admis;
  } cas[] = {{MotFixeVousPronPers1404, 2, 1, 2, true}, {MotFixeVousPronPers1404, 3, 1, 2, false},
             {MotFixeNousPronPers1397, 2, 1, 2, false}, {0, 0, 4, 1, true},
             {0, 0, 1, 1, false}};
  for (const auto& k : cas) {
    region = k.region;
    Lectures l({"vous", "étiez"}, &contexte);
    SArbre* s = l.Noeud(l.Ajoute({.categorie = 113, .fixe = k.sujet, .nombre = 1}));
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = k.modes, .temps = k.temps,
                                  .personnes = 2}),
                        {Gauche(s, 295)});
    EXPECT_EQ(c_.AdmetSujetSingulier(v, s), k.admis) << k.sujet << " " << k.region << " " << int(k.modes);
  }
  InstalleLecteurReglagesMots({});
}

TEST_F(JonctionsDetermination, TempsCompatibles) {
  const struct {
    std::uint8_t modesA, tempsA, modesB, tempsB;
    bool compatibles;
  } cas[] = {{1, 1, 1, 1, true}, {1, 2, 1, 8, true}, {1, 1, 1, 2, false}, {2, 1, 1, 1, false}, {1, 4, 1, 8, false}};
  for (const auto& k : cas) {
    Lectures l({"a", "b"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 151, .modes = k.modesA, .temps = k.tempsA}));
    SArbre* b = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = k.modesB, .temps = k.tempsB}));
    EXPECT_EQ(a->SontTempsCompatibles(b), k.compatibles) << int(k.tempsA) << " " << int(k.tempsB);
  }
}

// A plural definite determiner before a cardinal that names a thing (1645)
// keeps a quarter of the weight; without a determiner nothing is admitted.
TEST_F(JonctionsDetermination, DeterminantPossessifOuArticle) {
  Lectures l({"les", "deux"});
  Mot* les = l.Ajoute({.categorie = 53, .traits = {1066}, .nombre = 2});
  les->MetsNombreSauve(2);
  SArbre* e = l.Noeud(les);
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 71, .position = 1, .infos = {1645}, .nombre = 2}), {Gauche(e, 122)});
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueDeterminantPossessifOuArticle(n, e, nullptr));
  EXPECT_EQ(c_.poids, 32);
  c_.poids = 128;
  EXPECT_FALSE(c_.EvalueDeterminantPossessifOuArticle(n, nullptr, nullptr));
  EXPECT_EQ(c_.poids, 128);
}

// A complement of a time group that ends far from its head word is weighed
// at 76/128 when the group's rightmost nucleus has a trait of the 2467 set,
// and still refused; a group ending near its head word refuses unweighed.
TEST_F(JonctionsDetermination, ComplementDeTempsLointain) {
  Lectures l({"la", "fin", "a", "b", "c", "d", "e", "f", "g", "h", "i", "x", "de", "mai"});
  const struct {
    std::uint16_t trait;
    int position;
    std::uint8_t poids;
  } cas[] = {{2467, 11, 76}, {999, 11, 128}, {2467, 2, 128}};
  for (const auto& k : cas) {
    SArbre* mai = l.Noeud(l.Ajoute({.categorie = 45, .position = 13}));
    mai->MetsCategorie(406);
    SArbre* x = l.Noeud(l.Ajoute({.categorie = 45, .position = k.position, .traits = {k.trait}}));
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Droite(x, 92)});
    c_.poids = 128;
    EXPECT_FALSE(c_.EvalueComplementDeTemps(h, mai)) << k.trait << " " << k.position;
    EXPECT_EQ(c_.poids, k.poids) << k.trait << " " << k.position;
  }
}

}  // namespace
