// Adjective and past-participle word predicates.
#include "mots/predicats_adjectifs_participes.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_petites_classes.h"

bool EstMotTelAdj(Mot* m) { return m->EstMotFixe(MotFixeTelAdj); }
// Two separate fixed-word entries, «sur» and «sûr», count alike here, so a caller cannot tell from
// the answer which one matched.
bool EstMotSurAdj(Mot* m) { return m->EstMotFixe(MotFixeSurAdj237) || m->EstMotFixe(MotFixeSurAdj236); }
bool EstParticipePasseOuAdjectifProbableFort(Mot* m) {
  return EstParticipePasseOuAdjectifProbable(m) && !m->EstOrigineEntre1Et5(false);
}
// One of the three traits is enough to refuse the reading. `EstAdjectifApparente` relies on this
// test for its first argument.
bool EstAdjectifProbableSansTraits1002(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1003) && !m->ATrait(1002) &&
         !m->ATrait(3836);
}
// The argument order matters: `mot` must begin with the text of `autre`. With `autre` «grand» and
// `mot` «grandeur» the text test holds; swapped, it fails. The category, doubt and trait tests
// apply to `autre` alone, so `mot` may be of another category.
bool EstAdjectifApparente(Mot* autre, Mot* mot) {
  return EstAdjectifProbableSansTraits1002(autre) && mot->DonneChaine().CommencePar(autre->DonneChaine());
}
bool EstTrait1000OuTrait1005EtCategAdjectif51(Mot* m) {
  return m->EstCategorie(51) && (m->ATrait(1000) || m->ATrait(1005));
}
bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->EstOrigineEntre1Et5(false);
}
// The first test already requires category 51, so the second half comes down to having at least
// one of the traits 1003, 1000 and 1005.
bool EstAdjectifProbableTrait1003(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(m) &&
         (m->ATrait(1003) || EstTrait1000OuTrait1005EtCategAdjectif51(m));
}
// The ordinal branch stands by itself: a reading it accepts need not pass the adjective's
// percentage and origin tests.
bool EstAdjectifProbableTrait1003OuOrdinal(Mot* m) {
  return EstAdjectifProbableTrait1003(m) || EstCategNumeralOrdinal74Ou73Ou75(m);
}
bool EstMotCher(Mot* m) { return m->EstMotFixe(MotFixeCher); }
bool EstMotPossible(Mot* m) { return m->EstMotFixe(MotFixePossible); }
// The verb entry `MotFixePasser` counts only as a category 208 reading, which keeps its other verb
// readings out. `MotFixePassePreposition` is an entry of its own and needs no category test.
bool EstMotDernierAdjOuMotProchainEtAutres2(Mot* m) {
  return m->EstMotFixe(66) || m->EstMotFixe(196) || (m->EstMotFixe(MotFixePasser) && m->EstCategorie(208)) ||
         m->EstMotFixe(MotFixePassePreposition);
}
bool EstCategAdjectif51EtInfoFlexion1641(Mot* m) { return m->EstCategorie(51) && m->DonneInfoFlexion(1641); }
bool EstCategAdjectif51EtInfoFlexion1547(Mot* m) { return m->EstCategorie(51) && m->DonneInfoFlexion(1547); }
// Compares the value of `DonneCategorie` itself, where neighbouring predicates ask `EstCategorie`;
// keep the two forms distinct when merging predicates.
bool EstAdjectifTrait2509Ou2510(Mot* m) { return m->DonneCategorie() == 51 && (m->ATrait(2509) || m->ATrait(2510)); }
// A bit test, so a reading that covers both numbers passes: mask 3 & 2 gives 2.
// `EstMotNoirPluriel` compares with 2 exactly and refuses that same mask.
bool EstAdjectifProbablePluriel(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && (m->DonneNombre() & 2);
}
// The typed text kept its case: the form as found is the text as typed.
bool EstAdjectifProbableCasseIntacte(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->EstOrigineEntre1Et6(false) &&
         m->DonneChaineCasse() == m->DonneChaineTexte();
}
// Bit 1 only has to be present, so a form valid for both genders (mask 3) passes as well as a
// purely masculine one (mask 1).
bool EstAdjectifProbableMasculinCasseIntacte(Mot* m) {
  return EstAdjectifProbableCasseIntacte(m) && (m->DonneGenre() & 1);
}
bool EstCategAdjectifOuAdverbe(Mot* m) { return m->EstCategorie(51) || m->EstCategorie(35); }
bool EstAdjectifTrait2083(Mot* m) { return m->EstCategorie(51) && m->ATrait(2083); }
bool EstAdjectifTrait998(Mot* m) { return m->EstCategorie(51) && m->ATrait(998); }
bool EstAdjectifTraitParmi981(Mot* m) {
  return m->DonneCategorie() == 51 && (m->ATrait(981) || m->ATrait(985) || m->ATrait(986) || m->ATrait(983) || m->ATrait(984));
}
bool EstParticipeOuAdjectifTrait3606(Mot* m) {
  return (m->EstCategorie(208) || m->EstCategorie(51)) && m->ATrait(3606);
}
// Strictly feminine: mask 2 passes, but mask 3, a form that serves both genders, is refused.
// Changing this to a bit test would let such forms in.
bool EstCategAdjectif51EtPourcentageSup77EtGenreEgal2SaufLectureDouteuse(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && m->DonneGenre() == 2;
}
// The reading is already of category 51 when the second test runs, so trait 3606 alone decides the
// exclusion; the category 208 half of the called predicate plays no part.
bool EstAdjectifProbableSaufTrait3606(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !EstParticipeOuAdjectifTrait3606(m);
}
bool EstAdjectifProbableSansTrait1226Ni1004(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1226) && !m->ATrait(1004);
}
// From here on most predicates pass the fixed-word number directly; the matching constant and word
// stand beside each declaration in the header. A renumbering in the table must be carried over to
// these literals by hand.
bool EstMotAvantAdj(Mot* m) { return m->EstMotFixe(33); }
bool EstMotBienAdj(Mot* m) { return m->EstMotFixe(MotFixeBienAdj); }
bool EstMotBleu(Mot* m) { return m->EstMotFixe(41); }
bool EstMotBonPremier(Mot* m) { return m->EstMotFixe(43); }
bool EstMotCheri(Mot* m) { return m->EstMotFixe(50); }
bool EstMotCourt(Mot* m) { return m->EstMotFixe(60); }
bool EstMotDernierAdj(Mot* m) { return m->EstMotFixe(66); }
bool EstMotDernierOuAvantDernier(Mot* m) { return m->EstMotFixe(66) || m->EstMotFixe(34); }
bool EstMotDernierOuProchain(Mot* m) { return m->EstMotFixe(66) || m->EstMotFixe(196); }
bool EstMotDernierUniqueOuPrincipal(Mot* m) { return m->EstMotFixe(66) || m->EstMotFixe(247) || m->EstMotFixe(192); }
bool EstMotDiagnostiqueSaufOrigine1A5(Mot* m) { return m->EstMotFixe(67) && !m->EstOrigineEntre1Et5(false); }
bool EstMotFumeur(Mot* m) { return m->EstMotFixe(100); }
bool EstMotMemeAdj(Mot* m) { return m->EstMotFixe(146); }
// The number mask must be exactly 2, so a reading that also carries the singular bit does not
// count as plural here.
bool EstMotNoirPluriel(Mot* m) { return m->EstMotFixe(161) && m->DonneNombre() == 2; }
bool EstMotNouveau(Mot* m) { return m->EstMotFixe(164); }
bool EstMotPasseAdj(Mot* m) { return m->EstMotFixe(173); }
bool EstMotPireAdj(Mot* m) { return m->EstMotFixe(181); }
bool EstMotProAdj(Mot* m) { return m->EstMotFixe(195); }
bool EstMotPublicOuPrive(Mot* m) { return m->EstMotFixe(203) || m->EstMotFixe(194); }
bool EstMotSeulAdj(Mot* m) { return m->EstMotFixe(223); }
bool EstMotSeulOuMemeAdj(Mot* m) { return m->EstMotFixe(223) || m->EstMotFixe(146); }
bool EstMotSuivant(Mot* m) { return m->EstMotFixe(234); }
bool EstMotTelQuel(Mot* m) { return m->EstMotFixe(242); }
