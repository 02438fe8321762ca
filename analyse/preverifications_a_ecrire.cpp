// Least bodies of what the pre-checks call of later steps: each accepts
// unchanged, and each predicate answers false, until its own step.
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

void CoocsReevalueConditionsSatisfaites(SCoocs*, ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(SCoocs::ReevalueConditionsSatisfaites);
}
void CoocsEvalueConditionPrincipale(SCoocs*, ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(SCoocs::EvalueConditionPrincipale);
}

bool SArbre::DispenseDeCODManquant() {
  VERBULE_A_ECRIRE(SArbre::DispenseDeCODManquant);
  return false;
}
bool SArbre::EstConstructionSansObjet() {
  VERBULE_A_ECRIRE(SArbre::EstConstructionSansObjet);
  return false;
}
bool SArbre::EstSansSujetExprime() {
  VERBULE_A_ECRIRE(SArbre::EstSansSujetExprime);
  return false;
}
bool Maman::EstCompletInfinitif() {
  VERBULE_A_ECRIRE(Maman::EstCompletInfinitif);
  return false;
}
bool PreVerifParRelation(SArbre*, ContexteAnalyse*, Maman*, bool) {
  VERBULE_A_ECRIRE(PreVerifParRelation);
  return true;
}
bool EstCoordinationEtreAuxSujetsEgaux(SArbre*) {
  VERBULE_A_ECRIRE(EstCoordinationEtreAuxSujetsEgaux);
  return false;
}

bool ArbreADeterminantPlurielOuNombre(SArbre*) {
  VERBULE_A_ECRIRE(ArbreADeterminantPlurielOuNombre);
  return false;
}

bool PreVerifSujetImpersonnel(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifSujetImpersonnel);
  return true;
}
bool PreVerifNeSeul(ContexteAnalyse*, Maman*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(PreVerifNeSeul);
  return true;
}
bool PreVerifInterrogative(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifInterrogative);
  return true;
}
bool PreVerifSujetPronom(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifSujetPronom);
  return true;
}
bool PreVerifTrait84(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifTrait84);
  return true;
}
bool VerifieSujetCompatibleAvecPron(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(VerifieSujetCompatibleAvecPron);
  return true;
}
bool PreVerifSiTantEst(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifSiTantEst);
  return true;
}
bool PrendCheminDeterminant(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PrendCheminDeterminant);
  return false;
}
bool VerifieDetObl(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(VerifieDetObl);
  return true;
}

bool SArbre::DispenseDePoidsCoocs(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(SArbre::DispenseDePoidsCoocs);
  return false;
}
bool SArbre::AAutreLectureMemeEtendue(bool (*)(Mot*, void*), void*) {
  VERBULE_A_ECRIRE(SArbre::AAutreLectureMemeEtendue);
  return false;
}
bool SArbre::EstDeterminationComplete(ContexteAnalyse*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstDeterminationComplete);
  return true;
}

bool ContexteAnalyse::EvalueQueXPourDisloquee(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueQueXPourDisloquee);
  return true;
}
