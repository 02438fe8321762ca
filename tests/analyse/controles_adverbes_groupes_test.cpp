// Adverbs on groups and nouns: pairs of adverbs that cannot combine, the
// adverb after a group of category 286, restricted or indefinite nouns, and
// the adverb tests of the modifier relations.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_adverbes_groupes.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// Checks which adverbs may attach to a group, a noun or an adjective, and at what weight. Each
// test places readings in a small sentence held by Lectures, builds nodes from them with left or
// right links, then calls a predicate on a node, a free function, or a method of the shared
// context c_. Some answer «accepted», others «refused» or «excluded», so the expected column has
// to be read with the method's polarity. Where the weight is compared too, it starts from 128 and
// the context must be reset before the call, because a check lowers it in place.
class AdverbesGroupes : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, since the category group masks are process-wide
  // and the nodes' category tests may read them.
  static void SetUpTestSuite() {
    // The guard matters because another suite in the same binary may already have built the masks.
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // Both pointers are null, so the checks called here must work from the nodes and their sentence
  // alone. GoogleTest builds a new fixture for each test, so a weight can carry over only between
  // calls inside one test.
  ContexteAnalyse c_{nullptr, nullptr};
};

// True means that the pair is refused. The first row is the control, two plain adverbs that
// combine; the other rows change a trait, a fixed word or a category to move the answer.
TEST_F(AdverbesGroupes, CombinaisonAdverbesExclue) {
  struct Cas {
    const char* nom;
    Lu x, y;
    bool exclue;
  };
  // The last two rows belong together: trait 1046 before a category 36 word excludes the pair, yet
  // the same trait and category pass when the words are 403 and 296. An exception for that pair
  // therefore has to win over the trait rule.
  const Cas cas[] = {
      {"bien vite", {.categorie = 35}, {.categorie = 35, .position = 1}, false},
      {"X de trait 991", {.categorie = 35, .traits = {991}}, {.categorie = 35, .position = 1}, true},
      {"«comme» devant", {.categorie = 35, .fixe = 313}, {.categorie = 35, .position = 1}, true},
      {"1046 devant un comparatif", {.categorie = 35, .traits = {1046}}, {.categorie = 36, .position = 1}, true},
      {"«peu» «aussi»", {.categorie = 35, .traits = {1046}, .fixe = 403}, {.categorie = 36, .position = 1, .fixe = 296}, false},
  };
  for (const Cas& k : cas) {
    // A new sentence per row keeps the readings of one row from becoming homographs in the next.
    Lectures l({"x", "y"});
    SArbre* x = l.Noeud(l.Ajoute(k.x));
    EXPECT_EQ(EstCombinaisonAdverbesExclue(x, l.Noeud(l.Ajoute(k.y))), k.exclue) << k.nom;
  }
}

// VerifieAdverbeDeGroupe286 and AdmetAdverbeApres are run on the same nodes, so a change to the
// refusal by trait 993 has to keep the two in step. Only the first one touches the weight.
TEST_F(AdverbesGroupes, AdverbeDeGroupe286) {
  Lectures l({"tel", "quel", "fin"});
  SArbre* h = l.Noeud(l.Ajoute({.categorie = 286}));
  SArbre* a = l.Noeud(l.Ajoute({.categorie = 35, .position = 1}));
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieAdverbeDeGroupe286(h, a, true));
  EXPECT_TRUE(h->AdmetAdverbeApres(a));
  // Still 128 although the flag is set: at this point position 1 has adverb readings only, so
  // there is no adjective to pay for.
  EXPECT_EQ(c_.poids, 128);
  // A head of trait 993, or an adverb of trait 1344, refuses.
  SArbre* h993 = l.Noeud(l.Ajoute({.categorie = 286, .traits = {993}}));
  EXPECT_FALSE(c_.VerifieAdverbeDeGroupe286(h993, a, true));
  EXPECT_FALSE(h993->AdmetAdverbeApres(a));
  EXPECT_FALSE(h->AdmetAdverbeApres(l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .traits = {1344}}))));
  // An adverb that also reads as a frequent adjective costs 75 % with the flag.
  Mot* adverbe = l.Ajoute({.categorie = 35, .position = 1});
  // Added after the earlier assertions on purpose of order: an adjective reading at position 1 is
  // a homograph of every adverb placed there, and would bring the cost into the first check as
  // well. With it, 128 × 75 % gives 96.
  l.Ajoute({.categorie = 51, .position = 1});
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieAdverbeDeGroupe286(h, l.Noeud(adverbe), true));
  EXPECT_EQ(c_.poids, 96);
}

