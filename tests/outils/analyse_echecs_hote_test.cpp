// verbule analyse --json on the built dictionary: short everyday sentences
// that used to end in the fallback tree now parse whole, with the links that
// were missing; the words a construction does not admit take no such link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// The sentence parses whole and its tree holds the link `tete` → `dependant`.
struct CasComplet {
  const char* phrase;
  const char* tete;
  int relation;
  const char* dependant;
};

TEST(AnalyseEchecs, PhrasesCompletes) {
  const std::vector<CasComplet> cas = {
      // «ne … que»: the restriction's trait leaves the verb once its
      // complement follows, so the closed sentence is no longer refused.
      {"Il n’exécutera que les commandes nécessaires.", "exécutera", 268, "que"},
      {"Il n’exécutera que les commandes nécessaires.", "exécutera", 81, "commandes"},
      {"Elle ne lit que des romans.", "lit", 81, "romans"},
      // An adjective takes the complement its construction admits: «de» + infinitive.
      {"Il est préférable de partir.", "préférable", 91, "partir"},
      {"Il est difficile de comprendre ce texte.", "difficile", 91, "comprendre"},
      {"Il est possible de modifier ce paramètre.", "possible", 91, "modifier"},
      {"Chaque commande exécutée est susceptible d'effacer des éléments de preuve.", "susceptible", 91, "effacer"},
      {"Vous devriez être capable d'apprendre la plupart des choses par vous-même.", "capable", 91, "apprendre"},
      // «pour» + a bare number counts the persons a thing is for.
      {"Je réserve la table pour quatre.", "quatre", 244, "pour"},
      {"C'est pour deux.", "deux", 244, "pour"},
      // «place» names the way of an address, as «rue» does.
      {"La pharmacie se trouve place de la République.", "trouve", 72, "place"},
      // «tous les» + an hour or its parts is a time complement, as with a day.
      {"Le train part toutes les heures.", "part", 292, "heures"},
      {"La navette part toutes les demi-heures.", "part", 292, "demi-heures"},
  };
  std::vector<std::string> phrases;
  for (const CasComplet& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_echecs");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    const CasComplet& c = cas[i];
    ASSERT_FALSE(j["arbre"].is_null()) << c.phrase;
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_TRUE(ALien(j["arbre"], c.tete, c.relation, c.dependant)) << c.phrase << "\n" << j["arbre"].dump();
  }
}

TEST(AnalyseEchecs, ConstructionsAbsentes) {
  // «bleu» and «rapide» have no «de» + infinitive construction: the
  // infinitive is not their complement.
  const std::vector<CasLien> cas = {
      {"Le ciel est bleu de partir.", nullptr, 91, "partir"},
      {"Le train est rapide de rouler.", nullptr, 91, "rouler"},
  };
  VerifieLiens(cas, "analyse_echecs_absentes");
}

}  // namespace
