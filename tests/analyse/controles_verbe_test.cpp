// The verb checks of an inverted subject pronoun and of the segment mark of
// the second disambiguation pass, on nodes over readings placed in a
// sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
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

// A complement before its verb: an infinitive pays 85 % then 60 % unless it
// is introduced (a preposition before the complement, or the clause start),
// or the complement is «trop»/«peu»; a personal verb with its subject after
// it pays 75 %; a participle without auxiliary is refused.
TEST_F(ControlesVerbe, ComplementAvantVerbe) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieAvant;  // the word before the complement (0: none)
    NoMotFixe fixeComplement;
    std::uint8_t modes;
    bool sujetApres, accepte;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"infinitive after a verb", 151, 0, 16, false, true, 64},
      {"infinitive after a preposition", 4, 0, 16, false, true, 128},
      {"infinitive at the clause start", 0, 0, 16, false, true, 128},
      {"«trop» before an infinitive", 151, MotFixeTrop, 16, false, true, 128},
      {"personal verb, subject after it", 0, 0, 1, true, true, 96},
      {"personal verb, no subject", 0, 0, 1, false, true, 128},
      {"participle", 151, 0, 32, false, false, 128},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    Lectures l({"ainsi", "bien", "manger", "il"});
    const int p = k.categorieAvant ? 1 : 0;
    if (k.categorieAvant) l.Ajoute({.categorie = k.categorieAvant});
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 35, .position = p, .fixe = k.fixeComplement}));
    Mot* v = l.Ajoute({.categorie = static_cast<std::uint16_t>(k.modes == 32 ? 205 : 151), .position = p + 1,
                       .modes = k.modes});
    SArbre* verbe = k.sujetApres ? l.Noeud(v, {Droite(l.Noeud(l.Ajoute({.categorie = 113, .position = p + 2})), 295)})
                                 : l.Noeud(v);
    c_.poids = 128;
    EXPECT_EQ(c_.VerifieComplementDeVerbe(verbe, complement, true), k.accepte);
    EXPECT_EQ(c_.poids, k.poids);
  }
}

// The auxiliary is the conjugated verb of the group: a dependant.
TEST_F(ControlesVerbe, AuxiliaireSelonVerbeConjugue) {
  Lectures l({"a", "mangé"});
  SArbre* seul = l.Noeud(l.Ajoute({.categorie = 205, .position = 1, .modes = 32}));
  EXPECT_FALSE(seul->AAuxiliaireSelon());
  SArbre* compose = l.Noeud(l.Ajoute({.categorie = 205, .position = 1, .modes = 32}),
                            {Gauche(l.Noeud(l.Ajoute({.categorie = 206, .modes = 1})), 52)});
  EXPECT_TRUE(compose->AAuxiliaireSelon());
}

// A verb taking up its subject before it pays nothing when plural and of the
// third person or of mode 8.
TEST_F(ControlesVerbe, VerbePlurielOuSuivi) {
  const struct {
    std::uint8_t modes, personnes, nombre;
    bool pluriel;
  } cas[] = {{1, 4, 2, true}, {1, 4, 1, false}, {1, 1, 2, false}, {8, 1, 2, true}, {8, 1, 1, false}};
  for (const auto& k : cas) {
    Lectures l({"viennent"});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .nombre = k.nombre, .modes = k.modes, .personnes = k.personnes}));
    EXPECT_EQ(v->EstVerbePlurielOuSuivi(), k.pluriel) << int(k.modes) << int(k.personnes) << int(k.nombre);
  }
}

}  // namespace