// The three nouns share position 2 and the three left words share position 0, so the sentence
// cannot tell the cases apart; the link given to each noun does. The last two differ only in the
// determiner's category, 63 against 53, under the same relation 122.
TEST_F(AdverbesGroupes, RestreintOuIndefini) {
  Lectures l({"un", "seul", "nom"});
  SArbre* ne = l.Noeud(l.Ajoute({.categorie = 21}));
  SArbre* indefini = l.Noeud(l.Ajoute({.categorie = 63}));
  SArbre* defini = l.Noeud(l.Ajoute({.categorie = 53}));
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(ne, 32)})->EstRestreintOuIndefini());
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(indefini, 122)})->EstRestreintOuIndefini());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(defini, 122)})->EstRestreintOuIndefini());
}

// A complement after an object 81 must start where the object ends.
TEST_F(AdverbesGroupes, Complement81Adjacent) {
  Lectures l({"voit", "Paul", "ici", "x"});
  SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68, .position = 1}));
  SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}), {Droite(paul, 81)});
  // «Paul» fills position 1, so the object ends at 2: an adverb at 2 touches it, and one at 3
  // leaves a gap and is refused.
  EXPECT_TRUE(EstComplement81Adjacent(l.Noeud(l.Ajoute({.categorie = 35, .position = 2})), voit, 64));
  EXPECT_FALSE(EstComplement81Adjacent(l.Noeud(l.Ajoute({.categorie = 35, .position = 3})), voit, 64));
  // The same gap is accepted when the head is «Paul», which has no object 81 of its own; the
  // adjacency rule then has nothing to measure.
  EXPECT_TRUE(EstComplement81Adjacent(l.Noeud(l.Ajoute({.categorie = 35, .position = 3})), paul, 64));
}

// «jamais» alone, and the sentence adverbs that relation 22 refuses bare.
TEST_F(AdverbesGroupes, JamaisSeulEtRelation22) {
  Lectures l({"jamais", "non"});
  // Both nodes have category 21, so the fixed word decides, not the category.
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 21, .fixe = 368}))->EstJamaisSeul());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 21, .fixe = 271}))->EstJamaisSeul());
  // Trait 1027 alone refuses, the fixed word 387 lifts that refusal, and an adverb without the
  // trait is never concerned by it.
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 35, .traits = {1027}}))->AccepteAdverbeRelation22());
  SArbre* non = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .traits = {1027}, .fixe = 387}));
  EXPECT_TRUE(non->AccepteAdverbeRelation22());
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 35}))->AccepteAdverbeRelation22());
}

