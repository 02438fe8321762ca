#include "analyse/regles_tests.h"

#include "analyse/coordonnant.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/table_mots_fixes.h"
#include "analyse/predicats_mots_constructions.h"

namespace {

bool EstMotSansPrep(Mot* m) { return m->EstMotFixe(MotFixeSansPrep); }
bool EstAucunOuNul(Mot* m) { return EstMotAucunDet(m) || m->EstMotFixe(MotFixeNulDet); }
bool EstDeterminantOuNumeral(Mot* m) { return EstCategDeterminant53(m) || EstCategNumeralCardinalOuNombre69(m); }

}  // namespace

bool SArbre::EstNomCoordonnable() {
  return mot && mot->EstCategorie(45) && !mot->EstMotFixe(MotFixePendantN) && !mot->EstMotFixe(MotFixePasN) &&
         !ArbreATraitNominal1128(this);
}

bool RegleCoordonnantApresNom(ContexteAnalyse*, SArbre* tete, SArbre* coordonnant) {
  if (tete->EstCoordinationGenre1() || !tete->EstNomCoordonnable()) return false;
  Mot* c = coordonnant->mot;
  if (!tete->ATrait(372) &&
      ((c && (c->EstCategorie(167) || c->EstCategorie(166))) || coordonnant->DonneDependantDroite(147)))
    return false;
  if (c && c->EstCategorie(168)) return tete->TrouveMotPrecedent(EstMotSansPrep) || tete->TrouveMotPrecedent(EstAucunOuNul);
  return true;
}

bool RegleMembreNomApresCoordonnant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  if (tete->TrouveMotPrecedent(EstDeterminantOuNumeral)) return false;
  return contexte->EvalueMembreNominal(tete, dependant, false);
}

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleMembreCoordination)
VERBULE_TEST_REGLE_A_ECRIRE(RegleLUnEtLAutre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMembreNomNuApresCoordonnant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMomentsCoordonnes)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMembreApresVirgule)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMembreNomApresVirgule)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMembreNomNuApresVirgule)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMembreNomDansEnumeration)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSecondMembreCorrelatifQuelconque)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSecondMembreCorrelatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMembreCorrelatifRepris)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoordonnantApresMembre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleOrApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSoitApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNiAvantNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEtEntreMoments)
VERBULE_TEST_REGLE_A_ECRIRE(RegleVirguleApresMembre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleVirguleApresEnumeration)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoordonnantApresEnumeration)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEtcApresEnumeration)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoordonnantInitial)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSoitInitial)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCorrelatifInitial)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMaisCorrelatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSecondCorrelatif)
