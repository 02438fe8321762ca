// The incident elements of relation 147: which heads take one, how an adverb
// incident is weighed, and the adverbs that are refused.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_incidents.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Lectures;
using essai::Lu;

class Incidents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(Incidents, TeteIncidentePossible) {
  struct Cas {
    const char* nom;
    Lu lu;
    std::uint16_t categorieNoeud;
    bool possible;
  };
  const Cas cas[] = {
      {"nom", {.categorie = 45}, 45, true},          {"préposition", {.categorie = 4}, 4, true},
      {"verbe", {.categorie = 151}, 151, false},     {"participe passé", {.categorie = 205}, 205, false},
      {"déterminant", {.categorie = 53}, 53, false}, {"nœud 49 sur un verbe", {.categorie = 151}, 49, true},
      {"virgule", {.categorie = 184}, 184, false},   {"groupe 263", {.categorie = 51}, 263, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"x", "y"});
    SArbre* n = l.Noeud(l.Ajoute(k.lu));
    n->MetsCategorie(k.categorieNoeud);
    EXPECT_EQ(EstTeteIncidentePossible(n), k.possible) << k.nom;
  }
}

// «avec parfois un suffixe»: an adverb incident after a preposition is
// admitted at 108/128 with trait 1025, at 96/128 without.
TEST_F(Incidents, AdverbeApresPreposition) {
  for (bool trait1025 : {true, false}) {
    Lectures l({"avec", "parfois", "un", "suffixe"});
    SArbre* avec = l.Noeud(l.Ajoute({.categorie = 4, .position = 0}));
    Lu adverbe{.categorie = 35, .position = 1};
    if (trait1025) adverbe.traits = {1025};
    SArbre* parfois = l.Noeud(l.Ajoute(adverbe));
    c_.ReinitialiseEtat();
    EXPECT_TRUE(c_.EvalueIncident(avec, parfois));
    EXPECT_EQ(c_.poids, trait1025 ? 108 : 96);
  }
}

// «même» after a noun, «très» anywhere: refused.
TEST_F(Incidents, AdverbesExclus) {
  Lectures l({"le", "chat", "même", "très", "x"});
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  SArbre* meme = l.Noeud(l.Ajoute({.categorie = 35, .position = 2, .fixe = MotFixeMemeAdv}));
  SArbre* tres = l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .fixe = MotFixeTres}));
  EXPECT_TRUE(EstAdverbeIncidentExclu(&c_, meme, chat));
  EXPECT_FALSE(c_.EvalueIncident(chat, meme));
  EXPECT_TRUE(EstAdverbeIncidentExclu(&c_, tres, chat));
}

}  // namespace
