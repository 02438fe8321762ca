// Least bodies of the attachment checks declared in
// controles_rattachements_contexte.inc: each accepts (a Refuse… check answers
// false) and leaves the weight unchanged; a question about a node answers false.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_groupes.h"
#include "analyse/controles_incidents.h"
#include "analyse/controles_introducteurs.h"
#include "analyse/sarbre.h"
#include "analyse/predicats_voies.h"
#include "analyse/controles_epithetes_detachees_verbe.h"
#include "kdt/a_ecrire.h"


bool SArbre::EstGerondifExclu() {
  VERBULE_A_ECRIRE(SArbre::EstGerondifExclu);
  return false;
}

// True until measured sound: answered by EvalueRattachementDePropositions,
// it refuses every clause without a subject that «que» introduces, since its
// first step asks for a subject: «Il vaut mieux prévenir que guérir.» and
// «Qu'est-ce qui t'arrive ?» fall back, and «Qu'est ce que tu en penses ?»
// gets a false «ait» instead of «est-ce que».
bool ContexteAnalyse::EvaluePropositionCoordonnee(SArbre*, SArbre*, bool, bool, bool*, bool*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePropositionCoordonnee);
  return true;
}


bool SArbre::EstNomDetermineDefini() {
  VERBULE_A_ECRIRE(SArbre::EstNomDetermineDefini);
  return false;
}

bool ContexteAnalyse::RefuseTempsAvantGroupe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(RefuseTempsAvantGroupe);
  return false;
}


bool SArbre::EstTiretExclu(SArbre*) {
  VERBULE_A_ECRIRE(EstTiretExclu);
  return false;
}

// ---- Incident elements (controles_incidents.cpp) ----

bool SArbre::AIncidentDroit() {
  VERBULE_A_ECRIRE(SArbre::AIncidentDroit);
  return false;
}

bool EstMotApresNonPlus(Mot*) {
  VERBULE_A_ECRIRE(EstMotApresNonPlus);
  return false;
}

bool EstMotFinDIncise(Mot*) {
  VERBULE_A_ECRIRE(EstMotFinDIncise);
  return false;
}

