// Conjunction word predicates.
#include "mots/predicats_conjonctions.h"

#include "mots/mot.h"

bool EstCategConjonctionParmi8(Mot* m) {
  for (typCateg c : {157, 164, 168, 167, 155, 165, 166, 172})
    if (m->EstCategorie(c)) return true;
  return false;
}
