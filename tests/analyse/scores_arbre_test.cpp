// Scores of a stretch with a word replaced, the choice among texts and the
// final weighting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse/scores_arbre.h"
#include "verbule/phrase.h"

namespace {

TEST(ScoresArbre, TexteAvecRemplacement) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Il  a mangé la pome ."));
  // Tokens: Il 0, a 1, mangé 2, la 3, pome 4, . 5
  std::vector<std::string> textes;
  int appels = 0;
  const ScoreTexte score = [&](const kdt::ChaineN& t) {
    ++appels;
    textes.push_back(t.PreteUTF8());
    return static_cast<double>(t.Longueur());
  };
  struct Cas {
    int a, b, debutR, finR;
    const char* attendu;  // null: outside the stretch
  } cas[] = {
      {0, 6, 4, 5, "Il  a mangé la pomme ."},
      {4, 6, 4, 5, "pomme ."},               // the word starts the stretch: no typed text before
      {0, 5, 4, 5, "Il  a mangé la pomme"},  // and ends it: nothing after
      {1, 4, 4, 5, nullptr},                 // ends after the stretch
      {2, 6, 1, 2, nullptr},                 // starts before it
  };
  for (const Cas& c : cas) {
    textes.clear();
    appels = 0;
    const double s = ScoreAvecRemplacement(*phrase, c.a, c.b, c.debutR, c.finR, kdt::ChaineN("pomme"), score);
    if (!c.attendu) {
      EXPECT_EQ(s, 0.0);
      EXPECT_EQ(appels, 0) << "the model is not called";
    } else {
      ASSERT_EQ(appels, 1);
      EXPECT_EQ(textes[0], c.attendu);
      EXPECT_EQ(s, static_cast<double>(kdt::ChaineN(c.attendu).Longueur()));
    }
  }
}

TEST(ScoresArbre, ChoisitMeilleureEtPoidsFinal) {
  auto longueur = [](const kdt::ChaineN& t) { return static_cast<double>(t.Longueur()); };
  int appels = 0;
  auto compte = [&](const kdt::ChaineN&) {
    ++appels;
    return 1.0;
  };
  EXPECT_EQ(ChoisitMeilleure({}, longueur), -1);
  EXPECT_EQ(ChoisitMeilleure({kdt::ChaineN("seul")}, compte), 0);
  EXPECT_EQ(appels, 0) << "one candidate is taken without scoring";
  EXPECT_EQ(ChoisitMeilleure({kdt::ChaineN("ab"), kdt::ChaineN("cd")}, longueur), 0) << "ties keep the first";
  EXPECT_EQ(ChoisitMeilleure({kdt::ChaineN("a"), kdt::ChaineN("bcd"), kdt::ChaineN("efg")}, longueur), 1);
  EXPECT_EQ(PoidsFinal(100, 64), 50);
  EXPECT_EQ(PoidsFinal(128, 128), 128);
  EXPECT_EQ(PoidsFinal(255, 1), 1);
}

}  // namespace
