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

// Written and measured: refusing a bare
// determiner after «à» reads «à la à la gare» as a repeated passage that
// the doublon check then reports twice, and «à 100 % mais» refuses «à»
// before the noun reading of «mais».
bool ContexteAnalyse::RefuseIntroducteurA(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurA);
  return false;
}

// ---- Verb complements ----

bool SArbre::AIntroducteurParticulier() {
  VERBULE_A_ECRIRE(SArbre::AIntroducteurParticulier);
  return false;
}

int DonneProprieteVerbale(Mot*) {
  VERBULE_A_ECRIRE(DonneProprieteVerbale);
  return 0;
}

// ---- Adverbial complements of the verb ----

bool SArbre::EstComparatifAdmis() {
  VERBULE_A_ECRIRE(SArbre::EstComparatifAdmis);
  return false;
}

// ---- Complements of degree words and adjectives ----

bool SArbre::EstDeterminantDeTitre() {
  VERBULE_A_ECRIRE(SArbre::EstDeterminantDeTitre);
  return false;
}

bool ContexteAnalyse::EstPropositionComplete(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionComplete);
  return false;
}

// ---- Epithet checks (analyse/controles_epithetes.cpp) ----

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

// Written and measured: it weighs an introduced complement by its
// introducer's byte value of trait 421, which no word of our lexicon carries,
// so every one takes 85 % instead, and ten corpus sentences fall back.
void ContexteAnalyse::PenaliseComplementIntroduit(SArbre*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplementIntroduit);
}
