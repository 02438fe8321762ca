// Where the letters of an abbreviated doublet take over the form they follow.
#include <gtest/gtest.h>

#include "analex/analex_doublets.h"

namespace {

TEST(CoupureDoubletAbrege, LettresQuiRemplacentOuSAjoutent) {
  struct Cas {
    const char* combine;
    const char* lettres;
    const char* suffixe;
    bool pluriel;
    int attendu;
  };
  const Cas cas[] = {
      {"directeurtrice", "trice", "·trice", false, 5},  // «direc» + «trice»
      {"fierère", "ère", "/ère", false, 2},             // «fi» + «ère»
      {"directeurtrices", "trices", "·trice·s", true, 5},  // «direc» + «trices»
      {"lecteurrice", "rice", "·rice", false, -1},         // «r» meets «r»: read as a doubled consonant
      {"amies", "es", "·e·s", false, 3},                // the letters follow «ami»
      {"bonne", "ne", "·ne", false, -1},                // the consonant doubles
      {"chefe", "fe", "·fe", false, -1},
      {"amise", "e", "·e", false, -1},                  // one or two letters are appended
      {"grises", "es", "·es", false, -1},               // a form ending in «s», singular reading
      {"grises", "es", "·es", true, 3},
      {"e", "e", "·e", false, -1},                      // no form before the letters
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CoupureDoubletAbrege(kdt::ChaineN(c.combine), kdt::ChaineN(c.lettres), kdt::ChaineN(c.suffixe),
                                   c.pluriel),
              c.attendu)
        << c.combine;
}

}  // namespace
