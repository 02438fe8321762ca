// The wait for another sentence's analysis; the tokeniser's cut of a unit glued to its number; the last
// character of a token range.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "verbule/phrase.h"
#include "verbule/requete_correction.h"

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

// Paired signs: both signs of a pair name each other (kind 2); a sign
// without partner keeps kind 0 (a dash 4); a closing sign closes the innermost open sign
// of its kind. Each sign has the nesting level of its passage within its
// family (quotation marks of all styles together, each bracket apart).
TEST(PhraseAnalyse, SignesApparies) {
  struct Signe {
    int type, jumeau, niveau;
    bool operator==(const Signe&) const = default;
  };
  struct Cas {
    const char* texte;
    std::vector<Signe> attendus;  // per sign token
  };
  const Cas cas[] = {
      {"a (b) c", {{2, 3, 1}, {2, 1, 1}}},
      {"(a [b] \u00AB c \u00BB)", {{2, 8, 1}, {2, 4, 1}, {2, 2, 1}, {2, 7, 1}, {2, 5, 1}, {2, 0, 1}}},
      {"a ) b (", {{0, -1, 1}, {0, -1, 1}}},
      {"(a [b )", {{2, 4, 1}, {0, -1, 1}, {2, 0, 1}}},
      {"\"a\" \"b", {{2, 2, 1}, {2, 0, 1}, {0, -1, 1}}},
      // Nesting: a parenthesis in another, a quotation in another of any style.
      {"(a (b) c)", {{2, 6, 1}, {2, 4, 2}, {2, 2, 2}, {2, 0, 1}}},
      {"\u00AB a \u201C b \u201D \u00BB", {{2, 5, 1}, {2, 4, 2}, {2, 2, 2}, {2, 0, 1}}},
      {"(a (b c)", {{0, -1, 1}, {2, 5, 1}, {2, 2, 1}}},
      {"\u00AB a (b) \u00BB", {{2, 5, 1}, {2, 4, 1}, {2, 2, 1}, {2, 0, 1}}},
      // A quotation is another text: the parentheses in it nest afresh.
      {"(a \u00AB b (c) \u00BB)", {{2, 8, 1}, {2, 7, 1}, {2, 6, 1}, {2, 4, 1}, {2, 2, 1}, {2, 0, 1}}},
      // Dashes of an incidental passage, the last one closed by the sentence's
      // end; one that starts the sentence pairs with nothing.
      {"a \u2014 b \u2014 c \u2013 d", {{2, 3, 1}, {2, 1, 1}, {4, -1, 1}}},
      {"\u2014 a (b \u2014 c) d", {{0, -1, 0}, {2, 6, 1}, {4, -1, 1}, {2, 2, 1}}},
      // Hyphens typed apart for dashes pair two by two; a lone one, or one
      // between digits, stays a plain sign.
      {"a - b - c - d", {{2, 3, 1}, {2, 1, 1}, {0, -1, 0}}},
      {"a (b - c - d)", {{2, 7, 1}, {2, 5, 1}, {2, 3, 1}, {2, 1, 1}}},
      {"1 - 2 - 3", {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}}},
  };
  for (const Cas& k : cas) {
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(k.texte));
    std::vector<Signe> vus;
    for (int j = 0; j < phrase->NbJetons(); ++j)
      if (!kdt::UniCaractere::EstLettre(phrase->PremierCarDuJeton(j)))
        vus.push_back({phrase->DonneTypeJumeau(j), phrase->DonneNoJetonJumeau(j), phrase->DonneNiveauIntron(j)});
      else
        EXPECT_EQ(phrase->DonneNiveauIntron(j), 0) << k.texte;
    EXPECT_EQ(vus, k.attendus) << k.texte;
  }
}

