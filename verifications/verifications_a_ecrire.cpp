// Least bodies of the checks that the evaluation of a complete tree calls
// (agreement, word-level and surface checks, anaphora): each accepts
// unchanged and raises nothing until it is written.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "verifications/anaphore_internes.h"
#include "verifications/espacements.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

void VerifieMotsVoisins(ContexteAnalyse*, SArbre*, Mot*, Mot*, Mot*) { VERBULE_A_ECRIRE(VerifieMotsVoisins); }

void AccordeStructureFigee(SArbre*, SArbre*, int) { VERBULE_A_ECRIRE(AccordeStructureFigee); }

// The revision-filter test of a link (no answer) and the co-occurrence
// weight of a dependent (no state answers) for the anaphora.
void SArbre::TestePrismesLien(ContexteAnalyse*, Maman*, std::uint8_t reponses[4]) {
  VERBULE_A_ECRIRE(SArbre::TestePrismesLien);
  for (int i = 0; i < 4; ++i) reponses[i] = 0;
}
// The combination score of a candidate in the pronoun's place (none known).
float ContexteAnalyse::DonneScoreCombiAntecedent(Maman*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::DonneScoreCombiAntecedent);
  return 0;
}
// The subject-verb agreement is not tried with the antecedent's number.
bool ContexteAnalyse::EssaieAccordSujetInverse(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EssaieAccordSujetInverse);
  return false;
}
bool VerifieCategorieComplement(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieCategorieComplement);
  return false;
}
// Whether a node shares a semantic information code with another (the
// nodes list none of theirs yet).
bool SArbre::PartageInfoFlexionAvec(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::PartageInfoFlexionAvec);
  return false;
}

void MotMarqueModifie(Mot*, bool) { VERBULE_A_ECRIRE(Mot::MarqueModifie); }
void MotCalculeFormeAffichee(Mot*, bool) { VERBULE_A_ECRIRE(Mot::CalculeFormeAffichee); }
void MotRepriseMotLie(Mot*, Mot*) { VERBULE_A_ECRIRE(Mot::RepriseMotLie); }
bool MotExcluDeLaVisite(Mot*) {
  VERBULE_A_ECRIRE(Mot::ATraitsDuMasqueExclu);
  return false;
}
void MarqueElementNegatif(Mot*) { VERBULE_A_ECRIRE(Mot::MarqueElementNegatif); }
bool SArbre::EstElementNegatif() {
  VERBULE_A_ECRIRE(SArbre::EstElementNegatif);
  return false;
}

// ---- Services of other subsystems that the surface checks call ----------------------------------
bool ContexteAnalyse::FixeTraitsParDefaut(Maman*, int, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::FixeTraitsParDefaut);
  return false;
}
// Leaves the expected sign as the caller set it.
bool ContexteAnalyse::EvaluePonctuationFinale(Maman*, SArbre*, SArbre*, bool, bool, int*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePonctuationFinale);
  return false;
}

// ---- Feature settling of pronouns; word checks of a link -------------------------------------
void ContexteAnalyse::VerifiePronomPersonnel(Maman*, bool, int) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePronomPersonnel);
}
void ContexteAnalyse::VerifieDeterminantNomPropre(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieDeterminantNomPropre);
}
void ContexteAnalyse::VerifieLienIntroducteur(Maman*) { VERBULE_A_ECRIRE(ContexteAnalyse::VerifieLienIntroducteur); }
bool ContexteAnalyse::AccepteAlerteMot(std::int32_t, Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AccepteAlerteMot);
  return false;
}
bool ContexteAnalyse::AccepteAlerteMotSimple(std::int32_t, Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AccepteAlerteMotSimple);
  return false;
}

void Maman::FixeTraitsNomPropre() { VERBULE_A_ECRIRE(Maman::FixeTraitsNomPropre); }
void Maman::FixeTraitsTout(bool) { VERBULE_A_ECRIRE(Maman::FixeTraitsTout); }
void Maman::FixeTraitsUnNumeral() { VERBULE_A_ECRIRE(Maman::FixeTraitsUnNumeral); }
void Maman::FixeTraitsOrdinal() { VERBULE_A_ECRIRE(Maman::FixeTraitsOrdinal); }
void Maman::FixeTraitsVerbaux(bool) { VERBULE_A_ECRIRE(Maman::FixeTraitsVerbaux); }
void Maman::VerifieAgeEnAine() { VERBULE_A_ECRIRE(Maman::VerifieAgeEnAine); }
void Maman::VerifiePlurielNomPropre() { VERBULE_A_ECRIRE(Maman::VerifiePlurielNomPropre); }
void Maman::VerifieOrdinal() { VERBULE_A_ECRIRE(Maman::VerifieOrdinal); }
void Maman::VerifieDeterminantNumeral() { VERBULE_A_ECRIRE(Maman::VerifieDeterminantNumeral); }
void Maman::SignaleQuantitePartitive(SArbre*) { VERBULE_A_ECRIRE(Maman::SignaleQuantitePartitive); }
std::uint16_t Maman::DonneCodeRelationAccord(bool* sortie) {
  VERBULE_A_ECRIRE(Maman::DonneCodeRelationAccord);
  if (sortie) *sortie = false;
  return relation;
}

// ---- Node and word checks of other subsystems -------------------------------------------------
void SArbre::AppliqueAlertesCombinaisons(ContexteAnalyse*, Maman*, bool) {
  VERBULE_A_ECRIRE(SArbre::AppliqueAlertesCombinaisons);
}
void Mot::ConstruitAlerteDeSens(ContexteAnalyse*, Maman*, bool, bool) { VERBULE_A_ECRIRE(Mot::ConstruitAlerteDeSens); }
void Mot::VerifiePlurielChatain() { VERBULE_A_ECRIRE(Mot::VerifiePlurielChatain); }
void Mot::AppliqueConditionsCoocLexie(ContexteAnalyse*, Maman*) { VERBULE_A_ECRIRE(Mot::AppliqueConditionsCoocLexie); }

void EvalueQuantiteDeN(ContexteAnalyse*, SArbre*, SArbre*) { VERBULE_A_ECRIRE(EvalueQuantiteDeN); }
void VerifieNombreDansConstructions(ContexteAnalyse*, Maman*, bool) {
  VERBULE_A_ECRIRE(VerifieNombreDansConstructions);
}
void VerifieInversionInterrogative(ContexteAnalyse*, Maman*, bool) { VERBULE_A_ECRIRE(VerifieInversionInterrogative); }
void VerifieAccordsDansExpressionsFigees(ContexteAnalyse*, SArbre*, Maman*, bool) {
  VERBULE_A_ECRIRE(VerifieAccordsDansExpressionsFigees);
}
void VerifieFaireUnFouDeSoi(ContexteAnalyse*, SArbre*, Maman*, bool) { VERBULE_A_ECRIRE(VerifieFaireUnFouDeSoi); }
void VerifieQuiQueCeSoit(ContexteAnalyse*, SArbre*) { VERBULE_A_ECRIRE(VerifieQuiQueCeSoit); }
void AccordFinalDesFillesIntimes(ContexteAnalyse*, SArbre*, Maman*) { VERBULE_A_ECRIRE(AccordFinalDesFillesIntimes); }