// «deux jours plus tard», «chaque semaine», «trois kilomètres plus loin»: a
// counted quantity before an adverb, and the distance the adverb measures.
TEST_F(AdverbesGroupes, QuantiteDenombreeEtDistance) {
  struct Cas {
    const char* nom;
    Lu determinant;  // categorie 0: none
    bool denombree;
  };
  // Number alone does not decide. Word 489 counts in the singular, word 500 only in the plural,
  // and a plural determiner of trait 1066 does not count at all. The empty row has category 0 and
  // takes the branch without a determiner.
  const Cas cas[] = {
      {"deux jours", {.categorie = 71, .fixe = 0, .nombre = 2}, true},
      {"chaque jour", {.categorie = 53, .fixe = 489, .nombre = 1}, true},
      {"plusieurs jours", {.categorie = 53, .fixe = 498, .nombre = 2}, true},
      {"quelques jours", {.categorie = 53, .fixe = 500, .nombre = 2}, true},
      {"quelque jour", {.categorie = 53, .fixe = 500, .nombre = 1}, false},
      {"les jours", {.categorie = 53, .traits = {1066}, .nombre = 2}, false},
      {"jours", {}, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"x", "jours", "loin"});
    SArbre* jours = nullptr;
    if (k.determinant.categorie) {
      SArbre* d = l.Noeud(l.Ajoute(k.determinant));
      // The determiner must be linked by relation 122 when the noun's node is built; a reading
      // merely present at position 0 would not be its dependant.
      jours = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = 2}), {Gauche(d, 122)});
    } else {
      jours = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = 2}));
    }
    EXPECT_EQ(jours->EstQuantiteDenombree(), k.denombree) << k.nom;
  }
  // The distance test needs two things at once: a counted noun, here through the number 71, and an
  // adverb of trait 1011 that passes its own conditions.
  Lectures l({"trois", "kilomètres", "plus", "loin", "fin"});
  SArbre* trois = l.Noeud(l.Ajoute({.categorie = 71, .nombre = 2}));
  SArbre* km = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = 2}), {Gauche(trois, 122)});
  SArbre* plus = l.Noeud(l.Ajoute({.categorie = 35, .position = 2, .fixe = 262}));
  // «plus loin»: the only dependant is «plus»; «loin» alone is no distance.
  EXPECT_TRUE(km->EstDistanceQuantifiee(
      l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .traits = {1011}, .fixe = 371}), {Gauche(plus, 20)})));
  // Word 371 without its left dependant is refused, while the next line accepts trait 1011 on an
  // adverb with no fixed word. The need for a dependant is thus tied to that word, not to the
  // trait.
  EXPECT_FALSE(km->EstDistanceQuantifiee(l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .traits = {1011}, .fixe = 371}))));
  EXPECT_TRUE(km->EstDistanceQuantifiee(l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .traits = {1011}}))));
  // Trait 1057 cancels what 1011 would allow.
  EXPECT_FALSE(km->EstDistanceQuantifiee(l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .traits = {1011, 1057}}))));
  EXPECT_FALSE(km->EstDistanceQuantifiee(l.Noeud(l.Ajoute({.categorie = 35, .position = 3}))));
  // A noun without a counting determiner.
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 45, .position = 1}))
                   ->EstDistanceQuantifiee(l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .traits = {1011}}))));
}

// «en hiver», «en mai»: a time noun whose only left dependant is «en» and
// that has no complement on its right.
TEST_F(AdverbesGroupes, NomIntroduitParEn) {
  struct Cas {
    const char* nom;
    NoMotFixe introducteur;
    std::vector<std::uint16_t> infos;
    std::uint8_t genre;
    bool epithete;
    bool introduit;
  };
  // Information 1667 or 1547 marks the accepted nouns, but 1547 also depends on gender: genre 1
  // passes and genre 2 does not. The remaining rows each remove one condition from the first: the
  // information, the introducer, or the absence of a right complement.
  const Cas cas[] = {
      {"en mai", 1445, {1667}, 1, false, true},
      {"en hiver (1547, masculin)", 1445, {1547}, 1, false, true},
      {"1547 au féminin", 1445, {1547}, 2, false, false},
      {"pas un nom de temps", 1445, {}, 1, false, false},
      {"autre introducteur", 0, {1667}, 1, false, false},
      {"avec une épithète", 1445, {1667}, 1, true, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"en", "mai", "dernier"});
    SArbre* en = l.Noeud(l.Ajoute({.categorie = 4, .fixe = k.introducteur}));
    // Present in the sentence for every row but linked only in the last one, which shows that an
    // adjective standing after the noun blocks nothing until it is attached.
    SArbre* dernier = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
    const Lu lu{.categorie = 45, .position = 1, .infos = k.infos, .genre = k.genre};
    SArbre* n = k.epithete ? l.Noeud(l.Ajoute(lu), {Gauche(en, 244), Droite(dernier, 150)})
                           : l.Noeud(l.Ajoute(lu), {Gauche(en, 244)});
    EXPECT_EQ(n->EstNomIntroduitParEn(), k.introduit) << k.nom;
  }
}

