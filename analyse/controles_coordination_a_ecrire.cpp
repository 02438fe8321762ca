// Coordination checks and node tests not written yet. A check of another
// family accepts unchanged (VerifieMembreSansMotSuivant);
// a node test answers false; a member check that answers the whole
// evaluation of a new member refuses, as a rule test not written yet does.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// The answer is false for every node and nothing in the tree is read, so a branch that depends on
// a true answer is not taken.
bool SArbre::EstCoordinationAvecSujetLibre() {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationAvecSujetLibre);
  return false;
}

// The bool pointer is not written, so a caller that reads the flag after the call must have
// initialised it.
bool SArbre::EstMiseEnReliefParallele(SArbre*, bool*) {
  VERBULE_A_ECRIRE(SArbre::EstMiseEnReliefParallele);
  return false;
}

bool SArbre::EstDependantGauche64EtVoila() {
  VERBULE_A_ECRIRE(SArbre::EstDependantGauche64EtVoila);
  return false;
}

bool SArbre::EstCoordinationSimpleAvantNom(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationSimpleAvantNom);
  return false;
}

// For a member check, false is a refusal: the new member is turned down whatever nodes and flags
// are passed.
bool ContexteAnalyse::EvalueComplementsIntroduits(SArbre*, bool, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementsIntroduits);
  return false;
}

bool ContexteAnalyse::EvalueMembreComplementAutonome(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembreComplementAutonome);
  return false;
}

bool ContexteAnalyse::EstAdverbe35DeLieuCoordonne(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstAdverbe35DeLieuCoordonne);
  return false;
}

bool ContexteAnalyse::EstAllegementAdverbial(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstAllegementAdverbial);
  return false;
}

// The flag behind the bool pointer keeps its earlier value here too, and the refusal does not
// depend on the category code.
bool ContexteAnalyse::EvalueMembreAdjectival(SArbre*, SArbre*, std::uint16_t, bool*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembreAdjectival);
  return false;
}

bool ContexteAnalyse::EvalueMembresIndefinis63(SArbre*, SArbre*, std::uint16_t, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembresIndefinis63);
  return false;
}

// The codes alternate with the nodes here, each following its own node, whereas
// EvalueMembresIndefinis63 takes both nodes first and then both codes. Both parameter orders have
// to be respected when a call is moved from one check to another.
bool ContexteAnalyse::EvalueMembres290(SArbre*, std::uint16_t, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembres290);
  return false;
}

bool ContexteAnalyse::EvalueMembres435(SArbre*, SArbre*, std::uint16_t, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembres435);
  return false;
}

// Same alternating order as EvalueMembres290, with a trailing flag pointer that is left unwritten.
bool ContexteAnalyse::EvalueMembresGroupe621(SArbre*, std::uint16_t, SArbre*, std::uint16_t, bool*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembresGroupe621);
  return false;
}

bool ContexteAnalyse::EvalueMembresDeterminants(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembresDeterminants);
  return false;
}

bool ContexteAnalyse::EvalueMembres390(SArbre*, std::uint16_t, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembres390);
  return false;
}

bool ContexteAnalyse::EvalueMembres406(SArbre*, std::uint16_t, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembres406);
  return false;
}

bool ContexteAnalyse::EvalueMembres468(SArbre*, std::uint16_t, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembres468);
  return false;
}

// Takes a single node, unlike the pairwise checks around it, and refuses it for either value of
// the flag.
bool ContexteAnalyse::AccepteMembre375(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AccepteMembre375);
  return false;
}

bool ContexteAnalyse::EvalueMembres369(SArbre*, std::uint16_t, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembres369);
  return false;
}

bool ContexteAnalyse::EvalueMembresIndefinis133(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembresIndefinis133);
  return false;
}

bool ContexteAnalyse::EvalueMembresInterjections(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembresInterjections);
  return false;
}

// A false answer from this test and the next two is a plain "no", so a caller that negates it
// takes its branch for every node.
bool ContexteAnalyse::EstSeulPremierMembre(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstSeulPremierMembre);
  return false;
}

bool ContexteAnalyse::EstEnApposition(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstEnApposition);
  return false;
}

// Symmetric for now in its two nodes: exchanging them cannot change the answer.
bool ContexteAnalyse::SontSegmentsIndependants(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::SontSegmentsIndependants);
  return false;
}

