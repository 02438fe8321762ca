// verbule analyse --json on the built dictionary: a participial clause with
// its own subject («Le système étant prêt, …») is a complement of the main
// verb, its noun group the agent (291) of the participle, whatever the main
// subject; before, only a subject that agreed with the noun group parsed,
// as that group put forward.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseParticipialesAbsolues, GroupeAgentDuParticipe) {
  const std::vector<CasLien> cas = {
      {"Le système étant prêt, on part.", "étant", 291, "système"},
      {"Le système étant prêt, nous partons.", "partons", 62, "étant"},
      {"Le temps étant mauvais, nous sommes restés.", "étant", 291, "temps"},
      {"On part, le système étant prêt.", "étant", 291, "système"},
      {"Le système étant prêt, il part.", "étant", 291, "système"},
  };
  VerifieLiens(cas, "analyse_participiales_absolues", true);
}

// A time noun and its participle opening the sentence before a comma: the
// noun group is the clause the main verb takes, the participle its epithet.
TEST(AnalyseParticipialesAbsolues, NomDeTempsEtSonParticipe) {
  const std::vector<CasLien> cas = {
      {"La soirée finie, nous sommes rentrés.", "rentrés", 62, "soirée"},
      {"La soirée finie, nous sommes rentrés.", "soirée", 150, "finie"},
      {"La nuit tombée, nous sommes partis.", "partis", 62, "nuit"},
  };
  VerifieLiens(cas, "analyse_participiales_absolues_temps", true);
}

// A noun group ending in a bare participle, opening the sentence before its
// comma, is that clause even where the subject pronoun could take it up; a
// group without a participle is still set forward.
TEST(AnalyseParticipialesAbsolues, PasUnGroupeMisEnEvidence) {
  const std::vector<CasLien> cas = {
      {"Le travail terminé, il est rentré.", "rentré", 62, "travail"},
      {"La porte fermée, elle est partie.", "partie", 62, "porte"},
      {"Mon frère, il est grand.", "est", 142, "frère"},
  };
  VerifieLiens(cas, "analyse_participiales_absolues_reprise", true);
}

}  // namespace
