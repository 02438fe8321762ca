// Participle, auxiliary and verb-form word predicates.
#include "mots/predicats_participes_formes_verbales.h"

#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

bool EstCategParticipePasse208(Mot* m) { return m->EstCategorie(208); }

bool EstCategParticipePasse208EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return m->EstCategorie(208) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}
