// Rule tests of participle introducers, «sans … aucun», fronted
// interrogatives, second members and infinitives after a verb of trait 4040,
// on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_mises_en_relief.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ReglesAdressesMembres : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «ni» before a participle: traits 38 and 8 reach the new node even when the
// weight is lowered for want of an auxiliary before it; a coordinated
// participle or one followed by its own dependants refuses.
TEST_F(ReglesAdressesMembres, IntroducteurDeParticipe) {
  Lectures l({"il", "ni", "mangé", "ni", "bu"});
  l.Ajoute({.categorie = 113, .position = 0});
  SArbre* ni = l.Noeud(l.Ajoute({.categorie = 168, .position = 1, .fixe = 472}));
  SArbre* mange = l.Noeud(l.Ajoute({.categorie = 205, .position = 2}));
  mange->MetsCategorie(205);
  ASSERT_TRUE(RegleIntroducteurDeParticipe(&c_, mange, ni));
  EXPECT_EQ(c_.poids, 89);  // no auxiliary before «ni»
  EXPECT_TRUE(c_.traitsAAjouter.Bit(38));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(8));

  c_.ReinitialiseEtat();
  SArbre* bu = l.Noeud(l.Ajoute({.categorie = 205, .position = 4}));
  SArbre* suivi = l.Noeud(mange->mot, {Droite(bu, 50)});
  EXPECT_FALSE(RegleIntroducteurDeParticipe(&c_, suivi, ni));
}

// «sans raison aucune» accepts at full weight; another dependant of the noun
// lowers it to 60 % and still accepts; another preposition refuses.
TEST_F(ReglesAdressesMembres, AucunApresSans) {
  struct Cas {
    NoMotFixe preposition;
    bool epithete;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {{1468, false, true, 128}, {1468, true, true, 76}, {1466, false, false, 0}};
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"sans", "raison", "grave", "aucune"});
    SArbre* prep = l.Noeud(l.Ajoute({.categorie = 4, .position = 0, .fixe = k.preposition}));
    SArbre* grave = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
    Mot* raison = l.Ajoute({.categorie = 45, .position = 1});
    SArbre* groupe =
        k.epithete ? l.Noeud(raison, {Gauche(prep, 244), Droite(grave, 150)}) : l.Noeud(raison, {Gauche(prep, 244)});
    groupe->MetsCategorie(436);
    SArbre* aucune = l.Noeud(l.Ajoute({.categorie = 53, .position = 3, .fixe = 486}));
    EXPECT_EQ(RegleAucunApresSans(&c_, groupe, aucune), k.accepte) << k.preposition << " " << k.epithete;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
      EXPECT_TRUE(c_.traitsABloquer.Bit(7));
    }
  }
}

// A fronted element is refused when nothing stands after the verb's word.
TEST_F(ReglesAdressesMembres, InterrogatifDevantUnVerbeSansSuite) {
  Lectures l({"que", "fais"});
  SArbre* que = l.Noeud(l.Ajoute({.categorie = 125, .position = 0}));
  SArbre* fais = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 1}));
  fais->MetsCategorie(151);
  EXPECT_FALSE(RegleElementInterrogatifEnTete(&c_, fais, que));
}

// An adverb as second member must follow a coordinator of category 167:
// after one of category 157 («plus et moins») it is refused.
TEST_F(ReglesAdressesMembres, SecondMembreAdverbeApresEt) {
  Lectures l({"plus", "et", "moins"});
  SArbre* coordonnant = l.Noeud(l.Ajoute({.categorie = 157, .position = 1}));
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 35, .position = 0}), {Droite(coordonnant, 161)});
  tete->MetsCategorie(549);
  SArbre* adverbe = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
  EXPECT_FALSE(RegleSecondMembreCoordonne(&c_, tete, adverbe));
}

// An infinitive after a verb of trait 4040 with syntactic trait 1: full
// weight when the infinitive starts with its word and the verb has no other
// right dependant; refused without the trait or without the infinitive mode.
TEST_F(ReglesAdressesMembres, InfinitifApresVerbe4040) {
  struct Cas {
    bool trait4040;
    std::uint8_t modes;
    bool accepte;
  };
  for (const Cas& k : {Cas{true, 16, true}, Cas{false, 16, false}, Cas{true, 1, false}}) {
    c_.ReinitialiseEtat();
    Lectures l({"il", "ose", "partir"});
    Mot* ose = l.Ajoute({.categorie = 151, .position = 1, .traits = k.trait4040 ? std::vector<std::uint16_t>{4040}
                                                                                  : std::vector<std::uint16_t>{},
                         .modes = 1});
    SArbre* verbe = l.Noeud(ose);
    verbe->MetsTraitSyntaxique(1, true);
    SArbre* infinitif = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = k.modes}));
    EXPECT_EQ(RegleVerbeAvecInfinitif4040(&c_, verbe, infinitif), k.accepte) << k.trait4040 << " " << int(k.modes);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, 128);
    }
  }
}

}  // namespace
