// The general pair check of verbal heads: co-occurrence penalty and the refusals of its complement check.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;

class PaireGenerale : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // An infinitive head: the verb pair check lets it through.
  SArbre* Tete() { return Noeud("partir", 151, 0, 16); }
};

// Co-occurrence kind 7 already attached costs 75 % to complements other than 35, 389, 390, 404
// and 406, unless the caller switches the penalty off.
TEST_F(PaireGenerale, PenaliteDeCooccurrence) {
  const struct {
    std::uint16_t marques;
    std::uint16_t categorie;
    bool sansCooc;
    std::uint8_t poids;
  } cas[] = {{0x80, 390, false, 128},
             {0x80, 391, false, 96},
             {0x40, 391, false, 96},
             {0x80, 391, true, 128},
             {0x20, 391, false, 128}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = k.marques;
    EXPECT_TRUE(c_.VerifiePaireGenerale(Tete(), Noeud("ici", k.categorie, 2), k.sansCooc)) << k.categorie;
    EXPECT_EQ(c_.poids, k.poids) << k.marques << ' ' << k.categorie << ' ' << k.sansCooc;
  }
  c_.marquesCoocs[0] = 0;
}

// «comme» as an adverb not ending the sentence costs 85 %, and the factors add up on the
// context's weight: 128, then 108, then 91.
TEST_F(PaireGenerale, CommeCumule) {
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifiePaireGenerale(Tete(), Noeud("comme", 35, 2, 0, {}, 313), true));
  EXPECT_EQ(c_.poids, 108);
  EXPECT_TRUE(c_.VerifiePaireGenerale(Tete(), Noeud("comme", 35, 2, 0, {}, 313), true));
  EXPECT_EQ(c_.poids, 91);
}

// A category-293 complement needs a right dependent 196, whatever the head.
TEST_F(PaireGenerale, Complement293SansDroite196) {
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.VerifiePaireGenerale(Tete(), Noeud("tant", 293, 2), true));
  EXPECT_FALSE(c_.VerifiePaireGenerale(Noeud("livre", 45, 0), Noeud("tant", 293, 2), true));
}

// «savoir» with a complement of syntactic trait 11 or 16 keeps 40 % of the weight.
TEST_F(PaireGenerale, SavoirAvecProposition) {
  SArbre* savoir = Noeud("savoir", 151, 0, 16, {}, MotFixeSavoir);
  SArbre* complement = Noeud("si", 390, 2);
  complement->traits.Mets(MasqueTrait(11), true);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifiePaireGenerale(savoir, complement, true));
  EXPECT_EQ(c_.poids, 51);
}

}  // namespace
