// Trait and inflection-information predicates of a reading, and the
// compatible neighbouring reading.
#include "mots/predicats_traits_flexions.h"

#include <initializer_list>

#include "mots/mot.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_prepositions.h"

namespace {

bool MotATraitParmi(const Mot* m, std::initializer_list<typTrait> traits) {
  for (typTrait t : traits)
    if (m->ATrait(t)) return true;
  return false;
}

}  // namespace

// ---- Word trait sets ----

bool EstTrait2128OuTrait1123OuTrait1122(Mot* m) { return MotATraitParmi(m, {1122, 1123, 2128}); }
bool EstTrait1168Ou1169(Mot* m) { return MotATraitParmi(m, {1168, 1169}); }
bool EstTraitParmi1272(Mot* m) { return MotATraitParmi(m, {1279, 3967, 3965, 3966, 3968, 1277, 1278, 1272, 2057}); }
bool EstTraitParmi1268(Mot* m) { return MotATraitParmi(m, {1268, 2115, 2107}); }
bool EstTrait1002OuTrait3836(Mot* m) { return MotATraitParmi(m, {1002, 3836}); }

// ---- Inflection information and autonyms ----

bool Mot::AInfoFlexion1664Ou1711() { return DonneInfoFlexion(1664) || AInfoFlexionSauf(1711); }
bool EstMotAutonymeOuTrait1069(Mot* m) {
  if (!(m->EstCategorie(724) || m->ATrait(1069))) return false;
  // Both pieces of information must be present for the exception to apply, together with a faulty
  // capital or a gender mask of exactly 2. With both present, a feminine reading is refused, but
  // one of mask 3 without a faulty capital is kept.
  return !(m->DonneInfoFlexion(1641) && m->DonneInfoFlexion(1668) &&
           (m->EstMajusculeFautive(false, false) || m->DonneGenre() == 2));
}

// ---- Compatible neighbouring readings ----

bool Mot::EstFormeCompatibleVoisine() {
  // Another reading found here ends the test at once; the flag and the enclosing words matter only
  // when none matches.
  if (TrouveAutreLectureSelonMot(SontFormesCompatibles, false, false)) return true;
  if (!EstDrapeauMorpho0()) return false;
  bool option = true;
  // A trait-1066 reading that is masculine only and follows the preposition «de» turns the option
  // off for the search among enclosing words; in other cases it stays on.
  if (ATrait(1066) && DonneGenre() == 1 && TrouveMotAGauche(EstCategPrepositionDeSaufOrigine1A5, false, true))
    option = false;
  return TrouveMotEnglobantSelonMot(SontFormesCompatibles, option);
}
