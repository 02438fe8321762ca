// Context word predicates of determiners and nouns.
#include "mots/predicats_contextes_determinants_noms.h"

#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_ponctuation_limites.h"

bool EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(Mot* m) {
  return m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstCategVirgule, false, true) ||
         m->TrouveMotAGauche(EstMotFrontiere, false, true);
}

bool EstCategDeterminant59Ou58Ou55Ou57(Mot* m) {
  for (typCateg c : {55, 57, 58, 59})
    if (m->EstCategorie(c)) return true;
  return false;
}
