// The inclusive-writing prisms: the prism of a finding, the birth-name
// suggestion and the marks of a «femme»/«homme» coordination.
#include <gtest/gtest.h>

#include <vector>

#include "../../analyse/fixture_noeuds_test.h"
#include "analyse/noeuds_test.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/prismes/prismes_inclusifs.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

// Checks the choice of an inclusive-writing prism and the birth-name suggestion on hand-built
// nodes over «votre nom de jeune fille». The fixture holds the result, the list of bounds and the
// pass that writes into that list, so a test calls the prism code and then reads the list.
// Handling a noun also leaves a trait on its word, which keeps a second call from adding another
// bound.
class PrismesInclusifs : public essai::FixtureNoeuds {
 protected:
  PrismesInclusifs() : FixtureNoeuds({"votre", "nom", "de", "jeune", "fille"}) {}
  ResAnalyseImpl resultat_{nullptr, nullptr};
  std::vector<BornePrismeMsg*> bornes_;
  // Initialised from the two members above it; members are built in declaration order, so it has
  // to stay after them.
  PassePrismes passe_{SortiePrismes{resultat_, bornes_}, &c_};
};

TEST_F(PrismesInclusifs, PrismeSelonGenreEtSorte) {
  // Columns of the choice: doublet (2), abbreviated doublet (1), other (0).
  const struct {
    std::uint16_t categorie;
    std::uint8_t genre;
    std::uint16_t doublet, abrege, autre;
  } cas[] = {{45, 1, 291, 296, 272},
             {45, 2, 291, 296, 274},
             {109, 2, 293, 298, 283},
             {109, 1, 293, 298, 286},
             {112, 1, 293, 298, 288}};
  // Each row is tried with three kinds. Gender matters for kind 0 alone: category 45 gives 291 and
  // 296 for both genders, but 272 for gender 1 and 274 for gender 2.
  for (const auto& k : cas) {
    SArbre* n = Noeud({.categorie = k.categorie, .position = 1, .genre = k.genre}, k.categorie);
    for (auto [sorte, attendu] : {std::pair{2, k.doublet}, std::pair{1, k.abrege}, std::pair{0, k.autre}}) {
      IdPrisme p;
      ChoisitPrismeInclusif(n, sorte, false, p);
      EXPECT_EQ(p, IdPrisme(ePrisme{attendu})) << k.categorie << " " << int(k.genre) << " " << sorte;
    }
  }
}

TEST_F(PrismesInclusifs, NomDeJeuneFille) {
  SArbre* de = Noeud({.categorie = 6, .position = 2}, 6);
  SArbre* jeune = Noeud({.categorie = 51, .position = 3, .fixe = MotFixeJeune}, 51);
  SArbre* fille =
      Noeud({.categorie = 45, .position = 4, .fixe = MotFixeFille}, 404, {Gauche(de, 249), Gauche(jeune, 151)});
  SArbre* nom = Noeud({.categorie = 45, .position = 1, .fixe = MotFixeNom, .nombre = 1}, 510, {Droite(fille, 92)});
  SArbre* lie = nullptr;
  ASSERT_TRUE(EstNomDeJeuneFille(nom, lie));
  EXPECT_EQ(lie, fille);
  Maman lien{nullptr, nom, 0, 0, 0};
  AjoutePrismesInclusifs(nom, lien, passe_);
  ASSERT_EQ(bornes_.size(), 1u);
  EXPECT_EQ(bornes_[0]->DonnePremier(), 1);
  // The end is exclusive: 1 to 5 covers «nom de jeune fille» and leaves out «votre» at position 0.
  EXPECT_EQ(bornes_[0]->DonneFin(), 5);
  ASSERT_NE(bornes_[0]->DonneMsg(), nullptr);
  EXPECT_EQ(bornes_[0]->DonneMsg()->DonneSuggestion().texte.PreteUTF8(), "nom de naissance");
  EXPECT_NE(bornes_[0]->DonneMsg()->Explication().PreteUTF8().find("nom de famille"), std::string::npos);
  // The noun is handled once.
  EXPECT_TRUE(nom->mot->ATraitLexical59());
  // Trait 59, set on the word by the first call, makes this one add nothing.
  AjoutePrismesInclusifs(nom, lien, passe_);
  EXPECT_EQ(bornes_.size(), 1u);
  // «fille» without «jeune» right before it is no birth name.
  SArbre* fille2 = Noeud({.categorie = 45, .position = 4, .fixe = MotFixeFille}, 404, {Gauche(de, 249)});
  SArbre* nom2 = Noeud({.categorie = 45, .position = 1, .fixe = MotFixeNom}, 510, {Droite(fille2, 92)});
  EXPECT_FALSE(EstNomDeJeuneFille(nom2, lie));
}

}  // namespace
