// Failure intervals: their record along the walk, the comma kind, the
// clusters of joint heads and the bounds handed to the graph.
#include <gtest/gtest.h>

#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/intervalles_echec.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "mots/fabrique_mots_test.h"
#include "noeuds_test.h"
#include "verbule/phrase.h"

namespace {

TEST(IntervallesEchec, EnregistrementEtGenre) {
  // Tokens: Le 0, chat 1, , 2, dort 3, bien 4, mais 5, le 6, chien 7, aboie 8, fort 9, ici 10, . 11
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Le chat , dort bien mais le chien aboie fort ici ."));
  auto lance = [&](auto&& etapes) {
    std::vector<IntervalleEchec> sortie;
    EtatIntervalles e(phrase.get(), 0, 12, sortie);
    etapes(e);
    e.Termine();
    return sortie;
  };
  // One joint: one interval, of kind 1 because a comma lies within five tokens.
  auto un = lance([](EtatIntervalles& e) { e.Propose(3, 5, true); });
  ASSERT_EQ(un.size(), 1u);
  EXPECT_EQ(un[0].premier, 3);
  EXPECT_EQ(un[0].fin, 5);
  EXPECT_EQ(un[0].genre, 1);
  auto loin = lance([](EtatIntervalles& e) { e.Propose(9, 11, true); });
  ASSERT_EQ(loin.size(), 1u);
  EXPECT_EQ(loin[0].genre, 0);
  // An overlapping joint extends the pending interval while extension is open.
  auto etendu = lance([](EtatIntervalles& e) {
    e.Propose(6, 8, true);
    e.Propose(7, 10, true);
  });
  ASSERT_EQ(etendu.size(), 1u);
  EXPECT_EQ(etendu[0].fin, 10);
  // Closed extension: a second, separate interval; the walk's effect stops there.
  auto deux = lance([](EtatIntervalles& e) {
    e.Propose(6, 8, true);
    e.ouvert = 0;
    e.Propose(7, 10, true);
    EXPECT_EQ(e.trouves, 2);
    e.Propose(10, 12, true);
  });
  ASSERT_EQ(deux.size(), 1u);
  EXPECT_EQ(deux[0].premier, 6);
  EXPECT_EQ(deux[0].fin, 8);
  // A joint that may not keep drops an overlapping pending interval.
  auto abandonne = lance([](EtatIntervalles& e) {
    e.Propose(6, 8, true);
    e.Propose(7, 9, false);
  });
  EXPECT_TRUE(abandonne.empty());
  // Empty stretches are never recorded.
  auto vide = lance([](EtatIntervalles& e) { e.Propose(5, 5, true); });
  EXPECT_TRUE(vide.empty());
  // A word that may be missing: kind 2 stays 2 even beside a comma.
  std::vector<IntervalleEchec> manque;
  EtatIntervalles m(phrase.get(), 0, 12, manque);
  m.debut = 1;
  m.fin = 4;
  m.SignaleIntervalle(2);
  ASSERT_EQ(manque.size(), 1u);
  EXPECT_EQ(manque[0].genre, 2);
}

TEST(IntervallesEchec, GroupesDeJointures) {
  auto groupe = [](std::vector<int> tetes, int n) {
    std::vector<bool> t(static_cast<std::size_t>(n), false);
    for (int i : tetes) t[static_cast<std::size_t>(i)] = true;
    std::vector<int> sortie;
    const auto g = MarqueGroupesJointures(t);
    for (int i = 0; i < n; ++i)
      if (g[static_cast<std::size_t>(i)]) sortie.push_back(i);
    return sortie;
  };
  EXPECT_EQ(groupe({1, 3, 5}, 8), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(groupe({1, 3, 5, 7}, 9), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(groupe({1, 4, 6}, 8), (std::vector<int>{})) << "4 is three words after 1";
  EXPECT_EQ(groupe({0, 1, 5, 6, 7}, 9), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(groupe({0, 2}, 4), (std::vector<int>{}));
}

// A word marked as a missing-word place (lexical trait 65) gives the only
// interval, of kind 2, whatever the forced joints of the tree.
TEST(IntervallesEchec, MotManquantSeulIntervalle) {
  essai::Phrase p({"il", "dort", "ici", "bien"});
  Mot* il = p.Ajoute("il", 113, 0, 1);
  Mot* dort = p.Ajoute("dort", 151, 1, 2);
  Mot* ici = p.Ajoute("ici", 35, 2, 3);
  Mot* bien = p.Ajoute("bien", 35, 3, 4);
  bien->MetsTraitsLexicaux(kMasqueTrait65, true);
  essai::Arbres arbres;
  SArbre* racine = arbres.Noeud(dort, {essai::Gauche(arbres.Noeud(il), 295), essai::Droite(arbres.Noeud(ici), 1),
                                       essai::Droite(arbres.Noeud(bien), 1)});
  std::vector<IntervalleEchec> sortie;
  racine->CollecteIntervallesEchec(nullptr, sortie);
  ASSERT_EQ(sortie.size(), 1u);
  EXPECT_EQ(sortie[0].fin, 4);
  EXPECT_GE(sortie[0].premier, 2);
  EXPECT_EQ(sortie[0].genre, 2);
}

TEST(IntervallesEchec, BornesDuGraphe) {
  ResAnalyseFR r(nullptr, nullptr, nullptr);
  GraPhrase g(0, 10);
  AjouteBornesEchec(r, g, {{1, 3, 0}, {5, 8, 2}});
  ASSERT_EQ(g.Bornes().size(), 2u);
  EXPECT_EQ(g.Bornes()[0]->DonnePremier(), 1);
  EXPECT_EQ(g.Bornes()[0]->DonneFin(), 3);
  EXPECT_EQ(g.Bornes()[0]->DonneOptions(), 17);
  EXPECT_TRUE(g.Bornes()[0]->DonnePrisme().EstVide());
  EXPECT_EQ(g.Bornes()[0]->DonneMsg(), MessageIntervalleEchec(0));
  EXPECT_EQ(g.Bornes()[1]->DonneMsg(), MessageIntervalleEchec(2));
}

}  // namespace
