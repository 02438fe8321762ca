// Two readings of one span compared: a real alternative the analysis must
// keep in mind (another category or lexeme), or the same word. No effect;
// any thread that owns the readings.
#include <cstdint>

#include "mots/predicats_lectures_comparees.h"

#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_prepositions.h"
#include "reglages/reglages_fr.h"

namespace {

// How two readings of one form are compared for another agreement.
struct OptionsHomographe {
  bool compareGenre;      // the genders decide; else the numbers
  bool sansDoute;         // a doubtful candidate is not looked at
  bool genresDifferents;  // the gender masks differ (else share no bit)
  bool sansOrigine3;      // respelled readings are not refused
  bool selonContexte;     // the standard context withdraws the doubt's excuse
};

bool EstContexteStandard(const Mot* m) {
  const ReglagesFR* r = m->DonneReglagesFR();
  return r && r->EstContexteStandard();
}

// The steps that never look at doubt or origin: same form, same category
// (or a common noun against a proper noun), a dictionary form with flags,
// no trait 1128 after a simple preposition, no abbreviation against a word.
bool EstMemeFormeComparable(Mot* a, Mot* b) {
  if (!(a->DonneChaine() == b->DonneChaine())) return false;
  if (a->DonneCategorie() != b->DonneCategorie() && !(b->DonneCategorie() == 68 && a->DonneCategorie() == 45))
    return false;
  if (a->EstFormeDicoOrdinaire()) return false;
  return !(a->ATrait(1128) && a->TrouveMotAGauche(EstPrepositionSimple, false, false));
}

bool EstHomographeAutreAccord(Mot* a, Mot* b, const OptionsHomographe& o) {
  if (!a || !b || !EstMemeFormeComparable(a, b)) return false;
  if (!o.sansOrigine3 && (a->EstOrigine3(false) || b->EstOrigine3(false))) return false;
  if (!o.sansDoute && EstLectureDouteuse(a)) {
    const bool excuse = (a->ATrait(1227) || b->ConfirmeTrait(287)) && !(o.selonContexte && EstContexteStandard(a));
    if (!excuse && (o.compareGenre || b->DonnePourcentage() > a->DonnePourcentage())) return false;
  }
  if (a->EstAbreviation(false) && !b->EstAbreviation(false)) return false;
  const std::uint8_t ga = a->DonneGenre(), gb = b->DonneGenre();
  if (o.compareGenre) return o.genresDifferents ? ga != gb : (ga & gb) == 0;
  return a->DonneNombre() != b->DonneNombre() && (ga & gb) != 0;
}

bool EstParticipe(int c) { return c == 205 || c == 208; }

// An infinitive of the first group, a reading with morphological flag 2, or
// a first-tense first-mode form of the second person plural: a verb form a
// past participle is not an alternative to.
bool EstFormeVerbaleProcheDuParticipe(Mot* x) {
  if (x->EstDrapeauMorpho2()) return true;
  if (x->DonneModes() == 16 && EstVerbePremierGroupe(x)) return true;
  return (x->DonneModes() & 1) && (x->DonneTemps() & 1) && (x->DonnePersonnes() & 2) && (x->DonneNombre() & 2);
}

}  // namespace

bool SontFormesCompatibles(Mot* a, Mot* b) {
  if (!a || !b) return false;
  if (a->DonneDebut() != b->DonneDebut() && !b->EstDrapeauMorpho0()) return false;
  if (a->EstOrigine6(false) && !b->EstOrigine6(false)) return false;
  if (a->ATraitsLexicauxBloquants()) return false;
  const int ca = a->DonneCategorie(), cb = b->DonneCategorie();
  if ((ca == 151 && cb == 206) || (ca == 206 && cb == 151)) return false;
  if (a->DonneOrigine() == 10 && b->DonneOrigine() != 10) return false;
  if (EstParticipe(cb)) {
    if (EstParticipe(ca)) return false;
    return ca != 151 || !EstFormeVerbaleProcheDuParticipe(a);
  }
  if (cb == 151 && EstFormeVerbaleProcheDuParticipe(b)) return ca != 151 && !EstParticipe(ca);
  if (ca == 206 || cb == 206) return ca != cb && a->DonneNoLexie() != b->DonneNoLexie();
  return ca != cb;
}

bool SontFormesCompatiblesSaufRegionalOuNomPropre(Mot* a, Mot* b) {
  // The regional-usage test of the reading is its flag 25 or its form's test.
  return a && !a->EstDrapeau25OuTesteForme() && !EstCategNomPropre68EtNeufInfosFlexion(a) && SontFormesCompatibles(a, b);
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

bool EstHomographeAutreGenre(Mot* a, Mot* b) { return EstHomographeAutreAccord(a, b, {true, false, true, true, true}); }

bool EstHomographeGenreDisjoint(Mot* a, Mot* b) {
  return EstHomographeAutreAccord(a, b, {true, false, false, true, false});
}

bool EstHomographeGenreDisjointHorsOrigine3(Mot* a, Mot* b) {
  return EstHomographeAutreAccord(a, b, {true, false, false, false, true});
}

bool EstHomographeGenreDisjointDouteux(Mot* a, Mot* b) {
  if (!b || !(b->ATrait(1227) || b->ConfirmeTrait(287))) return false;
  return EstHomographeAutreAccord(a, b, {true, false, false, true, true});
}

bool EstHomographeAutreGenreSansDoute(Mot* a, Mot* b) {
  if (!a || !b || !EstMemeFormeComparable(a, b)) return false;
  if (a->EstAbreviation(false) && !b->EstAbreviation(false)) return false;
  return a->DonneGenre() != b->DonneGenre();
}