// «deux contre un», «cent pour cent», «trois par jour»: a number introduced
// by «contre», «pour» or «par».
TEST_F(AdverbesGroupes, NombreApresContrePourPar) {
  struct Cas {
    NoMotFixe introducteur;
    std::uint16_t categorie;
    bool attendu;
  };
  // Introducer and category are both required: the fourth row keeps the number and drops the fixed
  // word, the fifth keeps word 1435 but puts a noun of category 45 in place of the number.
  const Cas cas[] = {{1435, 71, true}, {1466, 69, true}, {1461, 71, true}, {0, 71, false}, {1435, 45, false}};
  for (const Cas& k : cas) {
    Lectures l({"contre", "un", "fin"});
    SArbre* i = l.Noeud(l.Ajoute({.categorie = 4, .fixe = k.introducteur}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = k.categorie, .position = 1}), {Gauche(i, 244)});
    EXPECT_EQ(n->EstNombreApresContrePourPar(), k.attendu) << k.introducteur << " " << k.categorie;
  }
}

// An adverb before a noun: «presque», «quasi», «non» right before it; any
// other adverb of trait 374 only between commas on a noun of trait 372.
TEST_F(AdverbesGroupes, AdverbeDeNom) {
  // The last column is true for a refusal, as RefuseAdverbeDeNom answers.
  struct Cas {
    const char* nom;
    Lu adverbe, nom_;
    bool virgules, lectureAdjectif, refuse;
  };
  const Cas cas[] = {
      {"«presque» devant le nom", {.categorie = 35, .position = 1, .fixe = 410}, {.categorie = 45, .position = 2},
       false, false, false},
      {"«presque» loin du nom", {.categorie = 35, .position = 0, .fixe = 410}, {.categorie = 45, .position = 2},
       false, false, true},
      {"«presque» devant «est»", {.categorie = 35, .position = 1, .fixe = 410},
       {.categorie = 45, .position = 2, .fixe = 925}, false, false, true},
      {"374 sur 372 entre virgules", {.categorie = 35, .position = 1, .traits = {374}},
       {.categorie = 45, .position = 2, .traits = {372}}, true, false, false},
      {"374 sur 372 sans virgules", {.categorie = 35, .position = 1, .traits = {374}},
       {.categorie = 45, .position = 2, .traits = {372}}, false, false, true},
      {"sans trait 374", {.categorie = 35, .position = 1}, {.categorie = 45, .position = 2, .traits = {372}}, true,
       false, true},
      {"nom lu aussi adjectif", {.categorie = 35, .position = 1, .traits = {374}},
       {.categorie = 45, .position = 2, .traits = {372}}, true, true, true},
  };
  for (const Cas& k : cas) {
    Lectures l({",", "adv", "nom", ","});
    // The words «,» are in the text of every row, but the check sees commas only through readings
    // of category 184. Without them the 374 on 372 row is refused.
    if (k.virgules) {
      l.Ajoute({.categorie = 184, .position = 0});
      l.Ajoute({.categorie = 184, .position = 3});
    }
    SArbre* a = l.Noeud(l.Ajoute(k.adverbe));
    SArbre* n = l.Noeud(l.Ajoute(k.nom_));
    // Added after both nodes exist and still expected to count, so the check has to look up the
    // readings at the noun's position when it is called, not rely on the node alone.
    if (k.lectureAdjectif) l.Ajoute({.categorie = 51, .position = 2});
    EXPECT_EQ(n->RefuseAdverbeDeNom(a), k.refuse) << k.nom;
  }
}

