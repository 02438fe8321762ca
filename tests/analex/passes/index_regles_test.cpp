// The rules of a pass called through the index of their entry keys: only
// those whose keys the position's readings hold, in their order, including
// the ones a reading filed by an earlier rule lets through.
#include "analex/passes/index_regles.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "mots/lectures_essai.h"

namespace {

using passes::Declencheur;
using passes::IndexRegles;
using passes::Position;

std::vector<int> appels;               // the rules called, by number
essai::Lectures* lectures = nullptr;  // the sentence a rule files readings in

template <int N>
void Note(const Position&) {
  appels.push_back(N);
}

std::vector<int> Appelees(const IndexRegles& index, essai::Lectures& l, int position) {
  appels.clear();
  index.Applique(Position(l.DonneAnalex(), nullptr, position));
  return appels;
}

TEST(IndexReglesDesPasses, SeulesLesReglesDontUneCleEstListeeDansLeurOrdre) {
  essai::Lectures l({"il", "mange"});
  l.Ajoute({.categorie = 108, .position = 0, .traits = {1064}, .fixe = MotFixeIl});
  const IndexRegles index({
      {Note<1>, {.categories = {151}}},
      {Note<2>, {}},
      {Note<3>, {.motsFixes = {MotFixeIl}}},
      {Note<4>, {.motsFixes = {MotFixeJ}, .traits = {1065}}},
      {Note<5>, {.traits = {1064}}},
      {Note<6>, {.categories = {45, 108}}},
      {Note<7>, {.motsFixes = {MotFixeJ}}},
      {Note<8>, {.initiales = u"xi"}},
      {Note<9>, {.initiales = u"m"}},
  });
  EXPECT_EQ(Appelees(index, l, 0), (std::vector<int>{2, 3, 5, 6, 8}));
  EXPECT_EQ(Appelees(index, l, 1), (std::vector<int>{2}));  // no reading there
}

// The fixed words the print holds open their rules; past what it can list,
// any fixed word may be there and every rule asking one is called.
TEST(IndexReglesDesPasses, MotsFixesListesOuTropNombreux) {
  const IndexRegles index({
      {Note<1>, {.motsFixes = {MotFixeIl}}},
      {Note<2>, {.motsFixes = {MotFixeJ}}},
  });
  essai::Lectures peu({"il"});
  peu.Ajoute({.categorie = 108, .position = 0, .fixe = MotFixeIl});
  EXPECT_EQ(Appelees(index, peu, 0), (std::vector<int>{1}));
  essai::Lectures beaucoup({"mot"});
  // Fixed words of distinct word numbers, more than the print lists, none MotFixeJ.
  int ajoutes = 0;
  for (NoMotFixe n = 1; n <= kNbMotsFixes && ajoutes < 40; ++n) {
    if (n == MotFixeJ || TableMotsFixes[n].noMot == TableMotsFixes[MotFixeJ].noMot) continue;
    beaucoup.Ajoute({.categorie = 45, .position = 0, .fixe = n});
    ++ajoutes;
  }
  EXPECT_EQ(Appelees(index, beaucoup, 0), (std::vector<int>{1, 2}));
}

// The keys read off the readings themselves: a semantic descriptor of the
// lexeme (a composite class is never refused), an origin, a form code, a
// lexical trait, a hyphen joining the reading to the word before.
TEST(IndexReglesDesPasses, ClesLuesSurLesLectures) {
  essai::Lectures l({"un", "mot"});
  Mot* m = l.Ajoute({.categorie = 45, .position = 0, .infos = {1674}, .origine = 4});
  m->MetsCodeFormeVerbale(26);
  m->MetsTraitLexical40();
  l.Ajoute({.categorie = 45, .position = 1, .origine = 1, .morpho = 1u << 4});
  const IndexRegles index({
      {Note<1>, {.descripteurs = {1674}}},
      {Note<2>, {.descripteurs = {1675}}},
      {Note<3>, {.descripteurs = {12001}}},
      {Note<4>, {.origines = {4}}},
      {Note<5>, {.origines = {1, 3}}},
      {Note<6>, {.codesForme = {26}}},
      {Note<7>, {.codesForme = {2}}},
      {Note<8>, {.categories = {151}, .origines = {4}}},
      {Note<9>, {.traitsLexicaux = kMasqueTrait40}},
      {Note<10>, {.traitsLexicaux = kMasqueTraits33a36}},
      {Note<11>, {.jointe = true}},
  });
  EXPECT_EQ(Appelees(index, l, 0), (std::vector<int>{1, 3, 4, 6, 8, 9}));
  EXPECT_EQ(Appelees(index, l, 1), (std::vector<int>{3, 5, 11}));
}

// A reading filed by a rule is seen by the rules after it, not by those
// already passed.
TEST(IndexReglesDesPasses, UneLectureDeposeeOuvreLesReglesSuivantes) {
  essai::Lectures l({"il", "mange"});
  l.Ajoute({.categorie = 108, .position = 0});
  lectures = &l;
  const IndexRegles index({
      {Note<1>, {.categories = {151}}},
      {[](const Position&) {
         appels.push_back(2);
         lectures->Ajoute({.categorie = 151, .position = 0});
       },
       {.categories = {108}}},
      {Note<3>, {.categories = {151}}},
  });
  EXPECT_EQ(Appelees(index, l, 0), (std::vector<int>{2, 3}));
  lectures = nullptr;
}

// Rules past the first words of the set, at the edges of each word.
TEST(IndexReglesDesPasses, ReglesAuBordDesMotsDuMasque) {
  essai::Lectures l({"il"});
  l.Ajoute({.categorie = 108, .position = 0});
  const std::vector<int> cles{0, 1, 63, 64, 127, 128, 150};
  std::vector<IndexRegles::Entree> entrees(151, {Note<0>, {.categories = {151}}});
  std::vector<void (*)(const Position&)> notes{Note<0>, Note<1>, Note<63>, Note<64>, Note<127>, Note<128>, Note<150>};
  for (std::size_t i = 0; i < cles.size(); ++i)
    entrees[static_cast<std::size_t>(cles[i])] = {notes[i], {.categories = {108}}};
  EXPECT_EQ(Appelees(IndexRegles(entrees), l, 0), cles);
}

template <int N, bool Fin>
bool Maillon(const Position&) {
  appels.push_back(N);
  return Fin;
}

// A chain stops at its first link that ends it; the links the prints refuse
// neither run nor end it.
TEST(IndexReglesDesPasses, LaChaineSArreteAuPremierMaillonQuiLaTermine) {
  essai::Lectures l({"il"});
  l.Ajoute({.categorie = 108, .position = 0, .fixe = MotFixeIl});
  const IndexRegles chaine({
      {Maillon<1, false>, {.categories = {108}}},
      {Maillon<2, true>, {.categories = {151}}},
      {Maillon<3, true>, {.motsFixes = {MotFixeIl}}},
      {Maillon<4, true>, {}},
  });
  appels.clear();
  EXPECT_TRUE(chaine.AppliqueChaine(Position(l.DonneAnalex(), nullptr, 0)));
  EXPECT_EQ(appels, (std::vector<int>{1, 3}));
  const IndexRegles sansFin({
      {Maillon<1, false>, {}},
      {Maillon<2, true>, {.traits = {1064}}},
  });
  appels.clear();
  EXPECT_FALSE(sansFin.AppliqueChaine(Position(l.DonneAnalex(), nullptr, 0)));
  EXPECT_EQ(appels, (std::vector<int>{1}));
}

// Chains sharing one index run in turn: each within its own links, each
// ended by its own link only, and a reading filed between two chains (or by
// a link) is seen by the chains after it.
TEST(IndexReglesDesPasses, LesChainesDUnPassageCourentChacuneDansSesMaillons) {
  essai::Lectures l({"il"});
  l.Ajoute({.categorie = 108, .position = 0, .fixe = MotFixeIl});
  lectures = &l;
  const IndexRegles chaines({
      {{Maillon<1, false>, {.categories = {108}}}, {Maillon<2, true>, {.motsFixes = {MotFixeIl}}},
       {Maillon<3, true>, {}}},
      {{Maillon<4, false>, {.categories = {151}}},
       {[](const Position&) {
          appels.push_back(5);
          lectures->Ajoute({.categorie = 45, .position = 0});
          return false;
        },
        {.categories = {108}}},
       {Maillon<6, false>, {.categories = {45}}}},
      {{Maillon<7, true>, {.categories = {151}}}, {Maillon<8, false>, {.categories = {45, 151}}}},
      {},
  });
  const Position x(l.DonneAnalex(), nullptr, 0);
  IndexRegles::Passage passage(chaines, x);
  appels.clear();
  EXPECT_TRUE(passage.AppliqueChaine(0));
  EXPECT_EQ(appels, (std::vector<int>{1, 2}));
  appels.clear();
  EXPECT_FALSE(passage.AppliqueChaine(1));
  EXPECT_EQ(appels, (std::vector<int>{5, 6}));
  // Between two chains: a verb filed by the caller.
  l.Ajoute({.categorie = 151, .position = 0});
  appels.clear();
  EXPECT_TRUE(passage.AppliqueChaine(2));
  EXPECT_EQ(appels, (std::vector<int>{7}));
  EXPECT_FALSE(passage.AppliqueChaine(3));
  EXPECT_THROW(passage.AppliqueChaine(4), std::out_of_range);
  lectures = nullptr;
}

TEST(IndexReglesDesPasses, TableInvalide) {
  std::vector<IndexRegles::Entree> trop(IndexRegles::kMaxRegles + 1, {Note<0>, {}});
  EXPECT_THROW(IndexRegles{trop}, std::length_error);
  const std::vector<IndexRegles::EntreeChaine> moitie(IndexRegles::kMaxRegles / 2 + 1, {Maillon<0, false>, {}});
  EXPECT_THROW((IndexRegles{{moitie, moitie}}), std::length_error);
  for (const NoMotFixe n : {NoMotFixe{0}, static_cast<NoMotFixe>(kNbMotsFixes + 1)})
    EXPECT_THROW(IndexRegles({{Note<0>, {.motsFixes = {n}}}}), std::out_of_range) << n;
}

}  // namespace
