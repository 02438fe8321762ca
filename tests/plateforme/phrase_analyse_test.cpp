// The wait for another sentence's analysis.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "verbule/phrase.h"

namespace {

TEST(PhraseAnalyse, AttenteSansAnalyseNeBloquePas) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Il dort."));
  phrase->AttendsAnalyseFinie(4);  // never analysed
  phrase->MetsAnalyseEnCours(true);
  phrase->AttendsAnalyseFinie(4);  // analysed by this very thread
  phrase->MetsAnalyseEnCours(false);
  phrase->AttendsAnalyseFinie(4);
  SUCCEED();
}

TEST(PhraseAnalyse, AttendLaFinDUneAnalyseAilleurs) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Il dort."));
  std::atomic<bool> commencee{false}, finie{false};
  std::thread fil([&] {
    phrase->MetsAnalyseEnCours(true);
    commencee = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finie = true;
    phrase->MetsAnalyseEnCours(false);
  });
  while (!commencee) std::this_thread::yield();
  phrase->AttendsAnalyseFinie(4);
  EXPECT_TRUE(finie);
  fil.join();
}

// A straight sign opens after an even number of the same sign before it, a
// curly opening sign always opens; other signs do not count.
TEST(PhraseAnalyse, TypeOuvertureSelonLesSignesAvant) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("\"a\" ' \"b\" \u201cc"));
  std::vector<int> types;
  for (int j = 0; j < phrase->NbJetons(); ++j)
    if (phrase->Jeton(j).texte.Longueur() == 1 && !kdt::UniCaractere::EstLettre(phrase->PremierCarDuJeton(j)))
      types.push_back(phrase->DonneTypeOuverture(j));
  EXPECT_EQ(types, (std::vector<int>{0, 2, 0, 0, 2, 0}));
  EXPECT_EQ(phrase->DonneTypeOuverture(-1), 0);
  EXPECT_EQ(phrase->DonneTypeOuverture(phrase->NbJetons()), 0);
}

// Paired signs: both signs of a pair name each other (kind 2); a closing sign
// without its opening is kind 3, an opening sign left open kind 4, and a
// closing sign closes the innermost open sign of its kind.
TEST(PhraseAnalyse, SignesApparies) {
  struct Cas {
    const char* texte;
    std::vector<std::pair<int, int>> attendus;  // per sign token: kind, twin token
  };
  const Cas cas[] = {
      {"a (b) c", {{2, 3}, {2, 1}}},
      {"(a [b] « c »)", {{2, 8}, {2, 4}, {2, 2}, {2, 7}, {2, 5}, {2, 0}}},
      {"a ) b (", {{3, -1}, {4, -1}}},
      {"(a [b )", {{2, 4}, {4, -1}, {2, 0}}},
      {"\"a\" \"b", {{2, 2}, {2, 0}, {4, -1}}},
      // Dashes of an incidental passage; one that starts the sentence pairs with nothing.
      {"a \u2014 b \u2014 c \u2013 d", {{2, 3}, {2, 1}, {4, -1}}},
      {"\u2014 a (b \u2014 c) d", {{0, -1}, {2, 6}, {4, -1}, {2, 2}}},
  };
  for (const Cas& k : cas) {
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(k.texte));
    std::vector<std::pair<int, int>> vus;
    for (int j = 0; j < phrase->NbJetons(); ++j)
      if (!kdt::UniCaractere::EstLettre(phrase->PremierCarDuJeton(j)))
        vus.emplace_back(phrase->DonneTypeJumeau(j), phrase->DonneNoJetonJumeau(j));
    EXPECT_EQ(vus, k.attendus) << k.texte;
  }
}

// The typed text keeps the blanks as they are, unlike DonneTexte.
TEST(PhraseAnalyse, ChaineOrigAnalyseGardeLesBlancs) {
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(u"Il  est 10\u202Fh\u00A030 ."));
  const int n = phrase->NbJetons();
  ASSERT_GE(n, 5);
  EXPECT_EQ(phrase->DonneChaineOrigAnalyse(0, 2), kdt::ChaineN(u"Il  est"));
  EXPECT_EQ(phrase->DonneChaineOrigAnalyse(2, n - 1), kdt::ChaineN(u"10\u202Fh\u00A030"));
  EXPECT_EQ(phrase->DonneChaineOrigAnalyse(-3, 1), kdt::ChaineN(u"Il"));
  EXPECT_TRUE(phrase->DonneChaineOrigAnalyse(3, 3).EstVide());
  EXPECT_TRUE(phrase->DonneChaineOrigAnalyse(n, n + 4).EstVide());
}

}  // namespace