// A sign whose partner is in another sentence of the paragraph: kind 3 for
// a closing sign opened earlier, 4 for an opening sign closed later, with the
// paragraph's levels; a sign without partner in the paragraph keeps kind 0.
TEST(PhraseAnalyse, SignesAppariesDansLeParagraphe) {
  const kdt::ChaineN paragraphe(
      u"Il dit : \u00AB Viens. Il est tard (tr\u00E8s \u201C tard \u201D. \u00BB Il part (seul.");
  const auto tout = PhraseImpl::Jetonise(paragraphe);
  const std::vector<std::vector<std::pair<int, int>>> attendus = {
      {{4, 1}},                          // « closed in the next sentence
      {{0, 1}, {2, 2}, {2, 2}, {3, 1}},  // ( without partner, “ ” inside the quotation, » closing it
      {{0, 1}},                          // ( without partner
  };
  const auto phrases = DecoupeEnPhrases(paragraphe);
  ASSERT_EQ(phrases.size(), attendus.size());
  for (std::size_t n = 0; n < phrases.size(); ++n) {
    const auto [debut, fin] = phrases[n];
    auto phrase = PhraseImpl::Jetonise(
        paragraphe.SousChaine(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut)));
    phrase->AppariePhraseDansParagraphe(*tout, debut);
    std::vector<std::pair<int, int>> vus;
    for (int j = 0; j < phrase->NbJetons(); ++j)
      if (phrase->DonneNiveauIntron(j) > 0) vus.emplace_back(phrase->DonneTypeJumeau(j), phrase->DonneNiveauIntron(j));
    EXPECT_EQ(vus, attendus[n]) << phrase->DonneTexteOrig().PreteUTF8();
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

// A contracted article gets one extra token: no text, its host's offsets,
// the host's blanks on it; other words (and a longer word that begins the
// same way) get none.
TEST(PhraseAnalyse, JetonExtraApresMotPouvantValoirDeux) {
  struct Cas {
    const char* texte;
    std::vector<int> extras;  // positions of the extra tokens
  };
  const std::vector<Cas> cas = {
      {"Il parle aux gens.", {3}},
      {"Au marché, du pain et des œufs.", {1, 5, 9}},
      {"AUX ARMES !", {1}},
      {"Il aura une auxiliaire dudit.", {}},
      {"Il est dû au au.", {4, 6}},
      {"au", {1}},
      // The words a slip may make of two («plus tôt», «y a», «à voir»): whole tokens, any case.
      {"Il est plutôt là, ça y est.", {3, 7, 9}},
      {"PLUTÔT Ça, Quelque", {1, 3, 6}},
      {"enfin yeux plutôts avoirs deuxième", {}},
      {"C'est pourquoi il part.", {3}},
      {"POURQUOI", {1}},
      {"Je pense quel viendra, quels que soient QUEL.", {3, 10}},
      // A first word that may be a glued elision gets two; not before a hyphen, not a common word;
      // later in the sentence only the frequent glued forms.
      {"Lenfant dort, cest vrai.", {1, 2, 6, 7}},
      {"Il voit lenfant, quil aime.", {5, 6}},
      {"Quil vienne !", {1, 2}},
      {"Dis-moi tout.", {}},
      {"Les enfants dorment.", {}},
  };
  for (const Cas& c : cas) {
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(c.texte));
    std::vector<int> extras;
    for (int j = 0; j < phrase->NbJetons(); ++j)
      if (phrase->EstJetonExtra(j)) extras.push_back(j);
    EXPECT_EQ(extras, c.extras) << c.texte;
  }
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Il parle aux  gens."));
  ASSERT_EQ(phrase->NbJetons(), 6);
  EXPECT_EQ(phrase->LgJetonDansTexteOrigAnalyse(3), 0);
  EXPECT_EQ(phrase->DebutJetonDansTexteOrigAnalyse(3), 9);
  EXPECT_EQ(phrase->FinJetonDansTexteOrigAnalyse(3), 12);
  EXPECT_EQ(phrase->DonneJetonHote(3), 2);
  EXPECT_EQ(phrase->DonneJetonHote(4), 4);
  EXPECT_EQ(phrase->DonneNbBlancsOrig(2), 0);
  EXPECT_EQ(phrase->DonneNbBlancsOrig(3), 2);
  EXPECT_EQ(phrase->DonneChaineOrigAnalyse(3, 4), kdt::ChaineN("aux"));
  EXPECT_EQ(phrase->DonneChaineOrigAnalyse(2, 5), kdt::ChaineN("aux  gens"));
  EXPECT_EQ(phrase->DonneTexte(0, 6), kdt::ChaineN("Il parle aux gens."));
  // Laid out from tokens: the extra token takes its host's start whatever it says.
  JetonPhrase a, x, b;
  a.texte = kdt::ChaineN("du");
  x.extra = true;
  x.debut = 40;
  x.nbBlancsApres = 1;
  b.texte = kdt::ChaineN("pain");
  PhraseImpl posee({a, x, b});
  EXPECT_EQ(posee.DonneTexteOrig(), kdt::ChaineN("du pain"));
  EXPECT_EQ(posee.DebutJetonDansTexteOrigAnalyse(1), 0);
  EXPECT_EQ(posee.FinJetonDansTexteOrigAnalyse(1), 2);
  EXPECT_EQ(posee.DebutJetonDansTexteOrigAnalyse(2), 3);
}

}  // namespace

