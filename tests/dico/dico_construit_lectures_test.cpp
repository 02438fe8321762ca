// Readings of the built French dictionary: category texts and descriptions
// of real words, their descriptors and attribute values.
#include <gtest/gtest.h>

#include "commun/dico_construit_test.h"
#include "dico_test.h"

namespace {

using DicoConstruitLectures = DicoConstruitTest;

TEST_F(DicoConstruitLectures, DescriptionsEtCategories) {
  struct Cas {
    const char* forme;
    std::uint16_t categorie;
    const char* courte;    // with the inflection records
    const char* complete;  // from the word's gender and number alone
    const char* categorieDuMot;
  };
  const Cas cas[] = {
      {"chat", 45, "n. m. s.", "nom", "nom"},
      {"chattes", 45, "n. f. pl.", "nom", "nom"},
      {"belle", 51, "adj. f. s.", "adjectif", "adjectif"},
      {"ciseaux", 45, "n. m. pl.", "nom masculin", "nom"},
      {"élève", 45, "n. m. f. s.", "nom masculin et féminin", "nom"},
      {"enfant", 45, "n. m. f. s.", "nom masculin et féminin", "nom"},
      {"Marie", 68, "n. pr. f.", "nom propre féminin", "nom propre"},
      {"mangé", 151, "v.", "verbe", "verbe"},
      {"au", 53, "dét.", "déterminant", "déterminant"},
  };
  for (const Cas& c : cas) {
    auto e = Entree(c.forme, c.categorie);
    ASSERT_TRUE(e) << c.forme;
    kdt::ChaineN t;
    EXPECT_EQ(e->DonneDescriptionCourte(t, contexte_, true).PreteUTF8(), c.courte) << c.forme;
    EXPECT_EQ(e->DonneDescriptionComplete(t, contexte_, false).PreteUTF8(), c.complete) << c.forme;
    EXPECT_EQ(StructureDe(*recherche_).CategoriePourNoMot(e->NoMot).PreteUTF8(), c.categorieDuMot) << c.forme;
  }
  // The lexicon's proper nouns carry their class as a word descriptor.
  auto marie = Entree("Marie", 68), paris = Entree("Paris", 68);
  ASSERT_TRUE(marie && paris);
  EXPECT_TRUE(marie->TrouveDescripteurClasse(1783, nullptr, true));
  EXPECT_TRUE(paris->TrouveDescripteurClasse(1524, nullptr, true));
  EXPECT_FALSE(paris->TrouveDescripteurClasse(1783, nullptr, false));
  // The person nouns of both genders are human beings through a class below
  // «être humain», which keeps their both-genders mark.
  for (const char* nom : {"élève", "enfant"}) {
    auto e = Entree(nom, 45);
    EXPECT_TRUE(e->ADescripteurCompatible(1645)) << nom;
    EXPECT_FALSE(e->TrouveDescripteurClasse(1645, nullptr, false)) << nom;
  }
  // «au» has the attribute 1440, present without a value.
  ValeurTrait v = ValeurTrait::Entier(1);
  ASSERT_TRUE(Entree("au", 53)->TrouveAttribut(1440, &v));
  EXPECT_TRUE(v.EstVide());
}

}  // namespace
