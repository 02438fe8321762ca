// The rule tests of commas, «ne», pronouns, compound numerals and clause
// introducers on nodes over readings placed in a sentence (so that the
// readings next to a node are found), and those neighbour searches.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class ReglesRattachement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(ReglesRattachement, LecturesVoisinesDuNoeud) {
  Lectures l({"le", "chat", "dort"});
  Mot* le = l.Ajoute({.categorie = 53, .position = 0});
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  Mot* dort = l.Ajoute({.categorie = 151, .position = 2});
  auto tout = [](Mot*) { return true; };
  EXPECT_EQ(chat->TrouveMotPrecedent(tout), le);
  EXPECT_EQ(chat->TrouveMotSuivant(tout), dort);
  EXPECT_EQ(chat->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(45); }), nullptr);
  // A node with syntactic trait 53 finds nothing after it (but category 520 does).
  chat->MetsTraitSyntaxique(53, true);
  EXPECT_EQ(chat->TrouveMotSuivant(tout), nullptr);
  chat->MetsCategorie(520);
  EXPECT_EQ(chat->TrouveMotSuivant(tout), dort);
  // No reading before the first token, none after the last; a word without analyser.
  SArbre* premier = l.Noeud(le);
  EXPECT_EQ(premier->TrouveMotPrecedent(tout), nullptr);
  EXPECT_EQ(l.Noeud(dort)->TrouveMotSuivant(tout), nullptr);
  essai::Arbres a;
  EXPECT_EQ(a.Feuille("x", 45, 0)->TrouveMotSuivant(tout), nullptr);
}

// The trait that a comma after its head passes on, by what precedes the head.
TEST_F(ReglesRattachement, VirguleApresChoisitLeTrait) {
  struct Cas {
    std::initializer_list<const char*> jetons;
    Lu avant;   // the reading before the head (position 0), or none (categorie 0)
    int trait;  // 0: refused
  };
  const Cas cas[] = {
      {{",", "Pierre", ","}, {.categorie = 184}, 69},
      {{"Pierre", ","}, {}, 25},
      {{"mais", "Pierre", ","}, {.categorie = 157, .fixe = 470}, 25},
      {{"et", "Pierre", ","}, {.categorie = 157, .fixe = 466}, 25},
      // After another word, with no separator before the head: the words
      // around the head must admit the comma (not written yet: refused).
      {{"voici", "Pierre", ","}, {.categorie = 35}, 0},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l(k.jetons);
    const int tete = k.avant.categorie ? 1 : 0;
    if (k.avant.categorie) l.Ajoute(k.avant);
    SArbre* pierre = l.Noeud(l.Ajoute({.categorie = 68, .position = tete}));
    SArbre* virgule = l.Noeud(l.Ajoute({.categorie = 184, .position = tete + 1}));
    for (unsigned t : {21u, 25u, 26u, 69u}) pierre->MetsTraitSyntaxique(t, true);
    EXPECT_EQ(RegleVirguleApres(&c_, pierre, virgule), k.trait != 0) << *k.jetons.begin();
    for (unsigned t : {21u, 25u, 26u, 69u})
      EXPECT_EQ(c_.traitsAAjouter.Bit(t), static_cast<int>(t) == k.trait) << *k.jetons.begin() << " trait " << t;
  }
}

// An element that keeps its comma off (syntactic trait 71) takes none, on
// either side; the same element without it does.
TEST_F(ReglesRattachement, VirguleRefuseeSurElementSansVirgule) {
  Lectures l({",", "Pierre", ","});
  SArbre* avant = l.Noeud(l.Ajoute({.categorie = 184}));
  SArbre* pierre = l.Noeud(l.Ajoute({.categorie = 68, .position = 1}));
  SArbre* virgule = l.Noeud(l.Ajoute({.categorie = 184, .position = 2}));
  EXPECT_TRUE(RegleVirguleApres(&c_, pierre, virgule));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(69));
  pierre->MetsTraitSyntaxique(71, true);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleVirguleApres(&c_, pierre, virgule));
  EXPECT_FALSE(RegleVirguleAvant(&c_, pierre, avant));
}

TEST_F(ReglesRattachement, NeAvantLeVerbe) {
  Lectures l({"ne", "plus", "mange", "pas"});
  SArbre* ne = l.Noeud(l.Ajoute({.categorie = 20, .fixe = 385}));
  // A bare verb takes «ne» at full weight.
  SArbre* mange = l.Noeud(l.Ajoute({.categorie = 151, .position = 2}));
  EXPECT_TRUE(RegleNeAvantVerbe(&c_, mange, ne));
  EXPECT_EQ(c_.poids, 128);
  // «ne plus manger»: «plus» (262) as dependent 65 without a dependent 26 halves it.
  c_.ReinitialiseEtat();
  SArbre* plus = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = 262}));
  plus->MetsCategorie(35);
  SArbre* manqueDePlus = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 16}), {Gauche(plus, 65)});
  EXPECT_TRUE(RegleNeAvantVerbe(&c_, manqueDePlus, ne));
  EXPECT_EQ(c_.poids, 64);
  // Before a conjugated verb nothing but clitics may stand between «ne» and it.
  c_.ReinitialiseEtat();
  SArbre* conjugue = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}), {Gauche(plus, 65)});
  EXPECT_FALSE(RegleNeAvantVerbe(&c_, conjugue, ne));
  // A verb that already has a right complement no longer takes it.
  c_.ReinitialiseEtat();
  SArbre* pas = l.Noeud(l.Ajoute({.categorie = 21, .position = 3}));
  EXPECT_FALSE(RegleNeAvantVerbe(&c_, l.Noeud(l.Ajoute({.categorie = 151, .position = 2}), {Droite(pas, 26)}), ne));
}

