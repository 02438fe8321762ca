// Checks of the groups beside a verb: an adverb repeated («jamais,
// jamais»), and the participial category an attribute head chooses.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_pronoms_verbes.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Lectures;
using essai::Lu;

// Each test gets a fresh fixture object from gtest, so the category chosen or the weight left in
// c_ by one test cannot reach the next. Both pointers given to the context are null: the checks
// run on nothing but the nodes built here.
class PronomsVerbes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The masks outlast one suite, so the guard lets several suites of the same program ask for
    // them without building them twice.
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(PronomsVerbes, RepetitionAdverbiale) {
  struct Cas {
    const char* nom;
    Lu x, y;
    bool admis;
  };
  const Cas cas[] = {
      {"ainsi, ainsi", {.categorie = 35, .fixe = 287}, {.categorie = 35, .fixe = 287}, true},
      {"deux adverbes différents", {.categorie = 35, .fixe = 287}, {.categorie = 35, .fixe = 442}, false},
      {"adverbe de trait 1053", {.categorie = 35, .traits = {1053}, .fixe = 287}, {.categorie = 35, .fixe = 287}, false},
      {"jamais, jamais", {.categorie = 21, .fixe = 368}, {.categorie = 21, .fixe = 368}, true},
      {"pas, pas", {.categorie = 21, .fixe = 271}, {.categorie = 21, .fixe = 271}, false},
  };
  for (const Cas& k : cas) {
    // A new sentence for each row, otherwise the readings of earlier rows would pile up on
    // positions 0 and 1.
    Lectures l({"x", "y"});
    // The table leaves both words at position 0 and is const, so the second one is copied and
    // moved to 1, right after the first.
    Lu y = k.y;
    y.position = 1;
    SArbre* x = l.Noeud(l.Ajoute(k.x));
    EXPECT_EQ(c_.VerifieRepetitionAdverbiale(x, l.Noeud(l.Ajoute(y))), k.admis) << k.nom;
  }
}

// A head 472 or 363 chooses 507 for an adjective word, 508 otherwise.
TEST_F(PronomsVerbes, CategorieParticipiale) {
  Lectures l({"content", "fini"});
  SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51}));
  // The word keeps its reading 51 while the node takes category 472.
  adjectif->MetsCategorie(472);
  c_.ReinitialiseEtat();
  c_.ChoisitCategorieParticipiale(adjectif);
  EXPECT_EQ(c_.categorieResultat, 507);
  SArbre* participe = l.Noeud(l.Ajoute({.categorie = 208, .position = 1}));
  participe->MetsCategorie(363);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.ChoisitCategorieParticipiale(participe));
  EXPECT_EQ(c_.categorieResultat, 508);
}

}  // namespace
