// The verb checks of an inverted subject pronoun and of the segment mark of
// the second disambiguation pass, on nodes over readings placed in a
// sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Gauche;
using essai::Lectures;

class ControlesVerbe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «viens-tu»: a verb of the indicative or the imperative takes the pronoun;
// a subjunctive only in tense 2 or as «être»; a verb with an auxiliary never.
TEST_F(ControlesVerbe, VerbeSansAuxiliaire) {
  struct Cas {
    const char* nom;
    std::uint8_t modes, temps;
    NoMotFixe fixe;
    bool auxiliaire;
    bool accepte;
  };
  const Cas cas[] = {
      {"indicative", 1, 1, 0, false, true},          {"imperative", 4, 1, 0, false, true},
      {"subjunctive, tense 2", 2, 2, 0, false, true}, {"subjunctive, tense 1", 2, 1, 0, false, false},
      {"subjunctive «être»", 2, 1, 1671, false, true}, {"with an auxiliary", 1, 1, 0, true, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    // The verb group opens the sentence.
    Lectures l = k.auxiliaire ? Lectures({"a", "viens", "tu"}) : Lectures({"viens", "tu"});
    const int p = k.auxiliaire ? 1 : 0;
    Mot* m = l.Ajoute({.categorie = 151, .position = p, .fixe = k.fixe, .modes = k.modes, .temps = k.temps});
    SArbre* verbe =
        k.auxiliaire ? l.Noeud(m, {Gauche(l.Noeud(l.Ajoute({.categorie = 206, .modes = 1})), 52)}) : l.Noeud(m);
    SArbre* tu = l.Noeud(l.Ajoute({.categorie = 113, .position = p + 1}));
    EXPECT_EQ(c_.VerifieVerbeSansAuxiliaire(verbe, tu), k.accepte);
  }
}

// Trait 65 reaches the new node only when the second disambiguation pass
// marked the segment (bit 0x8); otherwise the test refuses.
TEST_F(ControlesVerbe, Trait65SiSegmentMarque) {
  for (std::uint8_t marques : {0x8, 0x3}) {
    c_.ReinitialiseEtat();
    c_.drapeauxRegles = marques;
    EXPECT_EQ(c_.AjouteTrait65SiSegmentMarque(), marques == 0x8);
    EXPECT_EQ(c_.traitsAAjouter.Bit(65), marques == 0x8);
  }
}

}  // namespace
