// An adjective or participle after its verb: the readings the co-occurrence
// rule refuses, the weights of the doubtful ones, and the rule itself on
// coordinated adjectives, on hand-made trees.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "analyse/arbres_test.h"
#include "analyse/regles_tests_cooc.h"

namespace {

using Paire = std::pair<SArbre*, SArbre*>;  // head, dependant

// Trees are built by hand through the base's `arbres_` and judged by its `c_`, so a case fixes
// just the readings and relations it names. Heads sit at position 0 unless a case builds its own
// verb node.
class AdjectifApresVerbe : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  // Takes `fixe` before `traits`, the reverse of `Lecture` and `Noeud`. A head with traits but no
  // fixed word must pass 0 first, as the trait 1277 cases do.
  SArbre* Verbe(const char* texte, std::initializer_list<essai::Lien> liens = {}, NoMotFixe fixe = 0,
                std::initializer_list<std::uint16_t> traits = {}) {
    return arbres_.Noeud(Lecture(texte, 151, 0, 1, traits, fixe), liens);
  }
  // Changes the node's own word in place and returns the same node, so the call can be nested
  // inside a link or a pair.
  SArbre* Accorde(SArbre* n, std::uint8_t genre, std::uint8_t nombre) {
    n->mot->MetsGenre(genre);
    n->mot->MetsNombre(nombre);
    return n;
  }
};

TEST_F(AdjectifApresVerbe, LecturesRefusees) {
  struct Cas {
    const char* exemple;
    // A function rather than a ready pair: the trees of a case are built when the loop reaches it,
    // and the lambda can set traits or agreement on a node first.
    std::function<Paire()> paire;
    bool refuse;
  };
  const Cas cas[] = {
      {"est content", [&] { return Paire{Verbe("est", {}, MotFixeEtreV), Noeud("content", 51, 1)}; }, false},
      {"adjective with syntactic trait 20",
       [&] {
         SArbre* d = Noeud("content", 51, 1);
         d->MetsTraitSyntaxique(20, true);
         return Paire{Verbe("est", {}, MotFixeEtreV), d};
       },
       true},
      {"est de plus content: the verb group ends with «de plus»",
       [&] {
         return Paire{Verbe("est", {essai::Droite(Noeud("de plus", 35, 1, 0, {}, MotFixeDePlus), 64)}, MotFixeEtreV),
                      Noeud("content", 51, 2)};
       },
       true},
      {"en veut le plus possible",
       [&] {
         // «le» hangs on «plus», not on the verb. The next case differs in this determiner, 101
         // here and 53 there, and that alone turns the refusal round.
         SArbre* plus = arbres_.Noeud(Lecture("plus", 35, 2), {essai::Gauche(Noeud("le", 101, 1), 122)});
         return Paire{Verbe("veut", {essai::Droite(plus, 64)}), Noeud("possible", 51, 3, 0, {}, MotFixePossible)};
       },
       true},
      {"en veut les plus possible: a determiner not of category 101",
       [&] {
         SArbre* plus = arbres_.Noeud(Lecture("plus", 35, 2), {essai::Gauche(Noeud("les", 53, 1), 122)});
         return Paire{Verbe("veut", {essai::Droite(plus, 64)}), Noeud("possible", 51, 3, 0, {}, MotFixePossible)};
       },
       false},
      {"fait parti",
       [&] { return Paire{Verbe("fait", {}, MotFixeFaireV), Noeud("parti", 208, 1, 0, {}, MotFixePartir)}; }, true},
      {"est parti", [&] { return Paire{Verbe("est", {}, MotFixeEtreV), Noeud("parti", 208, 1, 0, {}, MotFixePartir)}; },
       false},
      {"mange tout entier",
       [&] {
         return Paire{Verbe("mange", {essai::Droite(Noeud("tout", 42, 1), 81)}),
                      Noeud("entier", 51, 2, 0, {}, MotFixeEntier)};
       },
       true},
      {"arrive à l'heure précise: an adjective of trait 2033 after an hour",
       [&] {
         return Paire{Verbe("arrive", {essai::Droite(Noeud("heure", 45, 1, 0, {}, MotFixeHeure), 62)}),
                      Noeud("précise", 51, 2, 0, {2033})};
       },
       true},
      {"trait 1277 head, an agreeing noun of relation 292 right before",
       [&] {
         // Noun and adjective are both gender 2, number 1, and the noun at position 1 touches the
         // adjective at 2. The next case changes the adjective's gender to 1 and is no longer
         // refused.
         SArbre* q = Accorde(Noeud("voiture", 45, 1), 2, 1);
         return Paire{Verbe("x", {essai::Droite(q, 292)}, 0, {1277}), Accorde(Noeud("rouge", 51, 2), 2, 1)};
       },
       true},
      {"trait 1277 head, the noun of relation 292 of another gender",
       [&] {
         SArbre* q = Accorde(Noeud("voiture", 45, 1), 2, 1);
         return Paire{Verbe("x", {essai::Droite(q, 292)}, 0, {1277}), Accorde(Noeud("vert", 51, 2), 1, 1)};
       },
       false},
  };
  for (const Cas& k : cas) {
    const auto [h, d] = k.paire();
    // `c_` serves all the cases in turn, so it is reset before each call to keep one case's result
    // out of the next.
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.RefuseAdjectifApresVerbe(h, d), k.refuse) << k.exemple;
  }
}

