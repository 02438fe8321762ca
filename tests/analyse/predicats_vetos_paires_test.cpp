// The weighted pair checks beside the attachment vetoes: the relation-142
// dislocations and the adjective after a noun at a boundary, on hand-made
// nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class VetosPaires : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // A category of the group that is not in the other one.
  static std::uint16_t CategorieDe(std::uint16_t groupe, std::uint16_t hors) {
    for (std::uint16_t c = 1; c < kNbCategories; ++c)
      if (!EstCodeGroupe(c) && EstCategorieDansGroupe(c, groupe) && !EstCategorieDansGroupe(c, hors)) return c;
    return 0;
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// A dislocated node of category 462 whose head has an attribute: a relative
// or interrogative «que» leaves the tree's weight alone; a noun group
// lowers it to 89 even when the check then refuses (no subject «ce»).
TEST_F(VetosPaires, QueXPourDisloquee) {
  const std::uint16_t groupe631 = CategorieDe(631, 632);
  ASSERT_NE(groupe631, 0);
  const struct {
    std::uint16_t categorieP;
    bool ponderer;
    std::uint8_t poidsArbre;
  } cas[] = {{126, true, 128}, {125, true, 128}, {groupe631, true, 89}, {groupe631, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"ce", "que", "je", "veux"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 45}));
    a->MetsCategorie(462);
    SArbre* p = l.Noeud(l.Ajoute({.categorie = k.categorieP, .position = 1}));
    p->MetsCategorie(k.categorieP);
    SArbre* b = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .modes = 1}), {Gauche(p, 50)});
    Maman racine{nullptr, b, 0};
    Maman lien{&racine, a, 142};
    EXPECT_FALSE(c_.EvalueQueXPourDisloquee(&lien, a, b, k.ponderer)) << k.categorieP;
    EXPECT_EQ(b->poids, k.poidsArbre) << k.categorieP;
  }
  // Without an attribute of the head, nothing is admitted.
  Lectures l({"x", "y"});
  SArbre* a = l.Noeud(l.Ajoute({.categorie = 45}));
  a->MetsCategorie(462);
  SArbre* b = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}));
  Maman racine{nullptr, b, 0};
  Maman lien{&racine, a, 142};
  EXPECT_FALSE(c_.EvalueQueXPourDisloquee(&lien, a, b, true));
  EXPECT_FALSE(c_.EvalueQueXPourDisloquee(&lien, a, nullptr, true));
}

// An adjective of trait 974 after a noun that ends the segment before a
// comma: a feminine one halves the weight even when refused later.
TEST_F(VetosPaires, AdjectifApresNom) {
  const struct {
    std::uint16_t trait;
    std::uint8_t genre;
    bool virgule, accepte;
    std::uint8_t poids;
  } cas[] = {
      {974, 1, true, true, 128},  // the adjective starts the sentence
      {974, 2, true, true, 64},   {974, 2, false, false, 64},
      {975, 1, true, false, 128},  // neither trait 974 nor 3589
  };
  for (const auto& k : cas) {
    Lectures l({"seule", "la", "nuit", ",", "x"});
    if (k.virgule) l.Ajoute({.categorie = 184, .position = 3});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 51, .traits = {k.trait}, .genre = k.genre, .nombre = 1}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .genre = 2, .nombre = 1}));
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueAdjectifApresNom(a, n, false, false), k.accepte) << k.trait << " " << int(k.genre);
    EXPECT_EQ(c_.poids, k.poids) << k.trait << " " << int(k.genre);
  }
}

}  // namespace
