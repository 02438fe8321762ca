// The vocative checks (which nodes may be vocatives, their position and
// weight) and the refusals of an epithet placed before its noun.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_apostrophes.h"
#include "analyse/controles_complements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// Each test lays out a short sentence in Lectures, adds readings with Ajoute, wraps them in SArbre
// nodes with Noeud, then calls one check on those nodes and compares its answer. Where a check
// also changes the weight, the test reads c_.poids afterwards. Dependants are built before their
// head, because Noeud takes them as its second argument.
class Apostrophes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The category masks outlive this suite, so they are built only if nothing in the same test
    // program has done so already.
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // GoogleTest makes a new fixture object for each TEST_F, so this context never passes from one
  // test to another. Rows of a table do share it, which is why those loops call ReinitialiseEtat.
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(Apostrophes, CategorieDuVocatif) {
  struct Cas {
    const char* nom;
    Lu vocatif;
    std::uint16_t categorieNoeud;
    bool virgules;  // set off by commas on both sides
    bool admis;
  };
  // The category of the word alone doesn't decide. The three proper nouns (68) share node category
  // 513, and the information separates them: 1783 or 1726 admits the name, 1524 doesn't. Likewise
  // a noun (45) passes under node category 306 or 511 but not under 510.
  const Cas cas[] = {
      {"nombre", {.categorie = 69}, 510, false, false},
      {"cardinal", {.categorie = 71}, 513, false, false},
      {"groupe 306", {.categorie = 45}, 306, false, true},
      {"groupe 511", {.categorie = 45}, 511, false, true},
      {"nom nu entre virgules", {.categorie = 45}, 45, true, false},
      {"«toi»", {.categorie = 109, .fixe = 1402}, 109, false, true},
      {"prénom", {.categorie = 68, .infos = {1783}}, 513, false, true},
      {"nom de famille", {.categorie = 68, .infos = {1726}}, 513, false, true},
      {"nom propre d'autre chose", {.categorie = 68, .infos = {1524}}, 513, false, false},
      {"nom de temps", {.categorie = 45, .infos = {1645, 1862}}, 510, false, false},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"viens", ",", "x", ",", "ici"});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .modes = 8, .personnes = 2}));
    l.Ajoute({.categorie = 184, .position = 1});
    // The token list has both commas in every row, but the second one gets a reading only here.
    // Without it the vocative has a comma reading on its left side alone.
    if (k.virgules) l.Ajoute({.categorie = 184, .position = 3});
    Lu lu = k.vocatif;
    lu.position = 2;
    SArbre* v = l.Noeud(l.Ajoute(lu));
    // The node category is set apart from the word's own: the «cardinal» row reads 71 on the word
    // and 513 on the node.
    v->MetsCategorie(k.categorieNoeud);
    EXPECT_EQ(VerifieCategorieApostrophe(&c_, h, v), k.admis) << k.nom;
  }
  // A name on a verb that speaks to no one (third person, not imperative).
  {
    Lectures l({"Paul", ",", "vient"});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 68, .infos = {1783}}));
    v->MetsCategorie(513);
    // The name is built like the one in the «prénom» row, which is admitted after a verb with
    // personnes = 2. Here it precedes a verb with personnes = 4, and it is refused.
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1, .personnes = 4}));
    EXPECT_FALSE(VerifieCategorieApostrophe(&c_, h, v));
  }
  // A bare noun after a calling interjection, unless it reads as a negation.
  Lectures l({"hé", "garçon"});
  // This node and the next are readings of the same token, alike except for trait 2150. With the
  // trait the bare noun is admitted, without it the same noun is refused.
  SArbre* he = l.Noeud(l.Ajoute({.categorie = 1, .traits = {2150}}));
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 1}));
  SArbre* garcon = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  EXPECT_TRUE(VerifieCategorieApostrophe(&c_, he, garcon));
  EXPECT_FALSE(VerifieCategorieApostrophe(&c_, autre, garcon));
}

