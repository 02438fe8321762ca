// Probability and doubt predicates of a reading.
#include "mots/predicats_emojis_formes_relais.h"

#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

bool EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(Mot* m) {
  return !m->ADrapeauLexie3() && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}
bool EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuseNiOrigine1A5(Mot* m) {
  return EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstLectureDouteuseOuTrait1226(Mot* m) { return EstLectureDouteuse(m) || m->ATrait(1226); }
bool EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(Mot* m) {
  return EstLectureDouteuse(m) || m->ATrait(1226) || m->DonnePourcentage() <= 109;
}
bool EstMotSaufOrigine1A5(Mot* m) { return m && !m->EstOrigineEntre1Et5(false); }

bool EstDrapeauMorpho2(Mot* m) { return m && m->EstDrapeauMorpho2(); }
