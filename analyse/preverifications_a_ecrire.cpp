// Least bodies of what the pre-checks call of later steps: each accepts
// unchanged, and each predicate answers false, until its own step.
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications.h"
#include "analyse/preverifications_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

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

bool SArbre::DispenseDePoidsCoocs(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(SArbre::DispenseDePoidsCoocs);
  return false;
}

bool SArbre::EstLectureMarqueeA() {
  VERBULE_A_ECRIRE(SArbre::EstLectureMarqueeA);
  return false;
}

bool ContexteAnalyse::EvalueMotSeulDansPhrase(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMotSeulDansPhrase);
  return true;
}
