// Least bodies of the node tests of the subject-verb agreement written later.
#include "analyse/accord_sujet_verbe.h"
#include "kdt/a_ecrire.h"

// The lexeme's mark is dictionary data our lexicon does not hold.
bool EstVerbeMarque375(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeMarque375);
  return false;
}
