// Context word tests of the lexical passes around verbs and clitics: the
// signs that open an inner segment before a word. Read-only.
#include "mots/predicats_contextes_verbes_clitiques.h"

#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"

bool EstTiretVirguleOuGuillemetOuvrant(Mot* m) {
  return m->EstCategorie(188) || m->EstCategorie(184) || m->EstDrapeauMorpho2() || EstGuillemetOuvrant(m);
}
