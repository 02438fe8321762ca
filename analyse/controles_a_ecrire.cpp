// Attachment checks and node tests called by the rule tests, not written yet:
// each check accepts (a Refuse… check answers false) and leaves the weight
// unchanged; a node test answers false, a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::EstNomQuantifieAdmis(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstNomQuantifieAdmis);
  return true;
}

bool ContexteAnalyse::RefuseIntroducteurA(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurA);
  return false;
}

bool ContexteAnalyse::EstComplementDeNomRefuse(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementDeNomRefuse);
  return false;
}

bool ContexteAnalyse::PenaliseSelonRelation94(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseSelonRelation94);
  return true;
}

bool ContexteAnalyse::VerifieComplementDeQuantite(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementDeQuantite);
  return true;
}

bool SArbre::RefuseEpitheteDeNomDeTemps(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::RefuseEpitheteDeNomDeTemps);
  return false;
}


// ---- Verb complements ----

bool SArbre::EstComparatifOuIciDevantVerbe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstComparatifOuIciDevantVerbe);
  return false;
}

bool ContexteAnalyse::VerifiePaireVerbeComplement(SArbre*, SArbre*, SArbre*, bool, bool* apresVirgule) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePaireVerbeComplement);
  if (apresVirgule) *apresVirgule = false;
  return true;
}

void ContexteAnalyse::PenaliseApresFormeVerbale(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseApresFormeVerbale);
}

bool ContexteAnalyse::PenalisePaireVerbeGroupe(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenalisePaireVerbeGroupe);
  return true;
}

bool ContexteAnalyse::VerifieGroupeDetacheAvecComplement(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeDetacheAvecComplement);
  return true;
}

SArbre* SArbre::DonneAttributOuAgent(bool) {
  VERBULE_A_ECRIRE(SArbre::DonneAttributOuAgent);
  return nullptr;
}

bool ContexteAnalyse::EstIndefiniAvecAgent(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstIndefiniAvecAgent);
  return true;
}

bool SArbre::AIntroducteurParticulier() {
  VERBULE_A_ECRIRE(SArbre::AIntroducteurParticulier);
  return false;
}

int DonneProprieteVerbale(Mot*) {
  VERBULE_A_ECRIRE(DonneProprieteVerbale);
  return 0;
}

// ---- Adverbial complements of the verb ----

// Written and measured (patch w27-h3-VerifieComplement404DeVerbe): with its
// body «Loin d'être isolés, ils forment …» falls back and «vos nom et
// adresse électronique» reads «électronique» as the epithet of the
// coordination (a false number finding); an earlier measure also had «on
// la placera de préférence» read «là».
bool ContexteAnalyse::VerifieComplement404DeVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplement404DeVerbe);
  return true;
}

bool SArbre::EstComparatifAdmis() {
  VERBULE_A_ECRIRE(SArbre::EstComparatifAdmis);
  return false;
}

// ---- Complements of degree words and adjectives ----

bool ContexteAnalyse::RefuseIntroducteurDAdjectif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurDAdjectif);
  return false;
}

bool ContexteAnalyse::VerifiePhrasePrincipale(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePhrasePrincipale);
  return true;
}

bool SArbre::EstDeterminantDeTitre() {
  VERBULE_A_ECRIRE(SArbre::EstDeterminantDeTitre);
  return false;
}

bool ContexteAnalyse::EstPropositionComplete(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionComplete);
  return false;
}

// ---- Epithet checks (analyse/controles_epithetes.cpp) ----

bool ContexteAnalyse::EstEpitheteExclue(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstEpitheteExclue);
  return false;
}

bool ContexteAnalyse::VerifieEpitheteSelonTraits(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieEpitheteSelonTraits);
  return true;
}

bool EstResterFiltre(Mot*) {
  VERBULE_A_ECRIRE(EstResterFiltre);
  return false;
}

bool EstVerbeConjugueProbable(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeConjugueProbable);
  return false;
}

bool EstMotHorsSujetOuConjonction(Mot*) {
  VERBULE_A_ECRIRE(EstMotHorsSujetOuConjonction);
  return false;
}

// ---- Presentatives and places ----

bool ContexteAnalyse::EstParticipeAvecComplement(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstParticipeAvecComplement);
  return false;
}
