// verbule analyse --json on the built dictionary: attachments that the
// parser made before the attachment vetoes and that they now refuse.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseVetos, AttachementsRefuses) {
  const std::vector<CasLien> cas = {
      // Without the vetoes: «est» -64-> «donc» over «pas près», «près» an adverb
      // with «pas» (25). The dependent-side veto refuses the adverb group that
      // waits for its «de» (step «trait bit 100»): «pas» is the negation of «est».
      {"Le projet n'est donc pas près de disparaître…", nullptr, 64, "donc"},
      {"Le projet n'est donc pas près de disparaître…", "est", 26, "pas"},
      {"Le projet n'est donc pas près de disparaître…", "pas", 25, "donc"},
  };
  VerifieLiens(cas, "vetos");
}

// A number right after a preposition still determines its noun, and that
// noun group is a complement.
TEST(AnalyseVetos, NombreApresPreposition) {
  const std::vector<CasLien> cas = {
      {"Ils sont ici depuis deux jours.", "jours", 122, "deux"},
      {"Ils sont ici depuis deux jours.", "sont", 62, "jours"},
  };
  VerifieLiens(cas, "vetos_nombre");
}

}  // namespace
