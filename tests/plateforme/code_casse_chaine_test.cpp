#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "verbule/code_casse.h"
#include "verbule/recherche_dico.h"

namespace {

// The case code of a text, read without changing it, is the code the
// lower-casing gives; only the first 90 characters count.
TEST(CodeCasseChaine, MemeCodeQueMinusculiseSansChangerLeTexte) {
  const struct {
    std::u16string texte;
    std::uint8_t code;
  } cas[] = {
      {u"", 0},          {u"12 + 3", 0},       {u"école", 1},        {u"ÉCOLE", 2},
      {u"É", 6},         {u"École", 6},        {u"l’École", 3},      {u"McDonald", 3},
      {u"« Paris »", 6}, {std::u16string(90, u'a') + u"B", 1},
      {u"PARIS", 2},     {u"Paris", 6},        {u"iPhone", 3},       {u"Z", 6},
      {u"a-B", 3},       {u"@[Z]", 6},         {u"ÉcoLE", 3},
      {std::u16string(90, u'a') + u"ÉCOLE", 1},
  };
  for (const auto& c : cas) {
    const kdt::ChaineN texte(c.texte);
    EXPECT_EQ(rdico::CodeCasseChaine(texte), c.code) << texte.PreteUTF8();
    EXPECT_EQ(texte.U16(), c.texte);
    EXPECT_EQ(rdico::CodeCasseChaine(std::u16string_view(c.texte)), c.code) << texte.PreteUTF8();
    kdt::ChaineN minuscule(c.texte);
    EXPECT_EQ(rdico::MinusculiseChaine(minuscule), c.code);
    // The one-pass form writes the same lower-cased text, past the 90
    // characters as well.
    std::u16string sortie(c.texte.size(), u'?');
    EXPECT_EQ(rdico::MinusculiseVers(c.texte, sortie.data()), c.code) << texte.PreteUTF8();
    EXPECT_EQ(sortie, minuscule.U16()) << texte.PreteUTF8();
  }
}

// The case of a code given back in place: whether a letter changed, the
// same text as the copying form; codes other than 2 and 6 leave it.
TEST(CodeCasseChaine, DeMinusculiseEnPlaceDitSiUneLettreChange) {
  const struct {
    std::u16string texte;
    std::uint8_t code;
    std::u16string attendu;
    bool change;
  } cas[] = {
      {u"école", 2, u"ÉCOLE", true}, {u"école", 6, u"École", true}, {u"École", 6, u"École", false},
      {u"ÉCOLE", 2, u"ÉCOLE", false}, {u"12 H", 2, u"12 H", false},  {u"l’œil", 2, u"L’ŒIL", true},
      {u"", 6, u"", false},           {u"école", 3, u"école", false}, {u"école", 1, u"école", false},
  };
  for (const auto& c : cas) {
    kdt::ChaineN texte(c.texte);
    EXPECT_EQ(rdico::DeMinusculiseSelonCode(texte, c.code), c.change) << texte.PreteUTF8();
    EXPECT_EQ(texte.U16(), c.attendu);
    EXPECT_EQ(rdico::DeMinusculiseChaineSelonCode(kdt::ChaineN(c.texte), c.code).U16(), c.attendu);
  }
}

// Merged inflection lists: the first list's records as they are, the
// other's whose number it lacks, sorted by number (equal numbers keep their
// order), cut at the list's ten places.
TEST(ListesFlexions, FusionTrieeStableEtBornee) {
  const auto liste = [](std::initializer_list<std::pair<int, int>> r) {
    rdico::ListeFlexions l{};
    std::size_t i = 0;
    for (auto [no, regions] : r) {
      l[i].NoFlexion = static_cast<std::uint8_t>(no);
      l[i++].Regions = static_cast<std::uint8_t>(regions);
    }
    return l;
  };
  const auto lu = [](const rdico::ListeFlexions& l) {
    std::vector<std::pair<int, int>> r;
    for (const auto& f : l) r.emplace_back(f.NoFlexion, f.Regions);
    return r;
  };
  rdico::ListeFlexions a = liste({{7, 1}, {3, 1}, {7, 2}});
  rdico::AjouteUniqueEtTrieListeNosFlexions(a, liste({{5, 3}, {3, 3}, {1, 3}, {5, 1}}));
  const std::vector<std::pair<int, int>> attendu{{1, 3}, {3, 1}, {5, 3}, {7, 1}, {7, 2}, {255, 0}, {255, 0},
                                                 {255, 0}, {255, 0}, {255, 0}};
  EXPECT_EQ(lu(a), attendu);
  // Twenty distinct numbers: the ten smallest stay.
  rdico::ListeFlexions b = liste({{20, 0}, {18, 0}, {16, 0}, {14, 0}, {12, 0}, {10, 0}, {8, 0}, {6, 0}, {4, 0}, {2, 0}});
  rdico::AjouteUniqueEtTrieListeNosFlexions(
      b, liste({{19, 0}, {17, 0}, {15, 0}, {13, 0}, {11, 0}, {9, 0}, {7, 0}, {5, 0}, {3, 0}, {1, 0}}));
  for (std::size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i].NoFlexion, i + 1);
}

}  // namespace
