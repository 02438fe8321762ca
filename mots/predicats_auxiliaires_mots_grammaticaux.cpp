// Auxiliary, verb-form, number and grammatical-word predicates of a reading.
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

// Classifies one reading from its own data: category, fixed word, grammatical masks or numeric
// value, with no search among neighbouring words. The predicates are independent of each other and
// keep no state, so they can be called in any order. Each one dereferences m at once, so the
// caller must pass a non-null reading.
bool EstCategNumeralCardinalOuNombre69(Mot* m) { return m->EstCategorie(71) || m->EstCategorie(69); }
bool EstCategAuxiliaire206EtMotEtreV(Mot* m) { return m->EstCategorie(206) && m->EstMotFixe(MotFixeEtreV); }
bool EstMotAvoirEtPersonnesEgal1EtNombreEgal2EtAutres(Mot* m) {
  // The masks are compared for equality, not tested bit by bit: a person mask of 5 contains bit 1
  // but still fails.
  return m->EstMotFixe(MotFixeAvoir) && !m->EstOrigineEntre1Et5(false) && m->DonnePersonnes() == 1 &&
         m->DonneNombre() == 2 && m->DonneTemps() == 2 && m->DonneModes() == 1;
}
bool EstMotAvoirEtCategAuxiliaire206(Mot* m) { return m->EstMotFixe(MotFixeAvoir) && m->EstCategorie(206); }
bool EstMotBienAdjOuBienAdv(Mot* m) { return m->EstMotFixe(MotFixeBienAdj) || m->EstMotFixe(MotFixeBienAdv); }
bool EstNombre69Entre1Et31(Mot* m) {
  return m->EstCategorie(69) && m->DonneValeurNumerique() >= 1 && m->DonneValeurNumerique() <= 31;
}
// The first category in table order that matches settles the answer, so the order matters. A match
// on 35 or 71 returns its exclusion test at once and later entries are not tried, whereas a
// reading that already matched 53 or 51 is accepted before the exclusion for 35 is reached.
bool EstCategParmiMotsOutils(Mot* m) {
  static constexpr typCateg kCategories[] = {53,  51,  35,  36,  37,  19,  41,  20,  21,  32,  42,  146, 148, 149,
                                             108, 157, 168, 165, 164, 166, 170, 171, 174, 63,  76,  71,  143, 34,
                                             2,   4,   6,   43,  119, 120, 121, 122, 109, 129, 113, 132, 133, 125,
                                             126, 127, 128, 144, 145, 3,   151, 717, 70,  74};
  for (typCateg c : kCategories) {
    if (!m->EstCategorie(c)) continue;
    if (c == 35) return !m->EstMotFixe(393) && !m->EstMotFixe(MotFixeNonAdv);
    if (c == 71) return !m->EstMotFixe(1385);
    return true;
  }
  return false;
}
