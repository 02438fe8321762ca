// Checks and node tests of the adverb, negation, auxiliary and parenthetical
// rule tests, not written yet: each check accepts (a Refuse… one answers
// false) and leaves the weight; a node test answers false (true where true
// keeps the caller's weight), a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::VerifieNegationDuVerbe(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieNegationDuVerbe);
  return true;
}

bool ContexteAnalyse::VerifieNegationAvecComplement(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieNegationAvecComplement);
  return true;
}

bool ContexteAnalyse::VerifieModifieurEntreVirgules(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieModifieurEntreVirgules);
  return true;
}

bool ContexteAnalyse::RefuseComplement49(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseComplement49);
  return false;
}

bool ContexteAnalyse::RefuseInsertionEntreSignes(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseInsertionEntreSignes);
  return false;
}

bool SArbre::EstAdverbeIncise(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstAdverbeIncise);
  return false;
}

bool EstGroupe436Exclu(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstGroupe436Exclu);
  return false;
}

bool EstConjonctionAvecMeme(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstConjonctionAvecMeme);
  return false;
}

bool SArbre::EstNomIntroduitParEn() {
  VERBULE_A_ECRIRE(SArbre::EstNomIntroduitParEn);
  return false;
}


bool EstExpressionAdverbialeCompatible(Mot*) {
  VERBULE_A_ECRIRE(EstExpressionAdverbialeCompatible);
  return false;
}

bool EstMotPrecedentDeterminant(Mot*, bool, bool) {
  VERBULE_A_ECRIRE(EstMotPrecedentDeterminant);
  return false;
}

bool ContexteAnalyse::PenaliseNombreDesDeterminants(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseNombreDesDeterminants);
  return true;
}

bool ContexteAnalyse::EstAppositionPronominaleRefusee(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstAppositionPronominaleRefusee);
  return false;
}

bool SArbre::EstDistanceQuantifiee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstDistanceQuantifiee);
  return false;
}

bool SArbre::EstQuantiteDenombree() {
  VERBULE_A_ECRIRE(SArbre::EstQuantiteDenombree);
  return false;
}

bool SArbre::EstHeureAvecComplement() {
  VERBULE_A_ECRIRE(SArbre::EstHeureAvecComplement);
  return false;
}

bool SArbre::TesteMasqueMot() {
  VERBULE_A_ECRIRE(SArbre::TesteMasqueMot);
  return false;
}


bool EstDependantNegationAdmis(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstDependantNegationAdmis);
  return false;
}
