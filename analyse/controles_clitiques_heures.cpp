// Checks of the clitic pronouns beside a verb and of the minutes of an hour.
#include "analyse/controles_clitiques_heures.h"

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/sequences_predicats.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_pronoms_mots.h"

namespace {

// Serves as the inner step of a nested search: EstYApresIlOuNegation looks left for a word that
// passes this test, and this test looks left again from there for «il».
bool EstNeApresIl(Mot* m) {
  return m->DonneCategorie() == 20 && m->TrouveMotAGauche(EstIlMasculinSingulier, false, false) != nullptr;
}
bool EstLecturePreposition(Mot* m, void*) { return m->DonneCategorie() == 4; }

}  // namespace

bool EstDeterminantMasculinSingulier1066(Mot* m) {
  // The gender is a bit test, so a word that can take both genders passes. The number must equal 1
  // exactly, so a word that is singular or plural (value 3) fails.
  return EstCategDeterminant53EtTrait1066(m) && (m->DonneGenre() & 1) && m->DonneNombre() == 1;
}

bool EstYApresIlOuNegation(Mot* m) {
  return EstCategPronomPersonnelY(m) && (m->TrouveMotAGauche(EstIlMasculinSingulier, false, false) ||
                                         m->TrouveMotAGauche(EstNeApresIl, false, false));
}

bool EstAdjectifTrait2539Attribut(SArbre* x, std::uint16_t relation) {
  return (relation == 50 || relation == 51) && ACategorieDeMot(x, 51) && x->ATrait(2539);
}

bool SArbre::EstEnAutreLecture() {
  return mot && mot->DonneCategorie() == 146 && AAutreLectureMemeEtendue(EstLecturePreposition, nullptr);
}

bool SArbre::EstUniteDeTemps() {
  return EstMotMinuteOuMinN14() || EstMotDuNoeud(this, MotFixeSeconde) || EstMotDuNoeud(this, MotFixeSN17);
}

// Both nodes must be bare, with no dependants of their own. A null `a` is refused before it is
// read.
bool SArbre::EstNomTrait996AvecQualifiant1641(SArbre* a) {
  if (!ATrait(996) || !a || !(a->AInfoFlexion(1641) || EstMotDuNoeud(a, MotFixeAtlantique))) return false;
  if (!EstSansDependantPropre(false) || !a->EstSansDependantPropre(false)) return false;
  return !TrouveMotPrecedent(EstDeterminantMasculinSingulier1066) && !DonneDependantDroite(56);
}

// Weights are out of 128 and they accumulate: marks 0x8 and 0x20 together give 44/128 then 96/128,
// about 26 %. The marks are weighed before «être» can refuse, so a false return may leave the
// weight already lowered.
bool PondereClitiqueSelonVerbe(ContexteAnalyse* c, SArbre* v, SArbre* p) {
  if (EstMotDuNoeud(v, MotFixeAvoir)) c->MultipliePoids(51);
  const std::uint16_t marques = c->marquesCoocs[0];
  if (marques & 0x8) c->MultipliePoids(44);
  if (marques & 0x20) c->MultipliePoids((marques & 0x8) ? 96 : 57);
  if (p->mot && p->mot->EstOrigineEntre1Et5(true)) {
    if (EstMotDuNoeud(v, MotFixeEtreV)) return false;
    c->DivisePoidsParDeux();
  }
  return true;
}

bool ContexteAnalyse::VerifiePronomCliticDeVerbe(SArbre* v, SArbre* p) {
  if (!PondereClitiqueSelonVerbe(this, v, p)) return false;
  // The pronoun «nous» beside a first person plural verb costs a further quarter of the weight
  // (96/128).
  if ((EstMotDuNoeud(p, MotFixeNousPronPers452) || EstMotDuNoeud(p, MotFixeNsPronPers453)) && v->DonnePersonne() == 1 &&
      v->DonneNombreLex() == 2)
    MultipliePoids(96);
  return true;
}

// The dependant 215 is read first and the determiner stands in for it when there is none. With a
// 215 of value 5, a plural determiner of trait 1066 is needed too; without a 215, a determiner of
// value 5 is enough.
bool ContexteAnalyse::EstMinutesAdmises(SArbre* t) {
  SArbre* l = t->DonneDependantGauche(215);
  SArbre* determinant = t->DonneDependantGauche(122);
  SArbre* m = l ? l : determinant;
  if (!m) return false;
  const std::int64_t valeur = DonneValeurNumerale(m);
  // Trait 1064 is exempt from the range. Otherwise 1 and 60 pass, 0 and 61 do not.
  if (!m->ATrait(1064) && (valeur < 1 || valeur > 60)) return false;
  if (!l) return true;
  return determinant && determinant->ATrait(1066) && determinant->DonneNombreLex() == 2;
}
