// The word tests that messages hand to searches or ask directly: the
// inflection information 1717 and the verb of mode bit 8.
#include <gtest/gtest.h>

#include "lectures_essai.h"
#include "mots/predicats_regionalismes_divers.h"

using essai::Lectures;
using essai::Lu;

namespace {

// Checks two predicates on readings built from a few chosen fields. The verb table starts from an
// accepted reading, category 151 with mode 8, and the refused rows each change or add one field.
TEST(PredicatsMessages, VerbeDeModeBit8SaufOrigineDouteuse) {
  struct Cas {
    Lu lu;
    // Modes 8 | 1 still pass while 4 fails, so the bit is tested, not the whole value.
    bool attendu;
  } cas[] = {
      {Lu{.categorie = 151, .modes = 8}, true},
      {Lu{.categorie = 151, .modes = 8 | 1}, true},
      {Lu{.categorie = 151, .modes = 4}, false},
      {Lu{.categorie = 45, .modes = 8}, false},
      {Lu{.categorie = 151, .modes = 8, .origine = 3}, false},
      {Lu{.categorie = 151, .modes = 8, .attribut = 1}, false},
  };
  for (const Cas& c : cas) {
    // A fresh sentence per row keeps earlier readings out of the answer.
    Lectures l({"finis"});
    EXPECT_EQ(EstVerbeEtModesBit8SaufOrigine1A6(l.Ajoute(c.lu)), c.attendu)
        << c.lu.categorie << " " << int(c.lu.modes) << " " << c.lu.origine << " " << int(c.lu.attribut);
  }
}

TEST(PredicatsMessages, InfoFlexion1717) {
  Lectures l({"dollars"});
  EXPECT_TRUE(EstInfoFlexion1717(l.Ajoute(Lu{.categorie = 45, .infos = {1717}})));
  EXPECT_FALSE(EstInfoFlexion1717(l.Ajoute(Lu{.categorie = 45, .infos = {1703}})));
}

}  // namespace
