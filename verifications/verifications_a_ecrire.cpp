// Least bodies of the checks that the evaluation of a complete tree calls
// (agreement, word-level and surface checks, anaphora): each accepts
// unchanged and raises nothing until it is written.
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"
#include "verifications/verifications_surface.h"

void FixeTraitsDuNoeud(SArbre*, Maman*, bool, ContexteAnalyse*) { VERBULE_A_ECRIRE(FixeTraitsDuNoeud); }
void VerifieConstructionsDuNoeud(SArbre*, Maman*, bool, ContexteAnalyse*) {
  VERBULE_A_ECRIRE(VerifieConstructionsDuNoeud);
}
void VerifieMotsDuNoeud(SArbre*, Maman*, bool, ContexteAnalyse*) { VERBULE_A_ECRIRE(VerifieMotsDuNoeud); }
void VerifieNumeral(SArbre*, Maman*, bool, ContexteAnalyse*) { VERBULE_A_ECRIRE(VerifieNumeral); }
void VerifieSurfaceDePhrase(SArbre*, ContexteAnalyse*, Maman*, bool) { VERBULE_A_ECRIRE(VerifieSurfaceDePhrase); }
void AppliqueAlertesPersoDeLaPhrase(SArbre*, ContexteAnalyse*, Maman*) {
  VERBULE_A_ECRIRE(AppliqueAlertesPersoDeLaPhrase);
}
void VerifieMotsVoisins(ContexteAnalyse*, SArbre*, Mot*, Mot*, Mot*) { VERBULE_A_ECRIRE(VerifieMotsVoisins); }
// The checks of the adjacent-word walk not written yet.
void AjusteBornesAffichage(Maman*, Mot*, Mot*) { VERBULE_A_ECRIRE(AjusteBornesAffichage); }
void VerifieEspaceEntreMots(ContexteAnalyse*, Mot*, Mot*, SArbre*, Maman*) { VERBULE_A_ECRIRE(VerifieEspaceEntreMots); }
// The word-alert acceptance: no familiar-usage alert is kept.
bool ContexteAnalyse::AccepteAlerteMotSimple(std::int32_t, Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AccepteAlerteMotSimple);
  return false;
}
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
