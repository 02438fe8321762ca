// Least bodies of the co-occurrence veto tests and their checks not written
// yet: each test and admission check accepts unchanged, each refusal and predicate answers false.
#include "analyse/veto_cooc.h"

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_groupe632_avant.h"
#include "analyse/veto_cooc_outils.h"
#include "kdt/a_ecrire.h"

bool VetoCoocGroupe635Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocGroupe635Apres);
  return true;
}

bool VetoCoocNom45Apres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(VetoCoocNom45Apres);
  return true;
}

bool SArbre::ACooc2539EtTrait1281Ou2027SaufTrait3469() {
  VERBULE_A_ECRIRE(SArbre::ACooc2539EtTrait1281Ou2027SaufTrait3469);
  return false;
}

// ---- Checks and predicates the veto tests call, not written yet ----

bool ContexteAnalyse::VerifieAttributDeLObjet(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieAttributDeLObjet);
  return true;
}

bool ContexteAnalyse::ExclutAttributDeLObjet(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::ExclutAttributDeLObjet);
  return false;
}

bool ContexteAnalyse::VerifieAttributParticipeDeLObjet(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieAttributParticipeDeLObjet);
  return true;
}

void ContexteAnalyse::PenaliseObjetIndirectCooc(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseObjetIndirectCooc);
}

bool ContexteAnalyse::RefuseObjetDirect(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseObjetDirect);
  return false;
}

bool ContexteAnalyse::RefuseAttribut(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseAttribut);
  return false;
}

bool ContexteAnalyse::PondereAttribut(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PondereAttribut);
  return true;
}

void ContexteAnalyse::PondereCoocSelonDependantsDroits(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PondereCoocSelonDependantsDroits);
}

bool ContexteAnalyse::ExclutObjetAdjacent(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::ExclutObjetAdjacent);
  return false;
}

bool ContexteAnalyse::VerifiePronomYAvecVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePronomYAvecVerbe);
  return true;
}

bool ContexteAnalyse::EstTourVoirPire(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstTourVoirPire);
  return false;
}

bool SArbre::EstGroupeQuantitatif(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstGroupeQuantitatif);
  return false;
}

bool SArbre::AEnAvecNomIndefini(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::AEnAvecNomIndefini);
  return false;
}

bool SArbre::EstDateDuMois() {
  VERBULE_A_ECRIRE(SArbre::EstDateDuMois);
  return false;
}

bool SArbre::EstAvoirPersonne4Singulier() {
  VERBULE_A_ECRIRE(SArbre::EstAvoirPersonne4Singulier);
  return false;
}

bool SArbre::ALectureParticipeOuAdjectif() {
  VERBULE_A_ECRIRE(SArbre::ALectureParticipeOuAdjectif);
  return false;
}

bool SArbre::EstEtatCasse2IsoleApresDeterminant() {
  VERBULE_A_ECRIRE(SArbre::EstEtatCasse2IsoleApresDeterminant);
  return false;
}

bool SArbre::EstCoordinationAdmise() {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationAdmise);
  return false;
}

bool SArbre::EstIlYAPourSujetReel(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstIlYAPourSujetReel);
  return false;
}

bool SArbre::EstDetacheDiscordantDe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstDetacheDiscordantDe);
  return false;
}

bool EstPrecedeDeARegi(Mot*) {
  VERBULE_A_ECRIRE(EstPrecedeDeARegi);
  return false;
}

bool EstAdjectifOuNomProbable(Mot*) {
  VERBULE_A_ECRIRE(EstAdjectifOuNomProbable);
  return false;
}

bool EstLaApresGroupe510(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstLaApresGroupe510);
  return false;
}

bool SArbre::EstNoeud378AvecComplement419Cooc2617() {
  VERBULE_A_ECRIRE(SArbre::EstNoeud378AvecComplement419Cooc2617);
  return false;
}

bool SArbre::ASujetEtObjetNousVous(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::ASujetEtObjetNousVous);
  return false;
}

bool SArbre::EstInfinitifAvecSuite() {
  VERBULE_A_ECRIRE(SArbre::EstInfinitifAvecSuite);
  return false;
}

bool ContexteAnalyse::ExclutComplementDeParticipe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::ExclutComplementDeParticipe);
  return false;
}

bool ContexteAnalyse::VerifieGroupeCirconstanciel(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeCirconstanciel);
  return true;
}

bool ArbreEstNoeud369QuoiFinal(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNoeud369QuoiFinal);
  return false;
}

bool SArbre::ATraitSerie2499(bool) {
  VERBULE_A_ECRIRE(SArbre::ATraitSerie2499);
  return false;
}

bool SArbre::EstAdjectifDeClasseVerbe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstAdjectifDeClasseVerbe);
  return false;
}

bool SArbre::AComplement91SansTrait2532() {
  VERBULE_A_ECRIRE(SArbre::AComplement91SansTrait2532);
  return false;
}

// ---- The veto of a nominal group before its head (analyse/veto_cooc_groupe632_avant.h) ----

bool VerifieComplementAvantVerbe(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementAvantVerbe);
  return true;
}

bool EstNomDeTempsDetermine(SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(SArbre::EstNomDeTempsDetermine);
  return false;
}

bool EstEntrerPrepositionnel(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstEntrerPrepositionnel);
  return false;
}

bool EstQuantiteAvecInfinitif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstQuantiteAvecInfinitif);
  return false;
}
