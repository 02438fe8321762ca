// Checks of the complement rule tests not written yet: a check accepts
// unchanged (but the vocative checks, see below), a Refuse… check and a
// node test answer false.
#include "analyse/controles_complements.h"
#include "kdt/a_ecrire.h"

bool TesteMotHorsParticipeB(SArbre*) {
  VERBULE_A_ECRIRE(TesteMotHorsParticipeB);
  return false;
}

// Waits on data: its real body licenses the complement by a construction
// trait of the adverb (2537 «de», 2539 «à», 2543, 2565, 2567) that few
// adverbs of our lexicon carry, and admits a bare «près» or «loin» + «de»
// only inside a 286 group: «pas près de disparaître», «de la de la maison»
// and «loin de la ville» lost their trees.
bool VerifieComplementDAdverbe(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(VerifieComplementDAdverbe);
  return true;
}

// Only summarised («être» in mode 4 or 1, singular, a bare subject, the
// exclamative «que» before it): read so, it refuses «Que c'est beau !».
bool EstEtreAvecQueExclamatif(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(EstEtreAvecQueExclamatif);
  return false;
}

bool MotALecturesPour(Mot*) {
  VERBULE_A_ECRIRE(MotALecturesPour);
  return false;
}




// Written and measured: with its
// body «la capacité du VG» reads «de le VG» as the noun's complement (the
// lexicon's «Vg» is feminine and «du» gets a false gender finding), «les
// plus « populaires »» falls back, and «Web», «Apache» get capital alerts.
bool EstAppositionNumeraleAdmise(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstAppositionNumeraleAdmise);
  return true;
}

