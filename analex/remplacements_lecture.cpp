/*
 * Files a corrected reading over another, passes on a non-zero state, or removes one reading by
 * itself, all through the given Analex.
 */
#include "analex/remplacements_lecture.h"

#include "analex/analex.h"

namespace {
bool Toujours(Mot*) { return true; }
}  // namespace

bool InstalleRemplacement(Analex& a, Mot* r, Mot* s, typCateg categorie, std::int16_t origine) {
  // After a refusal `s` is already deleted, so it must not be touched.
  if (!a.AjouteLectureDerivee(r, s, categorie, origine)) return false;
  s->MetsTexte(r->DonneChaineTexte());
  return true;
}

void PrendsEtat(Analex& a, Mot* s, const Mot* r) {
  if (r->DonneEtat() != 0) a.ClasseDifferenceAccents(s, r->DonneEtat());
}

void EcarteSeul(Analex& a, Mot* r) { a.ElimineLecture(r, Toujours, true, false, false, false, false); }
