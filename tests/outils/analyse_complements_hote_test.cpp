// verbule analyse --json on the built dictionary: complements of nouns,
// pronouns, adverbs and interjections, place and participial complements,
// exclamatives, distributives and juxtaposed elements, in the trees of real
// sentences that parse completely.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

struct Lien {
  const char* tete;  // null: the relation must not reach `dependant` at all
  int relation;
  const char* dependant;
};

struct Phrase {
  const char* texte;
  std::vector<Lien> liens;
};

void VerifiePhrases(const std::vector<Phrase>& phrases, const std::string& nom) {
  std::vector<std::string> textes;
  for (const Phrase& p : phrases) textes.push_back(p.texte);
  const auto r = AnalysePhrasesEnJson(textes, nom);
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const auto& j = r.segments[i];
    ASSERT_FALSE(j["arbre"].is_null()) << phrases[i].texte;
    EXPECT_FALSE(j["secours"].get<bool>()) << phrases[i].texte << "\n" << j["arbre"].dump();
    for (const Lien& l : phrases[i].liens) {
      if (l.tete)
        EXPECT_TRUE(ALien(j["arbre"], l.tete, l.relation, l.dependant))
            << phrases[i].texte << " " << l.relation << "\n" << j["arbre"].dump();
      else
        EXPECT_FALSE(ALienVers(j["arbre"], l.relation, l.dependant))
            << phrases[i].texte << " " << l.relation << "\n" << j["arbre"].dump();
    }
  }
}

// Exclamatives, place complements, distributives and juxtaposed elements.
TEST(AnalyseComplements, ExclamatifsLieuxDistributifsEtJuxtaposes) {
  VerifiePhrases(
      {
          {"Que tu es belle !", {{"es", 70, "Que"}}},
          {"J'y vais.", {{"vais", 72, "y"}}},
          {"Ils partent chacun de leur côté.", {{"partent", 78, "chacun"}}},
          {"Ceci dit, il part.", {{",", 75, "Ceci dit"}}},
      },
      "complements_circonstanciels");
}

// Complements of nouns, proper nouns and nominal groups.
TEST(AnalyseComplements, ComplementsDuNom) {
  VerifiePhrases(
      {
          {"la maison de mon père", {{"maison", 92, "père"}}},
          {"le livre sur la table", {{"livre", 92, "table"}}},
          {"Paris de mon enfance", {{"Paris", 92, "enfance"}}},
      },
      "complements_nom");
}

}  // namespace
