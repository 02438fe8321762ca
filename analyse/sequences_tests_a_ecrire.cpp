// Word tests of the sequence rules whose decision is not written yet: each
// refuses, so its rows propose nothing.

#include "analyse/complement_verbe.h"
#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_noms_verbes.h"
#include "analyse/sequences_tests.h"
#include "kdt/a_ecrire.h"

// The verb's argument test is known only by its summary, and our lexicon has
// no argument frames: no complement is admitted.
bool VerifieComplementVerbe(ContexteAnalyse*, Mot*, Mot*, bool) {
  VERBULE_A_ECRIRE(Mot::VerifieComplementVerbe);
  return false;
}

// Named by the test of «la» typed for «là» with no condition of its own.
bool EstPlusMoinsOuAdverbeTrait993(Mot*) {
  VERBULE_A_ECRIRE(EstPlusMoinsOuAdverbeTrait993);
  return false;
}
// «est» for «ait» after a «que» further left, certain at 95 %: written and
// measured (body in the history), the proposal wins where the correct clause
// gets no tree as good («Une fois qu'elle est terminée»: «une fois que» is not
// read as a conjunction, and «qu'» + «ait terminée» makes an object clause).
bool TesteEsPourAies(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEsPourAies);
  return false;
}
// «non» for «n'ont»: written and measured, «et non pas dans celui…» then
// reports a missing «ne» on «se situe» (the clause has no good tree: «non»
// is read as a noun, and a «ne» proposal nearby lets the missing-«ne» check
// fire).
bool TesteNonPourNeAvoir(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteNonPourNeAvoir);
  return false;
}
// «de» for «ne» before a verb reading, certain at 100 %: written and measured,
// it fires on correct noun complements («un certain nombre de patches», «de
// manière séparée») while the compatible-form test of their noun readings
// answers false.
bool TesteDePourNe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDePourNe);
  return false;
}
// «deux» for «d’eux»: written and measured, the uncertain reading surfaces in
// fallback trees of correct sentences («deux valeurs sont possibles» in a long
// line), with the plural of «lui» given as «leur» instead of «eux».
bool TesteDeuxPourDeLui(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDeuxPourDeLui);
  return false;
}
