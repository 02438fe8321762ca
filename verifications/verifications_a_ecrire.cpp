// Least bodies of the checks that the evaluation of a complete tree calls
// (agreement, word-level and surface checks, anaphora): each accepts
// unchanged and raises nothing until it is written.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"
#include "verifications/espacements.h"

void FixeTraitsDuNoeud(SArbre*, Maman*, bool, ContexteAnalyse*) { VERBULE_A_ECRIRE(FixeTraitsDuNoeud); }
void VerifieConstructionsDuNoeud(SArbre*, Maman*, bool, ContexteAnalyse*) {
  VERBULE_A_ECRIRE(VerifieConstructionsDuNoeud);
}
void VerifieMotsDuNoeud(SArbre*, Maman*, bool, ContexteAnalyse*) { VERBULE_A_ECRIRE(VerifieMotsDuNoeud); }
void VerifieNumeral(SArbre*, Maman*, bool, ContexteAnalyse*) { VERBULE_A_ECRIRE(VerifieNumeral); }
void AppliqueAlertesPersoDeLaPhrase(SArbre*, ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(AppliqueAlertesPersoDeLaPhrase);
}
void VerifieMotsVoisins(ContexteAnalyse*, SArbre*, Mot*, Mot*, Mot*) { VERBULE_A_ECRIRE(VerifieMotsVoisins); }
void ConstruitMessageAlerteUsage(ContexteAnalyse*, Mot*, std::int32_t, Maman*) {
  VERBULE_A_ECRIRE(ConstruitMessageAlerteUsage);
}
void VerifieTraitsDUnionNombre(SArbre*, ContexteAnalyse*) { VERBULE_A_ECRIRE(VerifieTraitsDUnionNombre); }

// The agreement checks have no rules yet: the dispatchers run none.
void LanceReglesAccord(SArbre*, ContexteAnalyse*, const TableRelationsPresentes&, bool, bool) {
  VERBULE_A_ECRIRE(LanceReglesAccord);
}
void LanceReglesAccordSuite(SArbre*, ContexteAnalyse*, const TableRelationsPresentes&, bool, bool) {
  VERBULE_A_ECRIRE(LanceReglesAccordSuite);
}
void AccordeStructureFigee(SArbre*, SArbre*, int) { VERBULE_A_ECRIRE(AccordeStructureFigee); }

void ResoutAnaphoreDuNoeud(SArbre*, void*, Maman*, bool, void*) { VERBULE_A_ECRIRE(ResoutAnaphoreDuNoeud); }

void MotVerifieEspacesInternes(Mot*, ContexteAnalyse*) { VERBULE_A_ECRIRE(Mot::VerifieEspacesInternes); }
void MotPrepareFormeAffichee(Mot*, ContexteAnalyse*, Mot*, Maman*, bool) {
  VERBULE_A_ECRIRE(Mot::PrepareFormeAffichee);
}
void MotVerifieApostrophes(Mot*, ContexteAnalyse*) { VERBULE_A_ECRIRE(Mot::VerifieApostrophes); }
void MotMarqueModifie(Mot*, bool) { VERBULE_A_ECRIRE(Mot::MarqueModifie); }
void MotCalculeFormeAffichee(Mot*, bool) { VERBULE_A_ECRIRE(Mot::CalculeFormeAffichee); }
Mot* MotLectureLiee(Mot*) {
  VERBULE_A_ECRIRE(Mot::DonneLectureLiee);
  return nullptr;
}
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
bool SArbre::CompareEtatPhrase(ContexteAnalyse*, bool* differe, bool*) {
  VERBULE_A_ECRIRE(SArbre::CompareEtatPhrase);
  if (differe) *differe = false;
  return false;
}
void SArbre::VerifieMajusculePremierMot(ContexteAnalyse*, SArbre*, int) {
  VERBULE_A_ECRIRE(SArbre::VerifieMajusculePremierMot);
}
bool SArbre::ADependantDroitBloquantAccord() {
  VERBULE_A_ECRIRE(SArbre::ADependantDroitBloquantAccord);
  return false;
}
bool SArbre::EstPlurielApresDesPlusOuDesMoins() {
  VERBULE_A_ECRIRE(SArbre::EstPlurielApresDesPlusOuDesMoins);
  return false;
}
bool SArbre::EstQuImporteExclamatif() {
  VERBULE_A_ECRIRE(SArbre::EstQuImporteExclamatif);
  return false;
}
bool Maman::EstFeuAvantDeterminant(SArbre*, bool*) {
  VERBULE_A_ECRIRE(Maman::EstFeuAvantDeterminant);
  return false;
}
bool ContexteAnalyse::FixeTraitsParDefaut(Maman*, int, std::uint8_t*, std::uint8_t*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::FixeTraitsParDefaut);
  return false;
}
// Leaves the expected sign as the caller set it.
bool ContexteAnalyse::EvaluePonctuationFinale(Maman*, SArbre*, SArbre*, bool, bool, int*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePonctuationFinale);
  return false;
}
bool Analyseur::DemandeAuControleA() const {
  VERBULE_A_ECRIRE(Analyseur::DemandeAuControleA);
  return false;
}
bool Analyseur::DemandeAuControleB() const {
  VERBULE_A_ECRIRE(Analyseur::DemandeAuControleB);
  return false;
}
bool EstDansNimbeo(const ContexteAnalyse*) {
  VERBULE_A_ECRIRE(PrefsLing::EstDansNimbeo);
  return false;
}
