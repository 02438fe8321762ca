// Least bodies of the reading queries of the subject-verb agreement and the
// noun vetoes written later: they read lexeme data our lexicon does not hold.
#include "kdt/a_ecrire.h"
#include "mots/predicats_lectures_accord.h"

bool EstVerbeMarque375(const Mot*) {
  VERBULE_A_ECRIRE(Mot::EstVerbeMarque375);
  return false;
}