// A number followed by a unit-like run of lower-case letters parts into two
// tokens with no blank between; ordinal endings, the hour «h», address
// suffixes and other words stay whole.
TEST(PhraseAnalyse, UniteColleeAuNombre) {
  const struct {
    const char* texte;
    std::vector<std::string> jetons;
  } cas[] = {
      {"10km", {"10", "km"}},  {"70kg.", {"70", "kg", "."}}, {"5min", {"5", "min"}}, {"2e", {"2e"}},
      {"1er", {"1er"}},        {"2nd", {"2nd"}},             {"10h", {"10h"}},      {"12bis", {"12bis"}},
      {"3ème", {"3ème"}},      {"10Mo", {"10Mo"}},           {"1m80", {"1m80"}},    {"A4", {"A4"}},
      {"20ans", {"20", "ans"}}, {"123456km", {"123456", "km"}},
      // «nº» (the masculine ordinal indicator is a letter) comes off its figures.
      {"nº12", {"nº", "12"}},  {"Nº3.", {"Nº", "3", "."}},  {"nºs", {"nºs"}},     {"2º", {"2º"}},
      {"nºA", {"nºA"}},
  };
  for (const auto& c : cas) {
    const auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(c.texte));
    std::vector<std::string> lus;
    for (int j = 0; j < phrase->NbJetons(); ++j)
      if (!phrase->EstJetonExtra(j)) lus.push_back(phrase->Jeton(j).texte.PreteUTF8());
    EXPECT_EQ(lus, c.jetons) << c.texte;
    if (lus.size() > 1) {
      EXPECT_EQ(phrase->DonneNbBlancsOrig(0), 0) << c.texte;
    }
  }
}

// The last character of a range, read from its tokens, is that of its written text for every range:
// blanks inside and after it, extra tokens without text at the end, bounds outside the phrase.
TEST(PhraseAnalyse, DernierCarDeLaPlageCommeSonTexte) {
  for (const char* texte : {"Il parle au chat !", "Il voit lenfant, quil aime. ", "au", "Cest  vrai"}) {
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
    const int n = phrase->NbJetons();
    for (int debut = -1; debut <= n; ++debut)
      for (int fin = -1; fin <= n + 2; ++fin) {
        const kdt::ChaineN t = phrase->DonneTexte(debut, fin);
        const char16_t attendu = t.EstVide() ? u'\0' : t[t.Longueur() - 1];
        EXPECT_EQ(DernierCarJetons(*phrase, debut, fin), attendu) << texte << " " << debut << "-" << fin;
        EXPECT_EQ(Segment(phrase.get(), debut, fin).DernierCar(), attendu) << texte << " " << debut << "-" << fin;
      }
  }
  EXPECT_EQ(Segment(0, 3, 0).DernierCar(), u'\0');
}
