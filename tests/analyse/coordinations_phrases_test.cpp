// Verbs coordinated under one subject after a complement that a comma
// detaches («Ensuite, il mange et boit.»), on the parse of real sentences:
// the subject is shared, so the complement hangs from the coordination.
#include <gtest/gtest.h>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"

namespace {

using essai::Lien;
using essai::TrouveLien;

class CoordinationsPhrases : public essai::RacinesPhrases {};

TEST_F(CoordinationsPhrases, ComplementDetacheAvantSujetPartage) {
  struct Cas {
    const char* phrase;
    const char* complement;  // the word of the detached complement
  };
  const Cas cas[] = {
      {"Ensuite, il mange et boit.", "Ensuite"},
      {"Hier, il a mangé et bu.", "Hier"},
      {"Cependant, Paul mange et boit.", "Cependant"},
      {"Par ailleurs, il est internationalisé et relativement bien traduit en français.", "ailleurs"},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      ASSERT_TRUE(racine->EstCoordination()) << k.phrase;
      const Lien l = TrouveLien(racine, k.complement);
      EXPECT_EQ(l.tete, racine) << k.phrase;
      EXPECT_NE(l.relation, 1) << k.phrase;
    });
  }
}

}  // namespace
