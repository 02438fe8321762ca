// verbule analyse --json on the built dictionary: determined groups take
// their own category, and a bare noun after a preposition is refused when its
// word reads as a determiner, so «la» before a noun is no noun of its own;
// a lone usual anteposed adjective may still be its epithet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

struct Cas {
  const char* texte;
  const char* tete;  // the retained tree's head word (not «table» read as «tabler»)
  int categorie;     // and its category
  std::vector<std::pair<std::string, std::string>> determinants;  // (noun, determiner) by relation 122
};

// Parses the cases' texts and calls f(i, tree) on each case's retained tree,
// which must be a whole parse, not the fallback.
template <typename C, typename F>
void PourChaqueArbreEntier(const std::vector<C>& cas, const std::string& nom, F f) {
  std::vector<std::string> textes;
  for (const C& c : cas) textes.push_back(c.texte);
  const auto r = AnalysePhrasesEnJson(textes, nom);
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& a = r.segments[i]["arbre"];
    ASSERT_FALSE(a.is_null()) << cas[i].texte;
    EXPECT_FALSE(r.segments[i]["secours"].get<bool>()) << cas[i].texte;
    f(i, a);
  }
}

TEST(AnalyseDeterminants, GroupesDeterminesEtNomsNus) {
  const std::vector<Cas> cas = {
      // «table» read as «tabler» with «le livre sur la» as its subject was the
      // retained tree while «la» could be a bare noun after «sur».
      {"le livre sur la table", "livre", 510, {{"livre", "le"}, {"table", "la"}}},
      {"le chat sur la table", "chat", 510, {{"chat", "le"}, {"table", "la"}}},
      // «La» is the determiner of «question», not a noun with «première» as epithet.
      {"La première question porte sur le type d'installation.", "porte", 320, {{"question", "La"}, {"type", "le"}}},
  };
  PourChaqueArbreEntier(cas, "determinants", [&](std::size_t i, const nlohmann::json& a) {
    EXPECT_EQ(a["mot"]["forme"].get<std::string>(), cas[i].tete) << cas[i].texte << "\n" << a.dump();
    EXPECT_EQ(a["categorie"].get<int>(), cas[i].categorie) << cas[i].texte << "\n" << a.dump();
    for (const auto& [nom, determinant] : cas[i].determinants)
      EXPECT_TRUE(ALien(a, nom, 122, determinant)) << cas[i].texte << " " << nom << "\n" << a.dump();
  });
}

// A bare noun after a preposition takes a lone adjective ordinarily placed
// before the noun as its epithet: the preposition introduces the whole group.
TEST(AnalyseDeterminants, NomNuAvecEpitheteAnteposee) {
  struct CasEpithete {
    const char* texte;
    const char* nom;
    const char* adjectif;
    const char* preposition;
  };
  const std::vector<CasEpithete> cas = {
      {"Ils travaillent en petits groupes.", "groupes", "petits", "en"},
      {"Coupez le pain en gros morceaux.", "morceaux", "gros", "en"},
      {"Ajoutez le sel en grande quantité.", "quantité", "grande", "en"},
      {"Il est en bonne santé.", "santé", "bonne", "en"},
      {"Ils partent par petits groupes.", "groupes", "petits", "par"},
      // The adjective with a degree adverb of its own.
      {"Ils travaillent en très petits groupes.", "groupes", "petits", "en"},
      {"Il est en très bonne santé.", "santé", "bonne", "en"},
  };
  PourChaqueArbreEntier(cas, "epithetes_noms_nus", [&](std::size_t i, const nlohmann::json& a) {
    EXPECT_TRUE(ALien(a, cas[i].nom, 151, cas[i].adjectif)) << cas[i].texte << "\n" << a.dump();
    EXPECT_TRUE(ALien(a, cas[i].nom, 244, cas[i].preposition)) << cas[i].texte << "\n" << a.dump();
  });
}

}  // namespace
