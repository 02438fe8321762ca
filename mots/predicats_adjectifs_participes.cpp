// Adjective and past-participle word predicates.
#include "mots/predicats_adjectifs_participes.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_petites_classes.h"

bool EstMotTelAdj(Mot* m) { return m->EstMotFixe(MotFixeTelAdj); }
bool EstMotSurAdj(Mot* m) { return m->EstMotFixe(MotFixeSurAdj237) || m->EstMotFixe(MotFixeSurAdj236); }
bool EstParticipePasseOuAdjectifProbableFort(Mot* m) {
  return EstParticipePasseOuAdjectifProbable(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstAdjectifProbableSansTraits1002(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1003) && !m->ATrait(1002) &&
         !m->ATrait(3836);
}
bool EstTrait1000OuTrait1005EtCategAdjectif51(Mot* m) {
  return m->EstCategorie(51) && (m->ATrait(1000) || m->ATrait(1005));
}
bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstAdjectifProbableTrait1003(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(m) &&
         (m->ATrait(1003) || EstTrait1000OuTrait1005EtCategAdjectif51(m));
}
bool EstAdjectifProbableTrait1003OuOrdinal(Mot* m) {
  return EstAdjectifProbableTrait1003(m) || EstCategNumeralOrdinal74Ou73Ou75(m);
}
bool EstMotCher(Mot* m) { return m->EstMotFixe(MotFixeCher); }
bool EstMotPossible(Mot* m) { return m->EstMotFixe(MotFixePossible); }
bool EstMotDernierAdjOuMotProchainEtAutres2(Mot* m) {
  return m->EstMotFixe(66) || m->EstMotFixe(196) || (m->EstMotFixe(MotFixePasser) && m->EstCategorie(208)) ||
         m->EstMotFixe(MotFixePassePreposition);
}
bool EstCategAdjectif51EtInfoFlexion1641(Mot* m) { return m->EstCategorie(51) && m->DonneInfoFlexion(1641); }
bool EstCategAdjectif51EtInfoFlexion1547(Mot* m) { return m->EstCategorie(51) && m->DonneInfoFlexion(1547); }
bool EstAdjectifTrait2509Ou2510(Mot* m) { return m->DonneCategorie() == 51 && (m->ATrait(2509) || m->ATrait(2510)); }
bool EstAdjectifProbablePluriel(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && (m->DonneNombre() & 2);
}
// The typed text kept its case: the form as found is the text as typed.
bool EstAdjectifProbableCasseIntacte(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->EstOrigineEntre1Et6(false) &&
         m->DonneChaineCasse() == m->DonneChaineTexte();
}
bool EstAdjectifProbableMasculinCasseIntacte(Mot* m) {
  return EstAdjectifProbableCasseIntacte(m) && (m->DonneGenre() & 1);
}
