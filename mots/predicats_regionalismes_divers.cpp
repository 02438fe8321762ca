// Regional-usage and miscellaneous word predicates.
#include "mots/predicats_regionalismes_divers.h"

#include "mots/mot.h"

bool EstCategSymboleEtFormeOuCategSymboleEtForme(Mot* m) {
  if (!m->EstCategorie(197)) return false;
  const std::u16string_view f = m->DonneChaine().Vue();
  return f == u"-" || f == u"\u2011";
}
