// verbule analyse --json on the built dictionary: «dont» opens a relative
// clause, hung under its verb, that completes the antecedent: as the
// complement of the clause's subject («dont la configuration est…», relation
// 178) or of the verb itself («dont il parle», the «de» object 85), or on a
// coordination of clauses (69).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseRelativesDont, DontSousLeVerbeDeLaRelative) {
  const std::vector<CasLien> cas = {
      {"Exim, dont la configuration peut être découpée, marche.", "peut", 178, "dont"},
      {"Exim, dont la configuration peut être découpée, marche.", "Exim", 271, "peut"},
      {"Il y a des blancs, dont le premier est le nom.", "est", 178, "dont"},
      {"Il y a des blancs, dont le premier est le nom.", "blancs", 271, "est"},
      {"Le fichier dont il parle est petit.", "parle", 85, "dont"},
      {"Le fichier dont il parle est petit.", "fichier", 271, "parle"},
      // «il» is no group that «dont» completes: the verb takes it.
      {"Le fichier dont il parle est petit.", nullptr, 178, "dont"},
      // Before clauses in coordination, «dont» hangs on the coordination:
      // completing the subject of the first, it would stand for each.
      {"J'ai des disques, dont certains sont occupés et d'autres sont libres.", "disques", 271, "sont"},
      {"J'ai des disques, dont certains sont occupés et d'autres sont libres.", "occupés", 295, "certains"},
      {"J'ai des disques, dont certains sont occupés et d'autres sont libres.", nullptr, 178, "dont"},
  };
  VerifieLiens(cas, "analyse_relatives_dont", true);
}

// «dont» before a bare group picks out some of the antecedent's members; a
// focus adverb after it («dont notamment») modifies «dont» itself.
TEST(AnalyseRelativesDont, DontSuiviDUnAdverbeDeFocalisation) {
  const std::vector<CasLien> cas = {
      {"Il a plusieurs enfants, dont notamment deux filles.", "filles", 244, "dont"},
      {"Il a plusieurs enfants, dont notamment deux filles.", "dont", 25, "notamment"},
      {"La région compte plusieurs villes, dont surtout Lyon et Grenoble.", "dont", 25, "surtout"},
      {"Il faut protéger plusieurs partitions, dont en particulier la partition d'échange.", "dont", 25,
       "en particulier"},
      {"Il a visité plusieurs pays, dont principalement la France.", "France", 244, "dont"},
  };
  VerifieLiens(cas, "analyse_relatives_dont_focalisation", true);
}

}  // namespace
