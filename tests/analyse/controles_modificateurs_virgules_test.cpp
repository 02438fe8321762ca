// Groups between commas and the determiners of juxtaposed groups: the
// adverb in incise and the numbers of an apposition's determiners.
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

class ModificateursVirgules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // The weight and the result category live in this context and outlast a call, so the loops that
  // check them reset it for each row.
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(ModificateursVirgules, AdverbeIncise) {
  struct Cas {
    const char* nom;
    std::vector<std::uint16_t> traits;
    bool virguleAvant, virguleApres;
    bool incise;
  };
  // The first row meets all three conditions, and each later row drops exactly one of them.
  const Cas cas[] = {
      {"trait 1013 entre virgules", {1013}, true, true, true},
      {"sans virgule après", {1013}, true, false, false},
      {"sans virgule avant", {1013}, false, true, false},
      {"adverbe ordinaire", {}, true, true, false},
  };
  for (const Cas& k : cas) {
    // The text holds both commas in every row. What varies is whether a reading of category 184 is
    // placed on tokens 0 and 3, so a row without a comma is one without that reading.
    Lectures l({",", "sûr", "donc", ","});
    if (k.virguleAvant) l.Ajoute({.categorie = 184});
    if (k.virguleApres) l.Ajoute({.categorie = 184, .position = 3});
    // The commas enclose the adjective and the adverb together, tokens 1 and 2, not the adverb
    // alone.
    SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
    SArbre* adverbe = l.Noeud(l.Ajoute({.categorie = 35, .position = 2, .traits = k.traits}));
    EXPECT_EQ(adverbe->EstAdverbeIncise(adjectif), k.incise) << k.nom;
  }
}

// An adverb group after its adjective: a 269 node between commas, else 10 %
// less; a plain adverb, a group that could be an infinitive, or one ending on
// a right dependent 91 is refused.
TEST_F(ModificateursVirgules, ModifieurEntreVirgules) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieAdverbe;
    bool virguleAvant, virguleApres, infinitif, dependant91;
    bool accepte;
    int poids, categorie;
  };
  // The loss of 10 % gives 128 * 90 / 100 = 115.2, kept as 115. The three refused rows expect 128
  // and 0, so a refusal must leave neither a penalty nor a category behind. The last two have no
  // commas either, and would show 115 if the penalty were applied before the refusal.
  const Cas cas[] = {
      {"«heureux, finalement,»", 313, true, true, false, false, true, 128, 269},
      {"no comma before the adjective", 313, false, true, false, false, true, 115, 0},
      {"no comma after the group", 313, true, false, false, false, true, 115, 0},
      {"plain adverb", 35, true, true, false, false, false, 128, 0},
      {"the adjective could be an infinitive", 313, false, false, true, false, false, 128, 0},
      {"the adjective ends on a right dependent 91", 313, false, false, false, true, false, 128, 0},
  };
  for (const Cas& k : cas) {
    Lectures l({",", "sûr", "finalement", ",", "x"});
    if (k.virguleAvant) l.Ajoute({.categorie = 184});
    if (k.virguleApres) l.Ajoute({.categorie = 184, .position = 3});
    // A second reading on the adjective's own token, with mode 16, is enough to cause the refusal;
    // it isn't linked to the adjective's node.
    if (k.infinitif) l.Ajoute({.categorie = 151, .position = 1, .modes = 16});
    // This noun is read at token 4 in every row, but it becomes a dependant of the adjective only
    // in the last one.
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}));
    Mot* adj = l.Ajoute({.categorie = 51, .position = 1});
    SArbre* adjectif = k.dependant91 ? l.Noeud(adj, {Droite(d, 91)}) : l.Noeud(adj);
    SArbre* adverbe = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
    // The word's reading stays 35 in all rows; only the node's category moves between 313 and 35.
    adverbe->MetsCategorie(k.categorieAdverbe);
    c_.ReinitialiseEtat();
    // Cleared by hand so that a 0 expected below can't be confused with the 269 set by the first
    // row.
    c_.categorieResultat = 0;
    EXPECT_EQ(c_.VerifieModifieurEntreVirgules(adverbe, adjectif), k.accepte) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
    EXPECT_EQ(c_.categorieResultat, k.categorie) << k.nom;
  }
}

// The determiners of an apposition and of its head: numbers 1 and 2 quarter
// the weight; a determiner of either number never does.
TEST_F(ModificateursVirgules, NombreDesDeterminants) {
  struct Cas {
    const char* nom;
    std::uint8_t n1, n2;
    int poids;
  };
  // A quarter of 128 is 32. Number 3 stands for either number, so it agrees with 2 and the weight
  // stays at 128.
  const Cas cas[] = {
      {"singulier et pluriel", 1, 2, 32},
      {"deux singuliers", 1, 1, 128},
      {"nombre indéterminé", 3, 2, 128},
  };
  for (const Cas& k : cas) {
    Lectures l({"le", "chat", "les", "chiens"});
    SArbre* d1 = l.Noeud(l.Ajoute({.categorie = 53, .nombre = k.n1}));
    SArbre* d2 = l.Noeud(l.Ajoute({.categorie = 53, .position = 2, .nombre = k.n2}));
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(d1, 122)});
    SArbre* b = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(d2, 122)});
    c_.ReinitialiseEtat();
    // True is expected even for the quartered row: a clash of numbers lowers the weight but
    // doesn't refuse the pair.
    EXPECT_TRUE(c_.PenaliseNombreDesDeterminants(a, b)) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
  // «deux …, Paris»: a proper noun of either number after a numeral determiner.
  Lectures l({"deux", "villes", "Paris"});
  SArbre* deux = l.Noeud(l.Ajoute({.categorie = 71, .nombre = 2}));
  SArbre* villes = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(deux, 122)});
  c_.ReinitialiseEtat();
  // False is the refusal here. The next call changes only the proper noun's number, from 3 to 1,
  // and is accepted although the numeral determiner has number 2.
  EXPECT_FALSE(c_.PenaliseNombreDesDeterminants(villes, l.Noeud(l.Ajoute({.categorie = 68, .position = 2, .nombre = 3}))));
  EXPECT_TRUE(c_.PenaliseNombreDesDeterminants(villes, l.Noeud(l.Ajoute({.categorie = 68, .position = 2, .nombre = 1}))));
}

}  // namespace
