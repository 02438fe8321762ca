// Least bodies of the co-occurrence attachments' shared checks written later.
#include "analyse/coocs_partages.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::EstDependantCoocMarque(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstDependantCoocMarque);
  return false;
}

bool ContexteAnalyse::VerifieRepriseSujet(SArbre*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieRepriseSujet);
  return true;
}

bool EstFormeVerbaleNous(Mot*) {
  VERBULE_A_ECRIRE(EstFormeVerbaleNous);
  return false;
}

bool ContexteAnalyse::VerifieAdverbeComparatifAvant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieAdverbeComparatifAvant);
  return true;
}

bool ContexteAnalyse::VerifieComplementNominalApres(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementNominalApres);
  return true;
}

bool ContexteAnalyse::VerifieInterrogatifEstCeQue(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieInterrogatifEstCeQue);
  return true;
}

bool ContexteAnalyse::VerifieSujetApresQue(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieSujetApresQue);
  return true;
}

bool SArbre::EstAvoirAvecDependantSpecial() {
  VERBULE_A_ECRIRE(SArbre::EstAvoirAvecDependantSpecial);
  return false;
}

bool SArbre::EstNegationPortantSur(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNegationPortantSur);
  return false;
}

bool TesteGenreParDefaut(const Mot*) {
  VERBULE_A_ECRIRE(Mot::TesteGenreParDefaut);
  return false;
}

bool TesteLexieVerbale(const Mot*) {
  VERBULE_A_ECRIRE(Mot::TesteLexieVerbale);
  return false;
}

Mot* TrouveMotSelonVoisinage(const Mot*, bool (*)(Mot*, Mot*)) {
  VERBULE_A_ECRIRE(Mot::TrouveMotSelonVoisinage);
  return nullptr;
}

bool EstOptionContexteActiveEtHabiletePasMax(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstOptionContexteActiveEtHabiletePasMax);
  return false;
}

// The state's condition test for one kind (the co-occurrence agreement
// subsystem) is not written: no condition answers.
int SArbre::EvalueConditionsCooc(ContexteAnalyse*, int, Maman*, SArbre*, std::uint8_t*) {
  VERBULE_A_ECRIRE(SArbre::EvalueConditionsCooc);
  return 0;
}
