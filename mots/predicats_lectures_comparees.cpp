// Two readings of one span compared: a real alternative the analysis must
// keep in mind (another category or lexeme), or the same word. No effect;
// any thread that owns the readings.
#include "mots/predicats_lectures_comparees.h"

#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

bool EstParticipe(typCateg c) { return c == 205 || c == 208; }

// A form that is not a real verb alternative: a first-group infinitive, a
// reading with morphological flag 2, or a present second person plural.
bool EstFormeVerbaleFaible(Mot* m) {
  if (m->DonneModes() == 16 && EstVerbePremierGroupe(m)) return true;
  if (m->EstDrapeauMorpho2()) return true;
  return (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & 2) && (m->DonneNombre() & 2);
}

}  // namespace

bool SontFormesCompatibles(Mot* a, Mot* b) {
  if (!a || !b) return false;
  if (a->DonneDebut() != b->DonneDebut() && !b->EstDrapeauMorpho0()) return false;
  if (a->EstOrigine6(false) && !b->EstOrigine6(false)) return false;
  if (a->ATraitLexical33A36()) return false;
  const typCateg ca = a->DonneCategorie();
  const typCateg cb = b->DonneCategorie();
  if ((ca == 151 && cb == 206) || (ca == 206 && cb == 151)) return false;
  if (a->DonneOrigine() == 10 && b->DonneOrigine() != 10) return false;
  if (EstParticipe(cb)) {
    if (EstParticipe(ca)) return false;
    return ca != 151 || !EstFormeVerbaleFaible(a);
  }
  if (cb == 151 && EstFormeVerbaleFaible(b)) return ca != 151 && !EstParticipe(ca);
  if (ca == 206 || cb == 206) return ca != cb && a->DonneNoLexie() != b->DonneNoLexie();
  return ca != cb;
}

bool SontFormesCompatiblesEtNonDouteuse(Mot* a, Mot* b) {
  return SontFormesCompatibles(a, b) && !EstLectureDouteuse(a);
}

bool SontFormesCompatiblesEtProbable(Mot* a, Mot* b) {
  return SontFormesCompatiblesEtNonDouteuse(a, b) && a->DonnePourcentage() >= 78;
}

bool SontFormesCompatiblesSaufPremierePersonneDrapeau2(Mot* a, Mot* b) {
  return SontFormesCompatibles(a, b) &&
         !(a->EstCategorie151Ou206Filtre() && a->DonnePersonnes() == 1 && a->EstDrapeauMorpho2());
}

bool AAutreLectureCompatibleNonDouteuse(Mot* m) {
  return m->TrouveAutreLectureSelonMot(SontFormesCompatiblesEtNonDouteuse, false, false) != nullptr;
}

bool FinitApres(Mot* a, Mot* b) { return a->DonneFin() > b->DonneFin(); }

bool EstMemeMotMemeForme(Mot* a, Mot* b) {
  return a->DonneNoMot() == b->DonneNoMot() && a->DonneChaine() == b->DonneChaine() &&
         a->EstDrapeauMorpho0() == b->EstDrapeauMorpho0();
}
