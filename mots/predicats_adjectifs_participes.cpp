// Adjective and past-participle word predicates.
#include "mots/predicats_adjectifs_participes.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_petites_classes.h"

bool EstMotTelAdj(Mot* m) { return m->EstMotFixe(MotFixeTelAdj); }
bool EstMotSurAdj(Mot* m) { return m->EstMotFixe(MotFixeSurAdj237) || m->EstMotFixe(MotFixeSurAdj236); }
bool EstParticipePasseOuAdjectifProbableFort(Mot* m) {
  return EstParticipePasseOuAdjectifProbable(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstAdjectifProbableSansTraits1002(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1003) && !m->ATrait(1002) &&
         !m->ATrait(3836);
}
bool EstTrait1000OuTrait1005EtCategAdjectif51(Mot* m) {
  return m->EstCategorie(51) && (m->ATrait(1000) || m->ATrait(1005));
}
bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstAdjectifProbableTrait1003(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(m) &&
         (m->ATrait(1003) || EstTrait1000OuTrait1005EtCategAdjectif51(m));
}
bool EstAdjectifProbableTrait1003OuOrdinal(Mot* m) {
  return EstAdjectifProbableTrait1003(m) || EstCategNumeralOrdinal74Ou73Ou75(m);
}
