/*
 * Answers yes-or-no questions about one reading, a Mot, for the word-sequence rules. The reading
 * predicates combine its category, traits, fixed-word number, gender, number, percentage and
 * origin, and stop at the first test that settles the answer. They keep no state between calls, so
 * they can be called in any order. EstLectureDouteuse is the shared veto: the noun and adjective
 * tests both go through it, so a change there shifts both.
 */
#include "analyse/sequences_provisoire.h"

#include "kdt/a_ecrire.h"
#include "mots/mot.h"

bool EstHabiletePasMax(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstHabiletePasMax);
  return false;
}
bool EstHabiletePasMaxOuMinSelonOption(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstHabiletePasMaxOuMinSelonOption);
  return false;
}
bool EstHabiletePasMaxEtOptionSansBit2(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstHabiletePasMaxEtOptionSansBit2);
  return false;
}
bool EstRegionNonQuebecEtHabiletePasMax(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstRegionNonQuebecEtHabiletePasMax);
  return false;
}
bool EstRectificationFrancaisAvecChoixAmbiguite(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstRectificationFrancaisAvecChoixAmbiguite);
  return false;
}
bool EstHabileteMin(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstHabileteMin);
  return false;
}
bool EstHabiletePasMaxSaufRegionQuebec(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstHabiletePasMaxSaufRegionQuebec);
  return false;
}
bool EstRegionQuebecEtHabiletePasMax(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstRegionQuebecEtHabiletePasMax);
  return false;
}

bool EstCategPronomPersonnel108(Mot* m) { return m->EstCategorie(108, false); }
bool EstMotIl(Mot* m) { return m->EstMotFixe(1408); }
// One of the three traits is enough to make the reading doubtful.
bool EstLectureDouteuse(Mot* m) { return m->ATrait(1224) || m->ATrait(1223) || m->ATrait(1227); }
// The percentage bound is strict: 77 fails and 78 passes. Fixed words 925 and 1169 are refused
// even at 100.
bool EstNomProbable(Mot* m) {
  return m->EstCategorie(45, false) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77 && !m->EstMotFixe(925) &&
         !m->EstMotFixe(1169);
}
bool EstCategDeterminant53(Mot* m) { return m->EstCategorie(53, false); }
// Tests the low bit, not equality: a gender of 1 or 3 passes, 2 fails.
bool EstCategDeterminant53EtGenreBit1(Mot* m) { return EstCategDeterminant53(m) && (m->DonneGenre() & 1); }
bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return m->EstCategorie(51, false) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}
bool EstCategConjonctionDeSubordinationQue(Mot* m) { return m->EstCategorie(170, false); }
bool EstCategVirgule(Mot* m) { return m->EstCategorie(184, false); }
bool EstCategPrepositionA(Mot* m) { return m->EstCategorie(5, false); }
// The parentheses make the origin exclusion apply to 205 and 207 alike.
bool EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(Mot* m) {
  return (m->EstCategorie(205, false) || m->EstCategorie(207, false)) && !m->EstOrigineEntre1Et6(false);
}
bool EstCategPronomPersonnel113(Mot* m) { return m->EstCategorie(113, false); }
bool EstTrait1064EtNombreEgal2(Mot* m) { return m->ATrait(1064) && m->DonneNombre() == 2; }
bool EstMotEtreV(Mot* m) { return m->EstMotFixe(1671); }
bool EstCategAdverbeComparatif36(Mot* m) { return m->EstCategorie(36, false); }
// Trait 1022 is required with either category; a 37 without it fails.
bool EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(Mot* m) {
  return (m->EstCategorie(35, false) || m->EstCategorie(37, false)) && m->ATrait(1022);
}
// The list is closed: 170, tested by EstCategConjonctionDeSubordinationQue, is not in it.
bool EstCategConjonctionParmi8(Mot* m) {
  for (typCateg c : {155, 157, 164, 165, 166, 167, 168, 172})
    if (m->EstCategorie(c, false)) return true;
  return false;
}
bool EstSymboleTypographique(Mot*) {
  VERBULE_A_ECRIRE(EstSymboleTypographique);
  return false;
}
// Words 1393 and 1392 pass whatever their gender or number. Word 487 needs exactly 1 for both and
// the morphological flag clear, so a gender of 3 fails here.
bool EstPronomCe(Mot* m) {
  return m->EstMotFixe(1393) || m->EstMotFixe(1392) ||
         (m->EstMotFixe(487) && m->DonneGenre() == 1 && m->DonneNombre() == 1 && !m->EstDrapeauMorpho2());
}
bool EstMotEnPrep(Mot* m) { return m->EstMotFixe(1445); }
bool EstCategPronomPersonnelEn(Mot* m) { return m->EstCategorie(146, false); }
bool EstCategPronomPersonnelY(Mot* m) { return m->EstCategorie(150, false); }
bool EstTropOuAssez(Mot*) {
  VERBULE_A_ECRIRE(EstTropOuAssez);
  return false;
}
bool EstParticipeSurCodeLexie1(Mot*) {
  VERBULE_A_ECRIRE(EstParticipeSurCodeLexie1);
  return false;
}
