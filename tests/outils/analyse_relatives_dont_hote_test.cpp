// verbule analyse --json on the built dictionary: «dont» opens a relative
// clause, hung under its verb, that completes the antecedent: as the
// complement of the clause's subject («dont la configuration est…», relation
// 178) or of the verb itself («dont il parle», the «de» object 85).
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
  };
  VerifieLiens(cas, "analyse_relatives_dont", true);
}

}  // namespace
