// Attachment checks and node tests called by the rule tests, not written yet:
// each check accepts (a Refuse… check answers false) and leaves the weight
// unchanged; a node test answers false, a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::EstNomQuantifieAdmis(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstNomQuantifieAdmis);
  return true;
}

bool ContexteAnalyse::VerifiePronomAvecAdjectif(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePronomAvecAdjectif);
  return false;
}

bool ContexteAnalyse::RefuseIntroducteurA(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurA);
  return false;
}

bool ContexteAnalyse::PenaliseGroupeIntroduitParA(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseGroupeIntroduitParA);
  return true;
}

bool ContexteAnalyse::EstComplementNuSansRegime(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementNuSansRegime);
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

bool ContexteAnalyse::RefuseComplementDeNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseComplementDeNom);
  return false;
}

bool ContexteAnalyse::VerifieComplementDeQuantite(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementDeQuantite);
  return true;
}

bool ContexteAnalyse::EstComplementDeNomExclu(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementDeNomExclu);
  return false;
}

bool SArbre::EstNomPropreDeterminable(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomPropreDeterminable);
  return false;
}

bool SArbre::RefuseEpitheteDeNomDeTemps(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::RefuseEpitheteDeNomDeTemps);
  return false;
}

bool SArbre::RefuseEpithetePossible(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::RefuseEpithetePossible);
  return false;
}

bool SArbre::EstEpitheteDeNomPropre996(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstEpitheteDeNomPropre996);
  return false;
}

// ---- Verb complements ----

// Measured with its real body (history: the commit that gave the agreement and verb-complement checks their
// bodies): with the infinitive-introduction and auxiliary tests still false, the weights of the place and
// mode steps sent long corpus sentences to the fallback tree and made infinitives lose to «-ez» forms.
bool ContexteAnalyse::VerifieComplementDeVerbe(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementDeVerbe);
  return true;
}

bool ContexteAnalyse::RefuseComplementDeParticipe(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseComplementDeParticipe);
  return false;
}

bool ContexteAnalyse::VerifieGroupeDetacheAvecComplement(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeDetacheAvecComplement);
  return true;
}

bool ContexteAnalyse::RefuseComplementAdverbial62(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseComplementAdverbial62);
  return false;
}

bool ContexteAnalyse::VerifieAdverbeDuVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieAdverbeDuVerbe);
  return true;
}

bool ContexteAnalyse::EstIndefiniAvecAgent(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstIndefiniAvecAgent);
  return true;
}

bool ContexteAnalyse::EstConstructionFermer(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstConstructionFermer);
  return false;
}

bool SArbre::EstAvoirConstruit() {
  VERBULE_A_ECRIRE(SArbre::EstAvoirConstruit);
  return false;
}

bool SArbre::AIntroducteurParticulier() {
  VERBULE_A_ECRIRE(SArbre::AIntroducteurParticulier);
  return false;
}

bool SArbre::NEstPasInterjectionEn() {
  VERBULE_A_ECRIRE(SArbre::NEstPasInterjectionEn);
  return false;
}

bool SArbre::AConjonctionAvecDependant163() {
  VERBULE_A_ECRIRE(SArbre::AConjonctionAvecDependant163);
  return false;
}

bool SArbre::APronomClitique(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::APronomClitique);
  return false;
}

bool SArbre::EstTeteTrait3843AvecNoyau(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstTeteTrait3843AvecNoyau);
  return false;
}

bool EstAdjectifSingulierJuste(SArbre*) {
  VERBULE_A_ECRIRE(EstAdjectifSingulierJuste);
  return false;
}

bool EstLaSansMorpho4(SArbre*) {
  VERBULE_A_ECRIRE(EstLaSansMorpho4);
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

bool ContexteAnalyse::EstComplementDeSuivreOuSerrer(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementDeSuivreOuSerrer);
  return false;
}

bool ContexteAnalyse::EstComplementCirconstancielRefuse(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementCirconstancielRefuse);
  return false;
}

// Accepts unchanged until written: with its body (commit 252d343c) «on la
// placera de préférence» reads «là» with «de préférence» as its object, «de»
// taken as a determiner.
bool ContexteAnalyse::VerifieComplement404DeVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplement404DeVerbe);
  return true;
}

bool SArbre::EstAdverbeSuiviAdmis() {
  VERBULE_A_ECRIRE(SArbre::EstAdverbeSuiviAdmis);
  return false;
}

bool SArbre::EstComparatifAdmis() {
  VERBULE_A_ECRIRE(SArbre::EstComparatifAdmis);
  return false;
}

bool SArbre::AdmetDavantage() {
  VERBULE_A_ECRIRE(SArbre::AdmetDavantage);
  return false;
}

// ---- Complements of degree words and adjectives ----

bool ContexteAnalyse::EstPropositionAttributive(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionAttributive);
  return true;
}

bool ContexteAnalyse::EstPropositionAdmiseApresAdjectif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionAdmiseApresAdjectif);
  return true;
}

bool ContexteAnalyse::RefuseIntroducteurDAdjectif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurDAdjectif);
  return false;
}

bool SArbre::RefuseDoubleIntroducteur(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::RefuseDoubleIntroducteur);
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

bool EstVousIntroduitParA(SArbre*) {
  VERBULE_A_ECRIRE(EstVousIntroduitParA);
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

bool ContexteAnalyse::VerifieEpitheteApresComplement(SArbre*, SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieEpitheteApresComplement);
  return true;
}

bool ContexteAnalyse::PenaliseEpitheteEntreComplementEtEpithete(SArbre*, SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseEpitheteEntreComplementEtEpithete);
  return true;
}

bool ContexteAnalyse::VerifieEpitheteApresEpithete(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieEpitheteApresEpithete);
  return true;
}

bool ContexteAnalyse::PenaliseNecessaireOuPossible(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseNecessaireOuPossible);
  return true;
}

bool EstResterFiltre(Mot*) {
  VERBULE_A_ECRIRE(EstResterFiltre);
  return false;
}





// ---- Presentatives and places ----

bool ContexteAnalyse::EstParticipeAvecComplement(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstParticipeAvecComplement);
  return false;
}

