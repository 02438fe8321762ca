// verbule analyse --json on the built dictionary: the second end of an
// interval introduced by «à» (relation 141), «tel que» and its complement
// (relations 302 and 304), «tel que» + a clause of conformity before or
// after the verb (305), and the punctuation of an interjection (relation 237).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseIntervallesSymboles, LiensDesPhrases) {
  const std::vector<CasLien> cas = {
      {"Le magasin est ouvert de 9 h à 18 h.", "9\u00A0h", 141, "18\u00A0h"},
      {"Des villes telles que Paris et Lyon.", "telles", 302, "que"},
      {"Des villes telles que Paris et Lyon.", "telles", 304, "Lyon"},
      {"Tel qu'il l'avait promis, il est venu.", "venu", 305, "Tel"},
      {"Il est venu, tel qu'il l'avait promis.", "venu", 305, "tel"},
      {"Oh ! quelle surprise !", "Oh", 237, "!"},
  };
  VerifieLiens(cas, "analyse_intervalles_symboles", true);
}

}  // namespace
