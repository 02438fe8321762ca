// Checks of the complement rule tests not written yet: a check accepts
// unchanged (but the vocative checks, see below), a Refuse… check and a
// node test answer false.
#include "analyse/controles_complements.h"
#include "kdt/a_ecrire.h"

bool TesteMotHorsParticipeB(SArbre*) {
  VERBULE_A_ECRIRE(TesteMotHorsParticipeB);
  return false;
}

bool MotALecturesPour(Mot*) {
  VERBULE_A_ECRIRE(MotALecturesPour);
  return false;
}

// Written and measured again: the trees get right («l'invention du Web»,
// «configuration d'Apache» read «de» + article as a complement, no longer a
// partitive determiner in apposition), but «Web» and «Apache» then get
// capital alerts (our «web» lacks trait 276, «Apache» has no proper-noun
// reading) and «les paquets les plus « populaires »» falls back: the quotes
// hang on the superlative group, and an epithet with paired marks is refused.
bool EstAppositionNumeraleAdmise(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstAppositionNumeraleAdmise);
  return true;
}

