// Checks of the complement rule tests not written yet: a check accepts
// unchanged, a Refuse… check and a node test answer false.
#include "analyse/controles_complements.h"
#include "kdt/a_ecrire.h"

bool RefuseComplement94(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(RefuseComplement94);
  return false;
}

bool PenaliseComplementNonFige(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(PenaliseComplementNonFige);
  return true;
}

bool EstVerbeSansComplementDetache(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstVerbeSansComplementDetache);
  return false;
}

bool EstComplementContigu(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstComplementContigu);
  return false;
}

bool EstLocutionNominaleFigee(SArbre*) {
  VERBULE_A_ECRIRE(EstLocutionNominaleFigee);
  return false;
}

bool MotATraitEtendu(Mot*, Mot*, std::int32_t) {
  VERBULE_A_ECRIRE(MotATraitEtendu);
  return false;
}

bool TesteMotHorsParticipeB(SArbre*) {
  VERBULE_A_ECRIRE(TesteMotHorsParticipeB);
  return false;
}

bool VerifieComplementDAdverbe(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(VerifieComplementDAdverbe);
  return true;
}

bool PenaliseComplementDeNom(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(PenaliseComplementDeNom);
  return true;
}

bool RefuseComplement285(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(RefuseComplement285);
  return false;
}

bool EstFrequenceAnOuSemaine(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstFrequenceAnOuSemaine);
  return false;
}

bool EstDoubleQuantiteDetachee(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstDoubleQuantiteDetachee);
  return false;
}

bool RefuseExclamatif(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(RefuseExclamatif);
  return false;
}

bool EstCoordinationAvecSujetLibre(SArbre*) {
  VERBULE_A_ECRIRE(EstCoordinationAvecSujetLibre);
  return false;
}

bool PondereParticipiale(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(PondereParticipiale);
  return true;
}

bool PondereParticipialeAnteposee(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(PondereParticipialeAnteposee);
  return true;
}

bool RefuseJuxtaposition(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(RefuseJuxtaposition);
  return false;
}

void PondereJuxtaposition(ContexteAnalyse*, SArbre*, SArbre*) { VERBULE_A_ECRIRE(PondereJuxtaposition); }
