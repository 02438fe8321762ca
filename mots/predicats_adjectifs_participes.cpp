// Adjective and past-participle word predicates.
#include "mots/predicats_adjectifs_participes.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool EstMotTelAdj(Mot* m) { return m->EstMotFixe(MotFixeTelAdj); }
bool EstMotSurAdj(Mot* m) { return m->EstMotFixe(MotFixeSurAdj237) || m->EstMotFixe(MotFixeSurAdj236); }
bool EstParticipePasseOuAdjectifProbableFort(Mot* m) {
  return EstParticipePasseOuAdjectifProbable(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstAdjectifProbableSansTraits1002(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1003) && !m->ATrait(1002) &&
         !m->ATrait(3836);
}
