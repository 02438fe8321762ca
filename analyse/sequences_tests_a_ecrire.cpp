// Word tests of the sequence rules whose decision is not written yet: each
// refuses, so its rows propose nothing.

#include "analyse/sequences_tests.h"
#include "kdt/a_ecrire.h"

// «est» for «ait» after a «que» further left, certain at 95 %: written and
// measured, the proposal wins where the parser finds no good tree for the
// correct indicative clause after a conjunction ending in «que» («alors que
// la carte est sous tension», «Maintenant que la base … contient, il est
// temps», «une socket nommée est que»).
bool TesteEsPourAies(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteEsPourAies);
  return false;
}
// «de» for «ne» before a verb reading, certain at 100 %: written, it needs
// the real SontFormesCompatibles; with its least body no verb reading has a
// compatible form and its proposal wins on noun complements («un certain nombre
// de patches», «l'ensemble de règles contenu»).
bool TesteDePourNe(Mot*, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(TesteDePourNe);
  return false;
}
