// verbule analyse --json on the built dictionary: an unknown word in lower
// case (a command or product name) stands as a subject or an object without
// a determiner.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseMotsInconnus, NomDeCommandeSujetOuObjet) {
  const std::vector<CasLien> cas = {
      {"dpkg gère les paquets.", "gère", 295, "dpkg"},
      {"noauto désactive le montage automatique.", "désactive", 295, "noauto"},
      {"Il utilise dpkg.", "utilise", 81, "dpkg"},
      {"Il installe debclean.", "installe", 81, "debclean"},
  };
  VerifieLiens(cas, "analyse_mots_inconnus", true);
}

}  // namespace