TEST_F(Apostrophes, PoidsApresLaTete) {
  struct Cas {
    const char* nom;
    Lu tete;
    std::uint16_t categorieTete;
    Lu vocatif;
    // Syntactic trait 20 marks the vocative as detached. For the profile 1177-1247 it makes the
    // difference between keeping the full weight of 128 and dropping to 102.
    bool trait20;
    bool strict;
    bool admis;
    int poids;
  };
  // Rows are best read in pairs. A plain common noun after a verb is refused, and adding
  // information 1783 to it is enough to have it admitted. The weight 102 is 80 % of 128, or 102.4
  // cut to a whole number.
  const Cas cas[] = {
      {"après une interjection", {.categorie = 1}, 1, {.categorie = 45}, false, false, true, 128},
      {"profil 1177-1247 après un verbe", {.categorie = 151, .modes = 1}, 151, {.categorie = 45, .traits = {1247, 1177}}, false,
       false, true, 102},
      {"profil 1177-1247 détaché", {.categorie = 151, .modes = 1}, 151, {.categorie = 45, .traits = {1247, 1177}}, true, false,
       true, 128},
      {"strict après un verbe", {.categorie = 151, .modes = 1}, 151, {.categorie = 45}, false, true, false, 128},
      {"après un infinitif", {.categorie = 151, .modes = 16}, 151, {.categorie = 45}, false, false, false, 128},
      {"nom commun après un verbe", {.categorie = 151, .modes = 1}, 151, {.categorie = 45}, false, false, false, 128},
      {"vocatif reconnu (1783) après un verbe", {.categorie = 151, .modes = 1}, 151, {.categorie = 45, .infos = {1783}},
       false, false, true, 128},
      {"trait 2164 hors de la fin", {.categorie = 151, .modes = 1}, 151, {.categorie = 45, .traits = {2164}}, false,
       false, false, 128},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"h", "v", "ici"});
    SArbre* h = l.Noeud(l.Ajoute(k.tete));
    h->MetsCategorie(k.categorieTete);
    Lu lu = k.vocatif;
    lu.position = 1;
    SArbre* v = l.Noeud(l.Ajoute(lu));
    v->MetsTraitSyntaxique(20, k.trait20);
    EXPECT_EQ(PenaliseApostrophe(&c_, h, v, k.strict, false), k.admis) << k.nom;
    // The weight is compared only for admitted rows, so the 128 written in a refused row is not
    // checked.
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
}

TEST_F(Apostrophes, CherAmi) {
  // «cher ami» after the verb costs 85 %; closing the sentence, nothing.
  for (bool fin : {false, true}) {
    c_.ReinitialiseEtat();
    // «ami» is at position 2 in both sentences: it is the last of three tokens in one, and has two
    // more after it in the other.
    Lectures l = fin ? Lectures({"merci", "cher", "ami"}) : Lectures({"merci", "cher", "ami", "pour", "tout"});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}));
    SArbre* cher = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .fixe = 49}));
    SArbre* ami = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(cher, 151)});
    EXPECT_TRUE(PenaliseApostrophe(&c_, h, ami, false, false));
    // 128 × 85 / 100 gives 108.8, kept as 108. At the end of the sentence the weight stays at 128.
    EXPECT_EQ(c_.poids, fin ? 128 : 108) << fin;
  }
}

TEST_F(Apostrophes, VocatifDevantLeVerbe) {
  // «Garçon, viens.»: a detached vocative before a verb in a personal mode;
  // before an infinitive only a detached proper noun starting the sentence;
  // a common noun only when it names a human being (information 1645).
  struct Cas {
    const char* nom;
    std::uint8_t modes;
    bool humain;
    bool admis;
  };
  // The first four rows keep the human noun and vary the mode. The last returns to mode 4,
  // admitted in the first row, and drops information 1645, so the noun alone explains that
  // refusal.
  const Cas cas[] = {
      {"impératif", 4, true, true},
      {"indicatif", 1, true, true},
      {"participe présent", 32, true, false},
      {"infinitif", 16, true, false},
      {"nom d'une chose", 4, false, false},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"Garçon", ",", "viens"});
    // Both branches name the vector type because a conditional expression cannot take bare braced
    // lists as operands.
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 45, .infos = k.humain ? std::vector<std::uint16_t>{1645}
                                                                     : std::vector<std::uint16_t>{}}));
    v->MetsCategorie(306);
    // Every row is detached, so detachment never explains a difference between two of them.
    v->MetsTraitSyntaxique(20, true);
    l.Ajoute({.categorie = 184, .position = 1});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = k.modes}));
    EXPECT_EQ(VerifieApostrophe(&c_, h, v, false), k.admis) << k.nom;
  }
}

