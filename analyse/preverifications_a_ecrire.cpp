// Least bodies of what the pre-checks call of later steps: each accepts
// unchanged, and each predicate answers false, until its own step.
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

void CoocsReevalueConditionsSatisfaites(SCoocs*, ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(SCoocs::ReevalueConditionsSatisfaites);
}
void CoocsEvalueConditionPrincipale(SCoocs*, ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(SCoocs::EvalueConditionPrincipale);
}

bool SArbre::DispenseDeCODManquant() {
  VERBULE_A_ECRIRE(SArbre::DispenseDeCODManquant);
  return false;
}
bool SArbre::EstConstructionSansObjet() {
  VERBULE_A_ECRIRE(SArbre::EstConstructionSansObjet);
  return false;
}
bool SArbre::EstSansSujetExprime() {
  VERBULE_A_ECRIRE(SArbre::EstSansSujetExprime);
  return false;
}
bool Maman::EstCompletInfinitif() {
  VERBULE_A_ECRIRE(Maman::EstCompletInfinitif);
  return false;
}
bool PreVerifParRelation(SArbre*, ContexteAnalyse*, Maman*, bool) {
  VERBULE_A_ECRIRE(PreVerifParRelation);
  return true;
}
bool EstCoordinationEtreAuxSujetsEgaux(SArbre*) {
  VERBULE_A_ECRIRE(EstCoordinationEtreAuxSujetsEgaux);
  return false;
}

bool ArbreADeterminantPlurielOuNombre(SArbre*) {
  VERBULE_A_ECRIRE(ArbreADeterminantPlurielOuNombre);
  return false;
}

bool PreVerifSujetImpersonnel(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifSujetImpersonnel);
  return true;
}
bool PreVerifNeSeul(ContexteAnalyse*, Maman*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(PreVerifNeSeul);
  return true;
}
bool PreVerifInterrogative(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifInterrogative);
  return true;
}
bool PreVerifSujetPronom(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifSujetPronom);
  return true;
}
bool PreVerifTrait84(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifTrait84);
  return true;
}
bool VerifieSujetCompatibleAvecPron(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(VerifieSujetCompatibleAvecPron);
  return true;
}
bool PreVerifSiTantEst(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PreVerifSiTantEst);
  return true;
}
bool PrendCheminDeterminant(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(PrendCheminDeterminant);
  return false;
}
bool VerifieDetObl(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(VerifieDetObl);
  return true;
}

bool SArbre::DispenseDePoidsCoocs(ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(SArbre::DispenseDePoidsCoocs);
  return false;
}
bool SArbre::AAutreLectureMemeEtendue(bool (*)(Mot*, void*), void*) {
  VERBULE_A_ECRIRE(SArbre::AAutreLectureMemeEtendue);
  return false;
}
bool SArbre::EstDeterminationComplete(ContexteAnalyse*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstDeterminationComplete);
  return true;
}

bool ContexteAnalyse::EvalueQueXPourDisloquee(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueQueXPourDisloquee);
  return true;
}

bool SArbre::MotATraitsMasque(const TraitsLexicaux&) {
  VERBULE_A_ECRIRE(SArbre::MotATraitsMasque);
  return false;
}
kdt::ChaineN SArbre::DonneFormeLexie() {
  VERBULE_A_ECRIRE(SArbre::DonneFormeLexie);
  return kdt::ChaineN();
}
bool SArbre::DonneIndicateurLien(Maman*, std::uint8_t*) {
  VERBULE_A_ECRIRE(SArbre::DonneIndicateurLien);
  return false;
}
SArbre* SArbre::DonneDependantApresVerbe(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::DonneDependantApresVerbe);
  return nullptr;
}
int SArbre::DonneDistance(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::DonneDistance);
  return 0;
}
bool SArbre::ATraitRenvoiAbsent() {
  VERBULE_A_ECRIRE(SArbre::ATraitRenvoiAbsent);
  return false;
}
bool SArbre::AccepteAttributDe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::AccepteAttributDe);
  return false;
}
bool SArbre::EstBienSansDeterminant() {
  VERBULE_A_ECRIRE(SArbre::EstBienSansDeterminant);
  return false;
}
bool SArbre::EstComparaisonAvec(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstComparaisonAvec);
  return false;
}
bool SArbre::EstDeterminantFacultatif(SArbre*, SArbre*, std::uint16_t, bool, bool) {
  VERBULE_A_ECRIRE(SArbre::EstDeterminantFacultatif);
  return false;
}
bool SArbre::EstEntrerOuEntre() {
  VERBULE_A_ECRIRE(SArbre::EstEntrerOuEntre);
  return false;
}
bool SArbre::EstEspaceAccepte(Maman*) {
  VERBULE_A_ECRIRE(SArbre::EstEspaceAccepte);
  return true;
}
bool SArbre::EstFaireAvecInfinitif() {
  VERBULE_A_ECRIRE(SArbre::EstFaireAvecInfinitif);
  return false;
}
bool SArbre::EstHorsEnTete254(Maman*, int) {
  VERBULE_A_ECRIRE(SArbre::EstHorsEnTete254);
  return false;
}
bool SArbre::EstLectureMarqueeA() {
  VERBULE_A_ECRIRE(SArbre::EstLectureMarqueeA);
  return false;
}
bool SArbre::EstMemePasDe(bool*, Maman*) {
  VERBULE_A_ECRIRE(SArbre::EstMemePasDe);
  return false;
}
bool SArbre::EstPlurielNonVariable() {
  VERBULE_A_ECRIRE(SArbre::EstPlurielNonVariable);
  return false;
}
bool SArbre::EstSujetImpersonnelDe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSujetImpersonnelDe);
  return false;
}
bool SArbre::EstTeteNominale() {
  VERBULE_A_ECRIRE(SArbre::EstTeteNominale);
  return false;
}
bool SArbre::EstVerbeAuxiliaireSimple() {
  VERBULE_A_ECRIRE(SArbre::EstVerbeAuxiliaireSimple);
  return false;
}
void SArbre::SignaleSurVirgulesExtremes(const TypeDeDetectionFR*, bool, bool) {
  VERBULE_A_ECRIRE(SArbre::SignaleSurVirgulesExtremes);
}

bool ContexteAnalyse::EstVousPoli(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstVousPoli);
  return false;
}
bool ContexteAnalyse::EvalueMotSeulDansPhrase(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMotSeulDansPhrase);
  return true;
}

bool EstChaineClitique(Mot*) {
  VERBULE_A_ECRIRE(EstChaineClitique);
  return false;
}
bool EstVerbeDeuxiemePluriel(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeDeuxiemePluriel);
  return false;
}
bool EstVerbeDeuxiemePlurielOuNegation(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeDeuxiemePlurielOuNegation);
  return false;
}
bool ArbreEstGroupePluriel(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstGroupePluriel);
  return false;
}
std::uint16_t ArbreDonneClasseNoeud(SArbre*) {
  VERBULE_A_ECRIRE(ArbreDonneClasseNoeud);
  return 0;
}
bool ArbreEstTrait1066EtGenreBit1EtAutres(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstTrait1066EtGenreBit1EtAutres);
  return false;
}
