// verbule analyse --json on the built dictionary: a transitive verb's past
// participle after «être» reads as a passive, whose subject is the noun
// before the auxiliary (not an object placed before the verb), and the
// sentence gets a complete tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalysePassifs, SujetDuPassif) {
  const std::vector<CasLien> cas = {
      {"Les données sont structurées.", "structurées", 52, "sont"},
      {"Les données sont structurées.", "structurées", 295, "données"},
      {"Les données sont structurées.", nullptr, 81, "données"},
      {"La méthode est appelée par le serveur.", "appelée", 295, "méthode"},
      {"Il est utilisé pour déboguer le noyau.", "utilisé", 295, "Il"},
  };
  VerifieLiens(cas, "analyse_passifs", true);
}

}  // namespace
