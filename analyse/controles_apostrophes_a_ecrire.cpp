// The vocative tests of the shared predicates that are not written yet, with
// their least answers.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_apostrophes.h"
#include "analyse/controles_groupes_mis_en_evidence.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::VerifieApostropheNom(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(VerifieApostropheNom);
  return true;
}

bool EstApostropheAdmise(SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(EstApostropheAdmise);
  return true;
}

bool EstApostropheReconnue(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstApostropheReconnue);
  return false;
}

bool SArbre::EstNomPropreOuTitre() {
  VERBULE_A_ECRIRE(EstNomPropreOuTitre);
  return false;
}

bool EstCoordinationIsolee(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(EstCoordinationIsolee);
  return false;
}

bool VerifieNomPropreLocalise(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(VerifieNomPropreLocalise);
  return true;
}
