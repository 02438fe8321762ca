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

// Written and measured again: «accès à sa propre interface réseau» and «à
// 100 % mais» now keep their trees. Left: the «à la» + «à la» passage of
// «Il est allé à la à la gare.» becomes a doublon chain (relation 143) that
// the tree check reports on «à» beside the host check's alert on «la» (the
// host test wants one alert; letting the host check alone report a chained
// passage mends it); «Le film commence à vingt heures trente.» then reads
// «trente» as the object of «commencer» (a tie at 128 with the hour tree,
// once «à vingt» is refused); «destinée à la Chimie» gets a capital alert
// (the tree is right: «Chimie» is a complement, no longer an apposition).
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

// Written and measured again: it weighs an introduced complement by its
// introducer's byte value of trait 421, which no word of our lexicon
// carries, so every one takes 85 % and the later factors: five corpus
// sentences fall back («… voir ce qui passe réellement sur le réseau, paquet
// par paquet.», «… en mode bloc …») and «pertinents», «données», «sur» get
// false findings, while three false findings of today go («assurée»,
// «créer», «supprimer»). The values of trait 421 per preposition are not
// given anywhere we can read them.
void ContexteAnalyse::PenaliseComplementIntroduit(SArbre*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplementIntroduit);
}
