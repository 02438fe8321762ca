// verbule analyse --json on the built dictionary: «tout» as a modifier of an
// adjective, as a determiner before a determined noun, and as a pronoun.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseTout, PhrasesReelles) {
  const std::vector<CasLien> cas = {
      // Before an adjective: the invariable or singular form modifies the
      // adjective, never the verb; a plural form takes up the plural subject.
      {"Elle est toute contente.", "contente", 32, "toute"},
      {"Il est tout content.", "content", 32, "tout"},
      {"Il est tout content.", nullptr, 64, "tout"},
      {"Ils sont tout contents.", "contents", 32, "tout"},
      {"Ils sont tous contents.", "sont", 312, "tous"},
      {"Elles sont toutes seules.", "sont", 312, "toutes"},
      // «seul» is no noun that «tout» determines.
      {"Il est tout seul.", nullptr, 122, "tout"},
      // Before an adverb of manner, and before «en» with a gerund.
      {"Il vient tout simplement.", "simplement", 34, "tout"},
      {"Elle est partie tout en courant.", "courant", 315, "tout"},
      // Before a determined noun.
      {"Toute la ville dort.", "ville", 257, "Toute"},
      {"Tous les enfants jouent.", "enfants", 257, "Tous"},
      {"Il a mangé tout le gâteau.", "gâteau", 257, "tout"},
      // The agreement error keeps the determiner reading.
      {"Tout la ville dort.", "ville", 257, "Tout"},
      // Taking up the subject or the object before a participle.
      {"Ils ont tous mangé.", "mangé", 312, "tous"},
      {"Elles ont toutes réussi leur examen.", "réussi", 312, "toutes"},
      {"Je les ai tous vus.", "vus", 311, "tous"},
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
