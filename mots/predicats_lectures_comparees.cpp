// Two readings of one span compared: a real alternative the analysis must
// keep in mind (another category or lexeme), or the same word. No effect;
// any thread that owns the readings. SontFormesCompatibles itself is still
// on its least body (predicats_mots_a_ecrire.cpp).
#include "mots/predicats_lectures_comparees.h"

#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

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