// A focus adverb after its group: a sentence adverb (1026, 1027, 3495) or a
// preposition-like adverb 43 of trait 1256, alone and unmarked.
TEST_F(AdverbesGroupes, AdverbeDeGroupe) {
  struct Cas {
    const char* nom;
    Lu tete, adverbe;
    bool refuse;
  };
  // The accepting trait depends on the category: 1027 serves category 35 but not 43, which needs
  // 1256. Word 387 is refused here despite its 1027, whereas AccepteAdverbeRelation22 accepts that
  // same combination.
  const Cas cas[] = {
      {"adverbe de phrase", {.categorie = 45}, {.categorie = 35, .position = 1, .traits = {1027}}, false},
      {"adverbe ordinaire", {.categorie = 45}, {.categorie = 35, .position = 1}, true},
      {"«non»", {.categorie = 45}, {.categorie = 35, .position = 1, .traits = {1027}, .fixe = 387}, true},
      {"après «très»", {.categorie = 35, .fixe = 438}, {.categorie = 35, .position = 1, .traits = {1027}}, true},
      {"tête 455", {.categorie = 455}, {.categorie = 35, .position = 1, .traits = {1027}}, true},
      {"43 de trait 1256", {.categorie = 45}, {.categorie = 43, .position = 1, .traits = {1256}}, false},
      {"43 sans 1256", {.categorie = 45}, {.categorie = 43, .position = 1, .traits = {1027}}, true},
      {"«même» après un démonstratif 1437", {.categorie = 120, .traits = {1437}},
       {.categorie = 35, .position = 1, .traits = {1027}, .fixe = 378}, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"tete", "adv"});
    SArbre* h = l.Noeud(l.Ajoute(k.tete));
    EXPECT_EQ(c_.RefuseAdverbeDeGroupe(h, l.Noeud(l.Ajoute(k.adverbe))), k.refuse) << k.nom;
  }
  // An adverb with a dependant of its own is refused.
  Lectures l({"tete", "adv", "dep"});
  SArbre* h = l.Noeud(l.Ajoute({.categorie = 45}));
  SArbre* d = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
  // Same head and trait as the first accepted row, so the right link 24 is the sole cause of the
  // refusal.
  SArbre* a = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .traits = {1027}}), {Droite(d, 24)});
  EXPECT_TRUE(c_.RefuseAdverbeDeGroupe(h, a));
}

// A sentence adverb (trait 1027) before an adjective: unchanged with the flag
// clear; with it 96/128, halved again unless a comma follows the head;
// «après», and a sentence adverb opening the sentence, refused.
TEST_F(AdverbesGroupes, AdverbeModifieur) {
  struct Cas {
    const char* nom;
    NoMotFixe adverbe;
    int position;
    // «final» is the flag passed as third argument; C++ allows it as a field name because it is a
    // keyword only in certain positions.
    bool final, virgule, accepte;
    std::uint8_t poids;
  };
  // With the flag, 128 becomes 96, then 48 when no comma reading follows the head. The two refused
  // rows expect 128, so a refusal must leave the weight untouched even if the flag is set.
  const Cas cas[] = {
      {"sans le drapeau", 0, 1, false, false, true, 128},
      {"virgule après la tête", 0, 1, true, true, true, 96},
      {"rien après la tête", 0, 1, true, false, true, 48},
      {"«après»", 290, 1, false, false, false, 128},
      {"en tête de phrase", 0, 0, true, true, false, 128},
  };
  for (const Cas& k : cas) {
    Lectures l({"x", "adv", "tete", ",", "y"});
    if (k.virgule) l.Ajoute({.categorie = 184, .position = 3});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 35, .position = k.position, .traits = {1027}, .fixe = k.adverbe}));
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieAdverbeModifieur(h, a, k.final), k.accepte) << k.nom;
    // Compared on refused rows too, unlike a check of accepted weights only.
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