// Those a forbidding notice addresses open the sentence before an
// infinitive that takes «ne» («Élèves, ne courir»).
TEST_F(Apostrophes, VocatifDevantLInfinitifNie) {
  Lectures l({"Élèves", ",", "ne", "courir"});
  SArbre* v = l.Noeud(l.Ajoute({.categorie = 45, .infos = {1645}}));
  v->MetsCategorie(306);
  v->MetsTraitSyntaxique(20, true);
  l.Ajoute({.categorie = 184, .position = 1});
  SArbre* ne = l.Noeud(l.Ajoute({.categorie = 20, .position = 2}));
  // Mode 16 with a human common noun is refused in the «infinitif» row of the previous test. Here
  // «ne», attached on the left by relation 203, gets the same kind of pair admitted.
  SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .modes = 16}), {Gauche(ne, 203)});
  EXPECT_TRUE(VerifieApostrophe(&c_, h, v, false));
}

TEST_F(Apostrophes, VocatifEnTeteNonDetache) {
  // A vocative before its verb, not detached: a name or title starting the
  // sentence right before a subject pronoun («Paul tu viens»).
  struct Cas {
    const char* nom;
    std::vector<const char*> jetons;
    Lu vocatif;
    Lu suivant;
    bool admis;
  };
  const Cas cas[] = {
      {"prénom devant «tu»", {"Paul", "tu", "viens"}, {.categorie = 68}, {.categorie = 113}, true},
      {"titre devant «tu»", {"Docteur", "tu", "viens"}, {.categorie = 45, .traits = {1247, 1177}}, {.categorie = 113},
       true},
      {"nom commun devant «tu»", {"Garçon", "tu", "viens"}, {.categorie = 45}, {.categorie = 113}, false},
      {"prénom devant un nom", {"Paul", "maison", "viens"}, {.categorie = 68}, {.categorie = 45}, false},
      {"prénom hors du début", {"et", "Paul", "tu", "viens"}, {.categorie = 68, .position = 1},
       {.categorie = 113, .position = 2}, false},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    // The constructor is given a braced list, so the row's vector is unpacked by hand. A row must
    // hold three or four tokens: the second branch reads index 3.
    Lectures l(k.jetons.size() == 3 ? Lectures({k.jetons[0], k.jetons[1], k.jetons[2]})
                                    : Lectures({k.jetons[0], k.jetons[1], k.jetons[2], k.jetons[3]}));
    // Everything after the vocative is placed from this offset. For «et Paul tu viens» it is 1:
    // «et» takes position 0, the pronoun 2 and the verb 3. For the other rows it is 0, and nothing
    // precedes the name.
    const int debut = k.vocatif.position;
    if (debut) l.Ajoute({.categorie = 157});
    SArbre* v = l.Noeud(l.Ajoute(k.vocatif));
    Lu suivant = k.suivant;
    suivant.position = debut + 1;
    l.Ajoute(suivant);
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .position = debut + 2, .modes = 1, .personnes = 2}));
    EXPECT_EQ(PenaliseApostrophe(&c_, h, v, false, false), k.admis) << k.nom;
    // Unlike in PoidsApresLaTete, the weight is checked on refusals too: neither outcome may
    // change it here.
    EXPECT_EQ(c_.poids, 128) << k.nom;
  }
}

TEST_F(Apostrophes, NomPropreFinal) {
  struct Cas {
    const char* nom;
    Lu lu;
    bool dernier;
    bool attendu;
  };
  // Each refused row departs from the first in a single point: the word's place, its information,
  // a trait or its origin.
  const Cas cas[] = {
      {"prénom final", {.categorie = 68, .infos = {1783}}, true, true},
      {"prénom suivi d'autre chose", {.categorie = 68, .infos = {1783}}, false, false},
      {"sans information 1783 ni 1726", {.categorie = 68}, true, false},
      {"trait 1212", {.categorie = 68, .traits = {1212}, .infos = {1783}}, true, false},
      {"origine 2", {.categorie = 68, .infos = {1783}, .origine = 2}, true, false},
  };
  for (const Cas& k : cas) {
    Lectures l = k.dernier ? Lectures({"merci", "Paul"}) : Lectures({"merci", "Paul", "pour"});
    Lu lu = k.lu;
    lu.position = 1;
    EXPECT_EQ(EstNomPropreApostropheFinal(l.Noeud(l.Ajoute(lu))), k.attendu) << k.nom;
  }
}

