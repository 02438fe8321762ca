// verbule analyse --json on the built dictionary: comparisons with «plus»,
// «moins», «aussi» … «que» parse whole, the compared element under the
// comparative's head.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseComparatifs, ElementCompareSousLaTete) {
  const std::vector<CasLien> cas = {
      {"Il est plus grand que moi.", "grand", 20, "plus"},
      {"Il est plus grand que moi.", "grand", 265, "que"},
      {"Il est plus grand que moi.", "grand", 261, "moi"},
      {"Elle est moins rapide que son frère.", "rapide", 261, "frère"},
      {"Il court aussi vite que toi.", "vite", 20, "aussi"},
      {"Il court aussi vite que toi.", "vite", 261, "toi"},
      {"Ce livre est plus intéressant que le précédent.", "intéressant", 261, "précédent"},
      {"Je prends la solution la plus simple.", "solution", 150, "simple"},
      {"Voici la maison la plus belle.", "belle", 20, "plus"},
      // «préférer» calls for its comparison («que» for «à»: the faulty turn parses whole).
      {"Je préfère le thé que le café.", "préfère", 265, "que"},
      {"Je préfère le thé que le café.", "préfère", 261, "café"},
  };
  VerifieLiens(cas, "analyse_comparatifs");
}

}  // namespace
