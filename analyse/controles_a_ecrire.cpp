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



bool ContexteAnalyse::PenaliseSelonRelation94(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseSelonRelation94);
  return true;
}


bool SArbre::RefuseEpitheteDeNomDeTemps(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::RefuseEpitheteDeNomDeTemps);
  return false;
}


// Written and measured (w27-h2-RefuseIntroducteurA.patch): refusing a bare
// determiner after «à» reads «à la à la gare» as a repeated passage that
// the doublon check then reports twice, and «à 100 % mais» refuses «à»
// before the noun reading of «mais».
bool ContexteAnalyse::RefuseIntroducteurA(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurA);
  return false;
}

// ---- Verb complements ----





bool ContexteAnalyse::VerifieGroupeDetacheAvecComplement(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeDetacheAvecComplement);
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

bool ContexteAnalyse::VerifieComplementPrepositionnelDeVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementPrepositionnelDeVerbe);
  return true;
}

// Accepts unchanged until written: with its body (commit 252d343c) «on la
// placera de préférence» reads «là» with «de préférence» as its object, «de»
// taken as a determiner.
bool ContexteAnalyse::VerifieComplement404DeVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplement404DeVerbe);
  return true;
}

bool SArbre::EstComparatifAdmis() {
  VERBULE_A_ECRIRE(SArbre::EstComparatifAdmis);
  return false;
}

// ---- Complements of degree words and adjectives ----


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


// ---- Governed complements and introduced complements ----

bool ContexteAnalyse::EstVerbeAvecComplementRegi(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstVerbeAvecComplementRegi);
  return false;
}

void ContexteAnalyse::PenaliseComplementIntroduit(SArbre*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplementIntroduit);
}
