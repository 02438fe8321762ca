// The comma after a group, presented elements and real subjects.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Lectures;
using essai::Lu;

// GoogleTest makes a new fixture object for each test, so the context starts fresh in every test
// and only a loop inside one test has to reset it.
class ControlesListes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once before the suite's first test; the check skips the build when the masks already
    // exist, for example after another suite of the same program.
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «groupe , suite»: the group at token 0, the comma at token 1.
TEST_F(ControlesListes, VirguleApresGroupe) {
  struct Cas {
    const char* nom;
    Lu groupe;
    bool virguleFinale;
    bool refuse;
  };
  // Feminine and masculine 133 differ here only in gender, both with number 1, so that pair of
  // rows isolates the gender rule.
  const Cas cas[] = {
      {"groupe nominal", {.categorie = 510}, false, false},
      {"virgule qui finit la phrase", {.categorie = 510}, true, true},
      {"119", {.categorie = 119}, false, true},
      {"nombre 69", {.categorie = 69}, false, true},
      {"pronom 133 masculin singulier", {.categorie = 133, .genre = 1, .nombre = 1}, false, false},
      {"pronom 133 féminin", {.categorie = 133, .genre = 2, .nombre = 1}, false, true},
      {"112 sans personne 4", {.categorie = 112}, false, true},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    // The final comma is obtained by shortening the sentence to two tokens, which leaves token 1
    // as the last one.
    Lectures l(k.virguleFinale ? std::initializer_list<const char*>{"x", ","}
                               : std::initializer_list<const char*>{"x", ",", "suite"});
    SArbre* groupe = l.Noeud(l.Ajoute(k.groupe));
    SArbre* virgule = l.Noeud(l.Ajoute({.categorie = 184, .position = 1}));
    if (!k.virguleFinale) l.Ajoute({.categorie = 45, .position = 2});
    EXPECT_EQ(RefuseVirguleApresGroupe(&c_, groupe, virgule), k.refuse) << k.nom;
  }
}

TEST_F(ControlesListes, ElementPresente) {
  Lectures l({"voici", "x", "y"});
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 35}));
  EXPECT_FALSE(RefuseElementPresente(&c_, tete, l.Noeud(l.Ajoute({.categorie = 45, .position = 1}))));
  // An adjective group with a right dependant 89 is open.
  SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  // Token 1 now carries two readings, the noun accepted above and this adjective.
  EXPECT_TRUE(
      RefuseElementPresente(&c_, tete, l.Noeud(l.Ajoute({.categorie = 51, .position = 1}), {Droite(complement, 89)})));
}

TEST_F(ControlesListes, SujetReel) {
  Lectures l({"il", "verbe", "sujet"});
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  // A bare noun is the real subject only of «faire».
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 151, .position = 1}))->RefuseSujetReel(nom));
  // Same place and category as the refused verb above; only the fixed word 1679 differs.
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = 1679}))->RefuseSujetReel(nom));
  // «taire» takes none; a group with syntactic trait 53 is none.
  SArbre* groupe = l.Noeud(l.Ajoute({.categorie = 510, .position = 2}));
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = 1837}))->RefuseSujetReel(groupe));
  SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}));
  // This acceptance must come before the trait is set: the same verb and group are then refused,
  // which pins the change on trait 53 alone.
  EXPECT_FALSE(verbe->RefuseSujetReel(groupe));
  groupe->MetsTraitSyntaxique(53, true);
  EXPECT_TRUE(verbe->RefuseSujetReel(groupe));
}

}  // namespace
