// verbule corrige on the built dictionary: a lemma the lexicon gives only in
// its reformed spelling («paraitre», «connaitre», «maitre») is filed under
// the word of its classic spelling, so it keeps that word's constructions:
// «il parait que» opens a completive as «il paraît que» does. The impersonal
// verbs «apparaître», «s'avérer», «ressortir», «résulter» open one
// too, so the agreement inside it is checked.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(OrthographeRectifiee, LeMotClassiqueGardeSesConstructions) {
  VerifieTrouvees({
      {"Il parait que le restaurant est excellente.", {"32-42 excellente AccordAttributAvecAgent_Masculin → excellent"}},
      {"Il paraît que le restaurant est excellente.", {"32-42 excellente AccordAttributAvecAgent_Masculin → excellent"}},
      {"Il parait qu'il pleut.", {}},
      {"Il apparait qu'elle est partie.", {}},
      {"Ça coute cher, mais le maitre des lieux est généreux.", {}},
      {"Il faut reconnaitre ses erreurs.", {}},
      {"Il est né en aout.", {}},
  });
}

TEST(OrthographeRectifiee, VerbesImpersonnelsSuivisDUneCompletive) {
  VerifieTrouvees({
      {"Il apparaît que les résultats sont meilleur.", {"35-43 meilleur AccordAttributAvecAgent_Pluriel → meilleurs"}},
      {"Il apparait que les résultats sont meilleur.", {"35-43 meilleur AccordAttributAvecAgent_Pluriel → meilleurs"}},
      {"Il s'avère que les résultats sont meilleur.", {"34-42 meilleur AccordAttributAvecAgent_Pluriel → meilleurs"}},
      {"Il ressort que les résultats sont meilleur.", {"34-42 meilleur AccordAttributAvecAgent_Pluriel → meilleurs"}},
  });
}

}  // namespace
