// verbule analyse --json on the built dictionary: «tout» as a modifier of an
// adjective, as a determiner before a determined noun, and as a pronoun.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseTout, PhrasesReelles) {
  const std::vector<CasLien> cas = {
      // Before an adjective: on the adjective, never on the verb.
      {"Elle est toute contente.", "contente", 32, "toute"},
      {"Elles sont toutes seules.", "seules", 32, "toutes"},
      {"Il est tout content.", "content", 32, "tout"},
      {"Il est tout content.", nullptr, 64, "tout"},
      // «seul» is no noun that «tout» determines.
      {"Il est tout seul.", nullptr, 122, "tout"},
      // Before a determined noun.
      {"Toute la ville dort.", "ville", 257, "Toute"},
      {"Tous les enfants jouent.", "enfants", 257, "Tous"},
      {"Il a mangé tout le gâteau.", "gâteau", 257, "tout"},
      // The agreement error keeps the determiner reading.
      {"Tout la ville dort.", "ville", 257, "Tout"},
      // The pronoun: attribute of «être», object, subject; the noun after «le».
      {"C'est tout.", "est", 50, "tout"},
      {"Il mange tout.", "mange", 81, "tout"},
      {"Tous sont venus.", "venus", 295, "Tous"},
      {"Le tout est cher.", "tout", 122, "Le"},
      // Locutions that begin with «tout».
      {"Elle est partie tout de suite.", "partie", 64, "tout de suite"},
      {"Je reviens tout à l'heure.", "reviens", 64, "tout à l’heure"},
  };
  VerifieLiens(cas, "analyse_tout", true);
}

}  // namespace
