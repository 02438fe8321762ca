// The heads that take an element juxtaposed before them, the exclusions by
// the element, and the verbless sentences they may form.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Lectures;
using essai::Lu;

// Table rows give readings as data; the loops place them on the tokens of a short sentence, wrap
// them in nodes and hand these to a context, whose verdict is compared with the row. A weight is
// compared too where a verbless group is accepted, with 128 as the full weight. The table loops of
// this fixture reuse one context, so they reset it before each row. The numeral test does without
// the fixture and builds a new sentence, with its own context, for every case.
class ControlesCorrelatives : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The masks are global to the process, so another suite in the same run may have built them
    // already.
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // googletest creates a new fixture object for each test, so state left here passes from row to
  // row but not from test to test.
  ContexteAnalyse c_{nullptr, nullptr};
};

// «element tete»: the element at token 0 (or 1 after a word), the head after it.
TEST_F(ControlesCorrelatives, RefuseCorrelative) {
  struct Cas {
    const char* nom;
    Lu element;
    Lu tete;
    // True puts the element at token 0 and the head at 1; false puts a noun at token 0, the
    // element at 1 and the head at 2.
    bool elementEnTete;
    bool refuse;
  };
  const Cas cas[] = {
      {"adverbe devant un nom", {.categorie = 35}, {.categorie = 45}, true, false},
      {"adverbe devant un groupe nominal", {.categorie = 35}, {.categorie = 510}, true, false},
      {"adverbe devant un déterminant", {.categorie = 35}, {.categorie = 53}, true, true},
      {"«et» en tête devant un nom", {.categorie = 157, .fixe = 466}, {.categorie = 45}, true, false},
      {"«et» au milieu", {.categorie = 157, .fixe = 466}, {.categorie = 45}, false, true},
      {"«très» devant un nom", {.categorie = 35, .fixe = 438}, {.categorie = 45}, true, true},
      {"adverbe de trait 991", {.categorie = 35, .traits = {991}}, {.categorie = 45}, true, true},
      {"nom de trait 1344", {.categorie = 35}, {.categorie = 45, .traits = {1344}}, true, true},
      {"nom de trait 1302", {.categorie = 35}, {.categorie = 45, .traits = {1302}}, true, true},
      // Heads of group 621 take only a coordinating conjunction that opens the sentence.
      {"«et» en tête devant 454", {.categorie = 157, .fixe = 466}, {.categorie = 454}, true, false},
      {"adverbe devant 454", {.categorie = 35}, {.categorie = 454}, true, true},
      {"«et» en tête devant 489", {.categorie = 157, .fixe = 466}, {.categorie = 489}, true, true},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"mot", "element", "tete"});
    if (!k.elementEnTete) l.Ajoute({.categorie = 45});
    // The rows are const and leave the position out, so copies receive it here. The head must
    // directly follow the element in both layouts.
    Lu e = k.element, t = k.tete;
    e.position = k.elementEnTete ? 0 : 1;
    t.position = e.position + 1;
    SArbre* element = l.Noeud(l.Ajoute(e));
    SArbre* tete = l.Noeud(l.Ajoute(t));
    EXPECT_EQ(c_.RefuseCorrelative(tete, element), k.refuse) << k.nom;
  }
}

// The verdict is ignored on purpose: what counts is the side effect on the context, bit 7 set in
// the traits to block.
TEST_F(ControlesCorrelatives, NiGardeLeTrait7) {
  Lectures l({"ni", "lui"});
  SArbre* ni = l.Noeud(l.Ajoute({.categorie = 168}));
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  c_.RefuseCorrelative(tete, ni);
  EXPECT_TRUE(c_.traitsABloquer.Bit(7));
}

TEST_F(ControlesCorrelatives, PhraseNominale) {
  struct Cas {
    const char* nom;
    Lu lu;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"groupe nominal", {.categorie = 510}, true, 128},
      {"«qui de droit»", {.categorie = 510, .fixe = 1233}, false, 0},
      {"relative sans mode 2", {.categorie = 468}, true, 86},  // 128 × 115 >> 7, then × 3/4
      {"243", {.categorie = 243}, true, 83},
      {"37 de trait 374", {.categorie = 37, .traits = {374}}, true, 128},
      {"37 sans trait 374", {.categorie = 37}, false, 0},
      {"adverbe 21 de trait 1015", {.categorie = 21, .traits = {1015}}, true, 128},
      {"adverbe 21 sans trait 1015", {.categorie = 21}, false, 0},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"x"});
    SArbre* n = l.Noeud(l.Ajoute(k.lu));
    EXPECT_EQ(c_.VerifiePhraseNominale(n), k.accepte) << k.nom;
    // A refused row's weight of 0 is not compared, since only an accepted group has a meaningful
    // weight.
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
  // Syntactic trait 100 refuses any group.
  Lectures l({"x"});
  // Category 510 alone is accepted at 128 in the first row, so the refusal here comes from the
  // trait, which is set on the node and not on the reading.
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 510}));
  n->MetsTraitSyntaxique(100, true);
  EXPECT_FALSE(c_.VerifiePhraseNominale(n));
}

// An adverb of quantity on a numeral: the rule of the part of the head it
// bears on decides (the determiner, an indefinite pronoun, a noun group that
// takes a number complement).
TEST(NumeralAvecAdverbe, SelonLaPartieDuNumeral) {
  // The third row keeps trait 1016 and the same determiner but has category 51, so the category
  // alone explains its refusal.
  const Lu environ{.categorie = 35, .position = 0, .traits = {1016}};
  struct Cas {
    const char* nom;
    Lu adverbe, determinant, noyau;
    bool admis;
  };
  const Cas cas[] = {
      {"devant «chaque»", environ, {.categorie = 53, .position = 1, .fixe = 489},
       {.categorie = 45, .position = 2}, true},
      {"déterminant sans nombre", environ, {.categorie = 53, .position = 1}, {.categorie = 45, .position = 2}, false},
      {"adjectif au lieu d'un adverbe", {.categorie = 51, .position = 0, .traits = {1016}},
       {.categorie = 53, .position = 1, .fixe = 489}, {.categorie = 45, .position = 2}, false},
  };
  for (const Cas& k : cas) {
    essai::PhraseDeRegles p({"presque", "chaque", "jour"});
    SArbre* a = p.Feuille(k.adverbe);
    // The determiner hangs on the noun's left by relation 122 and the result has category 510; the
    // adverb stays unattached, as the check decides whether it may join.
    SArbre* groupe = p.AttacheAGauche(p.Feuille(k.noyau), p.Feuille(k.determinant), 122, 510);
    p.Prepare(0);
    EXPECT_EQ(p.contexte.EstNumeralAvecAdverbe(groupe, a), k.admis) << k.nom;
  }
  // An indefinite pronoun of trait 1090 takes it; without the trait it does not.
  for (const bool trait : {true, false}) {
    essai::PhraseDeRegles p({"environ", "plusieurs"});
    SArbre* a = p.Feuille(environ);
    // Both branches spell out the vector type because a bare braced list cannot be an operand of
    // the conditional operator.
    SArbre* pronom = p.Feuille({.categorie = 129, .position = 1, .traits = trait ? std::vector<std::uint16_t>{1090}
                                                                               : std::vector<std::uint16_t>{}});
    p.Prepare(0);
    EXPECT_EQ(p.contexte.EstNumeralAvecAdverbe(pronom, a), trait);
  }
}

}  // namespace
