// Pronoun predicates that are operations of the reading.
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_pronoms_mots.h"

bool Mot::EstOnAvecLectureDeterminant1072() {
  // Word and origin are tested first, so the search for a determiner reading with trait 1072 runs
  // only for a rebuilt «on».
  return EstMotFixe(MotFixeOn) && EstOrigineEntre1Et5(true) &&
         TrouveMotSelon([](Mot* autre) { return EstCategDeterminant53EtTrait1072(autre); }, false, false);
}

bool EstMotSeOrigine3(Mot* m) { return m->EstMotFixe(MotFixeSe) && m->EstOrigine3(true); }
