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

bool ContexteAnalyse::EstPropositionComplete(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionComplete);
  return false;
}

// ---- Epithet checks (analyse/controles_epithetes.cpp) ----

// ---- Presentatives and places ----

// ---- Governed complements and introduced complements ----

bool ContexteAnalyse::EstVerbeAvecComplementRegi(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstVerbeAvecComplementRegi);
  return false;
}

