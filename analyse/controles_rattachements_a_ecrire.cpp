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

// Waits on data: its real body refuses a modifier that is no focus or
// sentence adverb (traits 1026, 1027, 3495) and no node of group 585 unless
// it is a preposition 4 or 43 of trait 1256. The dictionary gives those
// traits and no Part lists their words; none of ours carries them, so
// written it refused «notamment», «quotidiennement», «loin»… as modifiers:
// five more corpus fallbacks and three false alarms (corpus lines 262
// «passifs», 394 «cause», 587), «dès» no longer modifying «lors de».
// The prepositions' half is written, since our lexicon rows give trait 1256
// to the prepositions that bear on a group («dès demain», «sauf lui»): any
// other stays a preposition («ai vu hier», «es sur de toi» are no groups).
bool EstAdverbeModifieurAdmis(ContexteAnalyse*, SArbre* a, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstAdverbeModifieurAdmis);
  const std::uint16_t c = a->DonneCategorie();
  if ((c == 4 || c == 43) && !a->ATrait(1026) && !a->ATrait(1027) && !a->ATrait(3495))
    return a->ATrait(1256) || (a->IntroducteurEstMot(1463) && a->DonneDependantGauche(162));
  return true;
}

bool SArbre::EstGerondifExclu() {
  VERBULE_A_ECRIRE(SArbre::EstGerondifExclu);
  return false;
}

bool ContexteAnalyse::EvaluePropositionCoordonnee(SArbre*, SArbre*, bool, bool, bool*, bool*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePropositionCoordonnee);
  return true;
}

// Named by the clause-introducer refusal with no behaviour given: the
// comparison answers false (nothing refused), the introducer check accepts.
bool VerifieComparaisonAvecComme(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComparaisonAvecComme);
  return false;
}

bool VerifiePropositionIntroduite(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePropositionIntroduite);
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

