// verbule analyse --json on the built dictionary: «quelques» after a
// determiner is an epithet before the noun («les quelques livres»); alone
// before the noun it stays the determiner.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseQuelques, ApresUnDeterminantOuSeul) {
  const std::vector<CasLien> cas = {
      // These fell back: no rule joins a determiner to «quelques» + noun.
      {"Les quelques livres qui restent sont anciens.", "livres", 151, "quelques"},
      {"Les quelques livres qui restent sont anciens.", "livres", 271, "restent"},
      {"Ces quelques mots suffisent.", "mots", 151, "quelques"},
      {"J'ai lu les quelques pages.", "pages", 122, "les"},
      // The relative clause agrees with the determined noun, not with the
      // complement's noun (it hung on «laboratoire» through «ordinateurs»
      // read as an adjective).
      {"Pour les quelques ordinateurs du laboratoire qui utilisent Testing, les administrateurs décident de "
       "configurer APT.",
       "ordinateurs", 271, "utilisent"},
      // Without a determiner before it, «quelques» is the determiner.
      {"Quelques amis sont venus.", "amis", 122, "Quelques"},
      {"Depuis quelques jours, il pleut.", "jours", 122, "quelques"},
  };
  VerifieLiens(cas, "analyse_quelques", true);
}

}  // namespace
