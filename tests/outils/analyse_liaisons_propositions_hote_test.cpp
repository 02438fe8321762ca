// verbule on the built dictionary: a coordination of clauses after a colon
// takes its final point and follows the colon; a linking adverb introduces a
// clause alone, after a colon too, and no preposition does.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(LiaisonsPropositionsHote, ArbresChoisis) {
  const std::vector<CasArbre> cas = {
      // Were fallback trees: the second member was asked whether it started
      // the sentence by its own leftmost word.
      {{"Ils font cela : ils lisent et écrivent.", "font", 230, "écrivent"}, 128, 0},
      {{"Il dit : ils lisent et ils écrivent.", "dit", 230, "écrivent"}, 128, 0},
      // «soit» after the colon introduces its clause.
      {{"Il y a deux raisons : soit il pleut, soit il neige.", "neige", 102, "soit"}, 100, 0},
      // Was «avec» as an adverb introducing the clause (relation 102).
      {{"Voici le collègue avec qui je travaille.", nullptr, 102, "avec"}, 128, 0},
      {{"Voici le collègue avec qui je travaille.", "qui", 244, "avec"}, 128, 0},
  };
  VerifieArbres(cas, "liaisons_propositions");
}

}  // namespace
