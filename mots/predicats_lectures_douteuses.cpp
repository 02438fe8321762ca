// Doubtful and probable readings, and the comma predicates.
#include "mots/predicats_lectures_douteuses.h"

#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "reglages/services_reglages.h"

namespace {

// Sorts readings into doubtful and probable, and recognises commas with their close relatives.
// EstLectureDouteuse is the base that the percentage tests build on, so a trait added there shifts
// all of them at once.
bool AccepteTout(Mot*) { return true; }

}  // namespace

bool EstLectureDouteuse(Mot* m) {
  if (m->ATrait(1224) || m->ATrait(1223)) return true;
  if (m->ATrait(3578) && EstRegionQuebecCanada(m->DonneContextePerso())) return true;
  if (m->ATrait(3613) && m->DonneGenre() == 1) return true;
  if (m->ATrait(1227)) return true;
  // Trait 287 alone is not enough: it must also hold for the reading's own inflection.
  return m->ATrait(287) && m->ATraitPourSaFlexion(287);
}

bool EstLectureDouteuseOuPasPourcentageSup77(Mot* m) { return EstLectureDouteuse(m) || m->DonnePourcentage() <= 77; }

bool EstPourcentageSup77SaufLexie59NiLectureDouteuse(Mot* m) {
  return m->DonnePourcentage() > 77 && !m->ADrapeauLexie3() && !EstLectureDouteuse(m);
}

// Percentages are compared strictly: 77 fails and 78 passes, provided the reading is not doubtful.
bool EstLectureProbable(Mot* m) { return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77; }

bool EstCategVirgule(Mot* m) { return m->EstCategorie(184); }

bool EstCategVirguleSansMotADroite(Mot* m) {
  return m->EstCategorie(184) && !m->TrouveMotADroite(AccepteTout, false, true);
}

bool EstCategVirguleOuConjonctionParmi8(Mot* m) { return m->EstCategorie(184) || EstCategConjonctionParmi8(m); }

bool EstCategVirguleOuGuillemetFermant(Mot* m) {
  return m->EstCategorie(184) || (m->EstCategorie(176) && !m->EstSigneOuvrant());
}