TEST_F(Apostrophes, EpitheteAnteposee) {
  struct Cas {
    const char* nom;
    Lu nom_;
    Lu autre;  // another dependant of the noun (category 0: none)
    std::uint16_t relation;
    bool refuse;
  };
  // Information 1511 is needed but not sufficient. With a 151 dependant already on the noun, only
  // the numeral 73 before a noun of trait 1168 is kept: the same numeral without the trait is
  // refused, and so is an adjective (51) with it.
  const Cas cas[] = {
      {"nom simple", {.categorie = 45, .infos = {1511}}, {}, 0, false},
      {"«fois»", {.categorie = 45, .infos = {1511}, .fixe = 962}, {}, 0, true},
      {"sans information 1511", {.categorie = 45}, {}, 0, true},
      {"complément 89", {.categorie = 45, .infos = {1511}}, {.categorie = 45}, 89, true},
      {"épithète 150", {.categorie = 45, .infos = {1511}}, {.categorie = 51}, 150, false},
      {"numéral 73 devant un nom de trait 1168", {.categorie = 45, .traits = {1168}, .infos = {1511}},
       {.categorie = 73}, 151, false},
      {"numéral 73 sans trait 1168 ni 1169", {.categorie = 45, .infos = {1511}}, {.categorie = 73}, 151, true},
      {"autre épithète 151", {.categorie = 45, .traits = {1168}, .infos = {1511}}, {.categorie = 51}, 151, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"grand", "x", "y"});
    SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51}));
    Lu n = k.nom_;
    n.position = 1;
    // The noun's reading is added now but wrapped in a node later, once it is known whether it
    // takes a dependant.
    Mot* mot = l.Ajoute(n);
    SArbre* nom = nullptr;
    // The relation, not the category of autre, decides whether a second dependant is built.
    if (k.relation) {
      Lu a = k.autre;
      // Relation 151 attaches on the left, so its dependant must stand before the noun at position
      // 1. The other relations attach on the right, at position 2.
      a.position = k.relation == 151 ? 0 : 2;
      SArbre* dep = l.Noeud(l.Ajoute(a));
      nom = l.Noeud(mot, {k.relation == 151 ? Gauche(dep, 151) : Droite(dep, k.relation)});
    } else {
      nom = l.Noeud(mot);
    }
    // The adjective is not attached to the noun: it is the candidate being judged. The right
    // dependant 150 is looked up on the noun itself, so it reflects what the row built.
    EXPECT_EQ(nom->RefuseEpitheteAnteposee(adjectif, nom->DonneDependantDroite(150), nullptr, nullptr), k.refuse)
        << k.nom;
  }
}

TEST_F(Apostrophes, AdjectifDevantOrdinal) {
  struct Cas {
    const char* nom;
    Lu adjectif;
    Lu p;
    NoMotFixe degre;  // «plus» 262, «très» 438, or 0
    bool refuse;
  };
  // Both the adjective and the degree word count. Fixed word 32 is kept before 262 but refused
  // before 438, while an adjective without that number is refused even before 262.
  const Cas cas[] = {
      {"devant un ordinal", {.categorie = 51}, {.categorie = 73}, 0, true},
      {"trait 993 devant un ordinal", {.categorie = 51, .traits = {993}}, {.categorie = 73}, 0, false},
      {"épithète sans degré", {.categorie = 51}, {.categorie = 51}, 0, false},
      {"«autre» devant «plus» …", {.categorie = 51, .fixe = 32}, {.categorie = 51}, 262, false},
      {"adjectif quelconque devant «plus» …", {.categorie = 51}, {.categorie = 51}, 262, true},
      {"degré autre que plus, moins, aussi", {.categorie = 51, .fixe = 32}, {.categorie = 51}, 438, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"a", "d", "p", "n"});
    SArbre* adjectif = l.Noeud(l.Ajoute(k.adjectif));
    Lu p = k.p;
    // Position 1 is left for the degree word, which must precede the word it modifies. In rows
    // without a degree that token simply has no reading.
    p.position = 2;
    Mot* mp = l.Ajoute(p);
    SArbre* pn = nullptr;
    if (k.degre) {
      SArbre* d = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = k.degre}));
      pn = l.Noeud(mp, {Gauche(d, 20)});
    } else {
      pn = l.Noeud(mp);
    }
    // The tree is nested: the degree hangs from the inner word by relation 20, and that word from
    // the noun by 151. The check receives only the noun and has to go down from there.
    SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(pn, 151)});
    EXPECT_EQ(adjectif->RefuseOrdinalAntepose(nom), k.refuse) << k.nom;
  }
}

}  // namespace