// Which words may modify: the traits 1026/1027/3495, a group 585 node, a
// preposition of trait 1256; then the right dependents they may have.
TEST_F(AdverbesGroupes, AdverbeModifieurAdmis) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits;
    NoMotFixe fixe;
    std::uint16_t dependant;  // a right dependent's relation, 0 for none
    std::vector<std::uint16_t> traitsDependant;
    bool virgule;             // a comma right before the word
    bool admis;
  };
  // The word must first qualify by trait, category or group, then survive its right dependent.
  // Relation 29 refuses unless the dependent has trait 3597, and word 404 needs a comma reading
  // just before it.
  const Cas cas[] = {
      {"focus adverb (1026)", 35, {1026}, 0, 0, {}, false, true},
      {"adverb without a trait", 35, {}, 0, 0, {}, false, false},
      {"preposition of trait 1256", 4, {1256}, 0, 0, {}, false, true},
      {"plain preposition", 4, {}, 0, 0, {}, false, false},
      {"group 585 node", 152, {}, 0, 0, {}, false, true},
      {"«donc» with no comma before", 156, {}, 0, 0, {}, false, false},
      {"right dependent 29", 35, {1026}, 0, 29, {}, false, false},
      {"right dependent 29 of trait 3597", 35, {1026}, 0, 29, {3597}, false, true},
      {"right dependent 321 of an adverb", 35, {1026}, 0, 321, {}, false, false},
      {"right dependent 147 of an adverb", 35, {1026}, 0, 147, {}, false, false},
      {"right dependent 25", 35, {1026}, 0, 25, {}, false, false},
      {"«peut-être» bare", 35, {1027}, 404, 0, {}, false, false},
      {"«peut-être» after a comma", 35, {1027}, 404, 0, {}, true, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"x", ",", "adv", "dep", "tete"});
    if (k.virgule) l.Ajoute({.categorie = 184, .position = 1});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .traits = k.traitsDependant}));
    Mot* i = l.Ajoute({.categorie = k.categorie, .position = 2, .traits = k.traits, .fixe = k.fixe});
    // The dependent's reading is always at position 3, but a relation of 0 leaves it unlinked, so
    // it cannot influence the rows that declare none.
    SArbre* a = k.dependant ? l.Noeud(i, {Droite(d, k.dependant)}) : l.Noeud(i);
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 51, .position = 4}));
    c_.ReinitialiseEtat();
    EXPECT_EQ(EstAdverbeModifieurAdmis(&c_, a, h), k.admis) << k.nom;
  }
}

// Terms that cannot be stressed: «qui de droit», a head 455, «même» on a
// 337 head, a second «soit».
TEST_F(AdverbesGroupes, TermeRenforceRefuse) {
  struct Cas {
    const char* nom;
    Lu tete, terme;
    bool refuse;
  };
  // The first row is the control. The next two are refused because of the head, whatever the plain
  // adverb; the fourth needs both the head 337 and the word 378.
  const Cas cas[] = {
      {"adjectif ordinaire", {.categorie = 51, .position = 1}, {.categorie = 35}, false},
      {"«qui de droit»", {.categorie = 510, .position = 1, .fixe = 1233}, {.categorie = 35}, true},
      {"tête 455", {.categorie = 455, .position = 1}, {.categorie = 35}, true},
      {"«même» sur 337", {.categorie = 337, .position = 1}, {.categorie = 35, .fixe = 378}, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"adv", "tete"});
    SArbre* a = l.Noeud(l.Ajoute(k.terme));
    EXPECT_EQ(EstTermeRenforceRefuse(&c_, l.Noeud(l.Ajoute(k.tete)), a, true), k.refuse) << k.nom;
  }
  Lectures l({"soit", "x", "soit", "y"});
  SArbre* premier = l.Noeud(l.Ajoute({.categorie = 173, .fixe = 483}));
  SArbre* h = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(premier, 21)});
  // Word 483 is already linked to the head from position 0 by relation 21, and the candidate is
  // the same word at position 2, on the other side of the head.
  EXPECT_TRUE(EstTermeRenforceRefuse(&c_, h, l.Noeud(l.Ajoute({.categorie = 173, .position = 2, .fixe = 483})), true));
}

}  // namespace