TEST_F(AdjectifApresVerbe, Poids) {
  struct Cas {
    const char* exemple;
    std::function<Paire()> paire;
    bool admis;
    // Compared for admitted pairs only; the 128 in the refused row is a filler. 128 is the weight
    // of a pair that pays nothing, so 76 keeps about 0.59 of it.
    std::uint8_t poids;
  };
  const auto ne = [&] { return essai::Gauche(Noeud("ne", 20, 0), 203); };
  // Puts the adverb on the adjective by relation 25, leaving the verb without it. With «ne» on the
  // verb the pair is refused; without «ne» it passes at 76.
  const auto negue = [&](SArbre* adverbe) {
    return arbres_.Noeud(Lecture("content", 51, 3), {essai::Gauche(adverbe, 25)});
  };
  const Cas cas[] = {
      {"est content", [&] { return Paire{Verbe("est", {}, MotFixeEtreV), Noeud("content", 51, 1)}; }, true, 128},
      {"n'est jamais content: the negation went to the adjective",
       [&] { return Paire{Verbe("est", {ne()}, MotFixeEtreV), negue(Noeud("jamais", 21, 2))}; }, false, 128},
      {"est jamais content, without «ne»",
       [&] { return Paire{Verbe("est", {}, MotFixeEtreV), negue(Noeud("jamais", 21, 2))}; }, true, 76},
      {"n'est plus content, «plus» read as the degree of the adjective",
       [&] {
         // Same «ne» on the verb as in the refused case, but «plus» is a 36 under relation 20
         // instead of a 21 under 25: the pair is admitted, at 108.
         SArbre* d = arbres_.Noeud(Lecture("content", 51, 3),
                                   {essai::Gauche(Noeud("plus", 36, 2, 0, {}, MotFixePlusAdvCompar), 20)});
         return Paire{Verbe("est", {ne()}, MotFixeEtreV), d};
       },
       true, 108},
      {"a été vendu, impersonal «il»",
       [&] {
         SArbre* il = Accorde(Noeud("il", 113, 0), 1, 1);
         il->mot->MetsPersonnes(4);
         SArbre* ete = arbres_.Noeud(Lecture("été", 151, 1, 1, {}, MotFixeEtreV), {essai::Gauche(il, 295)});
         // Or-ed in, so the other codes of the node stay as they were built.
         ete->codes |= SArbre::kFormeComposee;
         return Paire{ete, Noeud("vendu", 208, 2)};
       },
       true, 89},
      {"visité l'été dernier: the noun of relation 292 agrees and ends right before",
       [&] {
         // The verb has no trait 1277 here, and the agreeing noun lowers the weight from 128 to
         // 108 without excluding the pair.
         SArbre* ete = Accorde(Noeud("été", 45, 1), 1, 1);
         return Paire{Verbe("visité", {essai::Droite(ete, 292)}), Accorde(Noeud("dernier", 51, 2), 1, 1)};
       },
       true, 108},
  };
  for (const Cas& k : cas) {
    const auto [h, d] = k.paire();
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.PondereAdjectifApresVerbe(h, d), k.admis) << k.exemple;
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.poids) << k.exemple;
    }
  }
  // A node built through a fixed structure was entered for the pair.
  c_.ReinitialiseEtat();
  // Set after the reset, just before the call that reads it. The pair is that of the first row, so
  // the drop from 128 to 102 comes from this field alone.
  c_.rattachementFige = 1;
  EXPECT_TRUE(c_.PondereAdjectifApresVerbe(Verbe("est", {}, MotFixeEtreV), Noeud("content", 51, 1)));
  EXPECT_EQ(c_.poids, 102);
  c_.rattachementFige = 0;
}

}  // namespace
