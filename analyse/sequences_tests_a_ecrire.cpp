// Word tests of the sequence rules whose decision is not written yet: each
// refuses, so its rows propose nothing.

#include "analyse/complement_verbe.h"
#include "analyse/sequences_tests.h"
#include "kdt/a_ecrire.h"

// The verb's argument test is known only by its summary, and our lexicon has
// no argument frames: no complement is admitted.
bool VerifieComplementVerbe(ContexteAnalyse*, Mot*, Mot*, bool) {
  VERBULE_A_ECRIRE(Mot::VerifieComplementVerbe);
  return false;
}
// «est» for «ait» after a «que» further left, certain at 95 %: written and
// measured, the proposal wins where the correct clause gets no tree as good
// («Une fois qu'elle est terminée», «il est probable que la carte ait…»,
// «Maintenant que la base … contient»): any «que» to the left is taken.
bool TesteEsPourAies(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEsPourAies);
  return false;
}
// «de» for «ne» before a verb reading, certain at 100 %: written and
// measured, it fires on correct noun complements («un certain nombre de
// patches», «l'ensemble de règles contenu», «un ensemble de patches») whose
// noun is also read as a probable verb with no compatible form.
bool TesteDePourNe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDePourNe);
  return false;
}
