// verbule analyse --json on the built dictionary: every form of «lequel»,
// «auquel» and «duquel» (and «à laquelle», «de laquelle» read as one word)
// is the relative pronoun of its family, which introduces the clause after a
// preposition or alone; and «différentes», like «différents», determines a
// noun.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseRelativesLequel, ToutesLesFormesIntroduisentLaRelative) {
  const std::vector<CasLien> cas = {
      // A preposition before the forms of «lequel».
      {"C'est la ville dans laquelle il vit.", "vit", 62, "laquelle"},
      {"Chaque ligne contient une liste d'adresses vers lesquelles il pointe.", "pointe", 62, "lesquelles"},
      {"Il existe des mécanismes par lesquels un processus peut ouvrir sa mémoire.", "peut", 62, "lesquels"},
      // «à laquelle» and «auxquels» as «auquel», «desquels» as «duquel».
      {"Elle spécifie la fréquence à laquelle le cache sera épuré.", "épuré", 62, "à laquelle"},
      {"Ce sont des outils auxquels il tient.", "tient", 84, "auxquels"},
      {"Ce sont des projets à la fin desquels il écrit.", "écrit", 69, "desquels"},
      {"Différentes étapes jalonnent le processus d'acceptation.", "étapes", 122, "Différentes"},
      {"Différentes étapes jalonnent le processus d'acceptation.", "jalonnent", 295, "étapes"},
  };
  VerifieLiens(cas, "analyse_relatives_lequel", true);
}

}  // namespace