TEST_F(ReglesRattachement, IndefiniApresPronom) {
  struct Cas {
    NoMotFixe pronom;
    std::uint8_t genre, nombre;
    bool accepte;
  };
  // «nous», «vous» always; «lui» only plural or feminine.
  for (Cas k :
       {Cas{1397, 1, 2, true}, {1404, 3, 2, true}, {1394, 1, 1, false}, {1394, 1, 2, true}, {1394, 2, 1, true}}) {
    c_.ReinitialiseEtat();
    Lectures l({"pronom", "tous"});
    SArbre* pronom = l.Noeud(l.Ajoute({.categorie = 109, .fixe = k.pronom, .genre = k.genre, .nombre = k.nombre}));
    SArbre* tous = l.Noeud(l.Ajoute({.categorie = 133, .position = 1}));
    EXPECT_EQ(RegleIndefiniApresPronom(&c_, pronom, tous), k.accepte) << k.pronom << "/" << int(k.genre);
  }
}

// Compound numerals: a the head's value, b the added value, «et» before the
// added value, a multiplier before the head.
TEST_F(ReglesRattachement, NombresComposes) {
  struct Cas {
    int a, b;
    bool et, multiplie;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {20, 3, false, false, true, 128},   // vingt-trois
      {10, 7, false, false, true, 128},   // dix-sept
      {10, 6, false, false, false, 0},    // *dix-six
      {60, 1, true, false, true, 128},    // soixante et un
      {30, 1, true, false, true, 128},    // trente et un
      {20, 1, false, false, true, 76},    // vingt-un
      {20, 2, true, false, true, 38},     // vingt et deux
      {80, 10, false, true, true, 128},   // quatre-vingt-dix
      {80, 10, false, false, false, 0},   // *quatre-vingt without its multiplier
      {80, 1, true, true, true, 89},      // *quatre-vingt et un: 70 %
      {5, 7, false, false, false, 0},     // the added value is not below the head's
      {100, 1, false, false, true, 128},  // cent un
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"quatre", "vingt", "et", "un"});
    std::initializer_list<essai::Lien> liensTete = {};
    SArbre* quatre = l.Noeud(l.Ajoute({.categorie = 71}));
    quatre->mot->MetsValeurNumerique(4);
    Mot* motTete = l.Ajoute({.categorie = 71, .position = 1});
    motTete->MetsValeurNumerique(k.multiplie ? k.a / 4 : k.a);  // «vingt» multiplied by «quatre»
    SArbre* tete = k.multiplie ? l.Noeud(motTete, {Gauche(quatre, 202)}) : l.Noeud(motTete, liensTete);
    SArbre* et = l.Noeud(l.Ajoute({.categorie = 157, .position = 2}));
    Mot* motDependant = l.Ajoute({.categorie = 71, .position = 3});
    motDependant->MetsValeurNumerique(k.b);
    SArbre* dependant = k.et ? l.Noeud(motDependant, {Gauche(et, 166)}) : l.Noeud(motDependant);
    EXPECT_EQ(RegleNombresComposes(&c_, tete, dependant), k.accepte) << k.a << "+" << k.b;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.a << "+" << k.b;
    }
  }
}

TEST_F(ReglesRattachement, SiNecessaireEtSiOui) {
  Lectures l({"si", "nécessaires", "pour"});
  SArbre* si = l.Noeud(l.Ajoute({.categorie = 171, .fixe = 482}));
  l.Ajoute({.categorie = 4, .position = 2, .fixe = 1466});
  // «si possible» keeps its weight; plural «nécessaires» before «pour»: 115 then 108.
  EXPECT_TRUE(RegleSiNecessaire(&c_, l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .fixe = 187})), si));
  EXPECT_EQ(c_.poids, 128);
  c_.ReinitialiseEtat();
  SArbre* necessaires = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .fixe = 157, .nombre = 2}));
  EXPECT_TRUE(RegleSiNecessaire(&c_, necessaires, si));
  EXPECT_EQ(c_.poids, 97);
  // «si» before «oui» only.
  EXPECT_TRUE(RegleSiOui(&c_, l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = 393})), si));
  EXPECT_FALSE(RegleSiOui(&c_, l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = 387})), si));
}

TEST_F(ReglesRattachement, IntroducteursDeProposition) {
  // «que» right after «parce» is refused whatever the head.
  Lectures l({"parce", "que", "vient"});
  l.Ajoute({.categorie = 35, .fixe = 555});
  SArbre* que = l.Noeud(l.Ajoute({.categorie = 170, .position = 1, .fixe = 480}));
  SArbre* vient = l.Noeud(l.Ajoute({.categorie = 151, .position = 2}));
  EXPECT_FALSE(RegleIntroducteurDeProposition(&c_, vient, que));
  // «plus» never opens a clause; «ni» at the start before a verb of mode
  // 16 is accepted at once, without trait 7.
  Lectures m({"ni", "viens"});
  SArbre* ni = m.Noeud(m.Ajoute({.categorie = 168, .fixe = 472}));
  SArbre* viens = m.Noeud(m.Ajoute({.categorie = 151, .position = 1, .modes = 16}));
  EXPECT_TRUE(RegleConjonctionDevantProposition(&c_, viens, ni));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(7));
  c_.ReinitialiseEtat();
  Lectures p({"plus", "viens"});
  SArbre* plus = p.Noeud(p.Ajoute({.categorie = 157, .fixe = 476}));
  EXPECT_FALSE(RegleConjonctionDevantProposition(&c_, p.Noeud(p.Ajoute({.categorie = 151, .position = 1})), plus));
}

}  // namespace
