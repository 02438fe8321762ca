// Screening of multi-word dictionary forms by code with the language model.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <unordered_set>

#include "analex/analex.h"
#include "analex/relais_analyseur_simple.h"
#include "dico/formes/info_forme_dico_francais.h"

namespace {

Analex::FormeFR Forme(const char* texte, std::uint16_t debut, std::vector<std::uint16_t> codes,
                      std::uint16_t categorie = 45) {
  auto f = std::make_shared<rdico::InfoFormeDicoFrancais>();
  f->Forme = kdt::ChaineN(texte);
  f->Debut = debut;
  f->InfoMot->NoCateg = categorie;
  f->CodesAjoutes = std::make_unique<std::vector<std::uint16_t>>(std::move(codes));
  return f;
}

// A model that knows a few word sequences (joined by blanks); anything else
// scores -30.
struct Tri {
  explicit Tri(std::map<std::string, double> scores) : analex(nullptr) {
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
    relais.MetsModele([scores](const std::vector<kdt::ChaineN>& mots) {
      std::string t;
      for (const auto& m : mots) t += (t.empty() ? "" : " ") + m.PreteUTF8();
      auto it = scores.find(t);
      return it == scores.end() ? -30.0 : it->second;
    });
  }
  std::vector<std::string> Garde(const std::vector<Analex::FormeFR>& formes) {
    std::map<int, std::vector<Analex::FormeFR>> parDebut;
    un.clear(), deux.clear(), a.clear();
    analex.TrieFormesParCode(formes, parDebut, un, deux, a);
    std::vector<std::string> r;
    for (auto& [d, l] : parDebut)
      for (auto& f : l) r.push_back(std::to_string(d) + ":" + f->Forme.PreteUTF8());
    return r;
  }
  RelaisAnalyseurSimple relais;
  Analex analex;
  std::set<std::uint16_t> un, deux;
  std::unordered_set<std::uint16_t> a;
};

}  // namespace

TEST(AnalexCodes, PositionsEtModele) {
  Tri t({{"pomme de", -10.0}, {"au fait", -20.5}, {"tout à", -21.0}, {"tout-à", -12.0}});
  // Code 1 at two positions, plausible; code 2 at three positions: never scored.
  const std::vector<Analex::FormeFR> formes = {
      Forme("pomme", 0, {1}), Forme("de", 6, {1}), Forme("a", 0, {2}), Forme("b", 2, {2}), Forme("c", 4, {2}),
  };
  EXPECT_EQ(t.Garde(formes), (std::vector<std::string>{"0:pomme", "6:de"}));
  EXPECT_EQ(t.deux, (std::set<std::uint16_t>{1}));
  EXPECT_TRUE(t.un.empty());
  const int scores = t.relais.NbScores();
  EXPECT_LE(scores, 2);  // one verdict for code 1, scored at most twice (blanks, then joined)

  // -20.5 exactly is plausible; below it the hyphenated spelling is tried.
  EXPECT_EQ(t.Garde({Forme("au", 0, {3}), Forme("fait", 3, {3})}), (std::vector<std::string>{"0:au", "3:fait"}));
  EXPECT_EQ(t.Garde({Forme("tout", 0, {4}), Forme("à", 5, {4})}), (std::vector<std::string>{"0:tout", "5:à"}));
  EXPECT_EQ(t.a, (std::unordered_set<std::uint16_t>{4}));
  EXPECT_TRUE(t.Garde({Forme("nul", 0, {5}), Forme("part", 4, {5})}).empty());
}

TEST(AnalexCodes, UnePositionEtPrefixes) {
  Tri t({{"pomme de terre", -8.0}, {"pommedeterre", -12.0}});
  // All forms at one position: their own texts decide; a single-word text never does.
  EXPECT_EQ(t.Garde({Forme("pomme de terre", 0, {1})}), (std::vector<std::string>{"0:pomme de terre"}));
  EXPECT_EQ(t.un, (std::set<std::uint16_t>{1}));
  EXPECT_TRUE(t.Garde({Forme("pommedeterre", 0, {2})}).empty());
  // With several forms the blank spelling must beat the joined one.
  Tri u({{"pomme de terre", -8.0}, {"pommedeterre", -5.0}});
  EXPECT_TRUE(u.Garde({Forme("pomme de terre", 0, {1}), Forme("pomme de terre", 0, {1}, 51)}).empty());

  // A prefix form at the start keeps its code only beside a function word of the same code.
  Tri p({{"anti de", -5.0}, {"le de", -5.0}});
  EXPECT_TRUE(p.Garde({Forme("anti", 0, {7}, 2), Forme("de", 5, {7})}).empty());
  EXPECT_EQ(p.Garde({Forme("anti", 0, {7}, 2), Forme("le", 0, {7}, 53), Forme("de", 5, {7})}),
            (std::vector<std::string>{"0:le", "5:de"}));
}

TEST(AnalexCodes, SansAnalyseurToutPasse) {
  Analex a(nullptr);
  a.Reinitialise();
  std::map<int, std::vector<Analex::FormeFR>> parDebut;
  std::set<std::uint16_t> un, deux;
  std::unordered_set<std::uint16_t> codesA;
  a.TrieFormesParCode(
      {Forme("nul", 0, {5}), Forme("part", 4, {5}), Forme("x", 0, {6}), Forme("y", 2, {6}), Forme("z", 3, {6})},
      parDebut, un, deux, codesA);
  ASSERT_EQ(parDebut.size(), 2u);
  EXPECT_EQ(parDebut[0].size(), 1u);  // «x» of code 6 (three positions) is dropped
  EXPECT_EQ(parDebut[4].size(), 1u);
}
