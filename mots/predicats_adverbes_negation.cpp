// Adverb and negation word predicates.
#include "mots/predicats_adverbes_negation.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool EstTrait1009(Mot* m) { return m->ATrait(1009); }

bool EstMotPlusAdvComparOuMoinsAdvCompar(Mot* m) {
  return m->EstMotFixe(MotFixePlusAdvCompar) || m->EstMotFixe(MotFixeMoinsAdvCompar);
}
bool EstMotPeutEtre(Mot* m) { return m->EstMotFixe(MotFixePeutEtre); }
bool EstMotFortAdv(Mot* m) { return m->EstMotFixe(MotFixeFortAdv); }
bool EstMotVite(Mot* m) { return m->EstMotFixe(MotFixeVite); }
bool EstMotPresOuAutour(Mot* m) { return m->EstMotFixe(MotFixePresAdv) || m->EstMotFixe(MotFixeAutour); }
