// Attachment checks and node tests called by the rule tests, not written yet:
// each check accepts (a Refuse… check answers false) and leaves the weight
// unchanged; a node test answers false, a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::RefuseDeterminant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseDeterminant);
  return false;
}

bool ContexteAnalyse::RefuseDeterminantPossessif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseDeterminantPossessif);
  return false;
}

bool ContexteAnalyse::RefuseDeterminantDeNomSpecial(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseDeterminantDeNomSpecial);
  return false;
}

bool ContexteAnalyse::RefuseQuantifiant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseQuantifiant);
  return false;
}

bool ContexteAnalyse::ChoisitCategorieDeterminee(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::ChoisitCategorieDeterminee);
  return true;
}

bool ContexteAnalyse::VerifieGenreEpicene(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGenreEpicene);
  return true;
}

bool ContexteAnalyse::PenaliseDeterminantNumeral(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseDeterminantNumeral);
  return true;
}

bool ContexteAnalyse::VerifieDeterminantIndefini(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieDeterminantIndefini);
  return true;
}

bool ContexteAnalyse::VerifieNombreAvantNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieNombreAvantNom);
  return true;
}

bool ContexteAnalyse::EstNombreAvantNomPropre(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstNombreAvantNomPropre);
  return false;
}

bool ContexteAnalyse::VerifieEpithete(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieEpithete);
  return true;
}

bool ContexteAnalyse::EstCoordinationSansDeterminant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstCoordinationSansDeterminant);
  return false;
}

bool ContexteAnalyse::EstNomQuantifieAdmis(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstNomQuantifieAdmis);
  return true;
}

bool ContexteAnalyse::RefuseEpitheteDeNomPropre(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseEpitheteDeNomPropre);
  return false;
}

bool ContexteAnalyse::PenaliseNomHoraireEpithete(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseNomHoraireEpithete);
  return true;
}

bool ContexteAnalyse::RefuseAdjectifIncomplet(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseAdjectifIncomplet);
  return false;
}

bool ContexteAnalyse::VerifiePronomAvecAdjectif(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePronomAvecAdjectif);
  return false;
}

bool ContexteAnalyse::VerifieEpitheteDeTroisiemePersonne(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieEpitheteDeTroisiemePersonne);
  return true;
}

bool ContexteAnalyse::VerifieEpitheteEtCoordination(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieEpitheteEtCoordination);
  return true;
}

bool ContexteAnalyse::PenaliseComplement304(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplement304);
  return true;
}

bool ContexteAnalyse::RefuseIntroducteurA(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurA);
  return false;
}

bool ContexteAnalyse::RefuseIntroducteurDe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseIntroducteurDe);
  return false;
}

bool ContexteAnalyse::VerifieGroupeQuantifieIntroduit(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieGroupeQuantifieIntroduit);
  return false;
}

bool ContexteAnalyse::ChoisitCategorieResultat(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::ChoisitCategorieResultat);
  return true;
}

bool ContexteAnalyse::PenaliseGroupeIntroduitParA(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseGroupeIntroduitParA);
  return true;
}

bool ContexteAnalyse::EstComplementIntroduitRefuse(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementIntroduitRefuse);
  return false;
}

bool ContexteAnalyse::EstComplementNuSansRegime(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementNuSansRegime);
  return false;
}

bool ContexteAnalyse::VerifieTeteDeterminable(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieTeteDeterminable);
  return true;
}

bool ContexteAnalyse::PenaliseComplementVerbalLoin(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplementVerbalLoin);
  return true;
}

bool ContexteAnalyse::VerifieIntroducteurDeVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieIntroducteurDeVerbe);
  return true;
}

bool ContexteAnalyse::EstComplementDeNomRefuse(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementDeNomRefuse);
  return false;
}

bool ContexteAnalyse::PenaliseComplement635DeNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplement635DeNom);
  return true;
}

bool ContexteAnalyse::PenaliseSelonRelation94(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseSelonRelation94);
  return true;
}

bool ContexteAnalyse::RefuseComplementDeNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseComplementDeNom);
  return false;
}

bool ContexteAnalyse::PenaliseComplement404DeNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplement404DeNom);
  return true;
}

bool ContexteAnalyse::RefuseComplementDeNomIntroduit(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseComplementDeNomIntroduit);
  return false;
}

bool ContexteAnalyse::PenaliseComplementEntre(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplementEntre);
  return true;
}

bool ContexteAnalyse::VerifieComplementDeQuantite(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementDeQuantite);
  return true;
}

bool ContexteAnalyse::EstComplementDeNomExclu(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementDeNomExclu);
  return false;
}

bool ContexteAnalyse::EstEpitheteDuComplementMalPlacee(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstEpitheteDuComplementMalPlacee);
  return false;
}

bool ContexteAnalyse::VerifieComplement633DeNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplement633DeNom);
  return true;
}

bool ContexteAnalyse::RefuseComplement389(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseComplement389);
  return false;
}

bool ContexteAnalyse::PenaliseComplement389DeNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseComplement389DeNom);
  return true;
}

bool SArbre::EstAutonymeOuNonVariable(bool) {
  VERBULE_A_ECRIRE(SArbre::EstAutonymeOuNonVariable);
  return false;
}

bool SArbre::EstGenreNombreCompatible(std::uint8_t, std::uint8_t, std::uint8_t*) {
  VERBULE_A_ECRIRE(SArbre::EstGenreNombreCompatible);
  return false;
}

Mot* SArbre::TrouveMotPrecedent(bool (*)(Mot*)) {
  VERBULE_A_ECRIRE(SArbre::TrouveMotPrecedent);
  return nullptr;
}

bool SArbre::EstEnsembleDeNombre(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstEnsembleDeNombre);
  return false;
}

bool SArbre::EstNomAvecDeterminantFemininEtComplement(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomAvecDeterminantFemininEtComplement);
  return false;
}

bool SArbre::AInfoFlexionNominaleCourante() {
  VERBULE_A_ECRIRE(SArbre::AInfoFlexionNominaleCourante);
  return false;
}

bool SArbre::EstGrandeurComparee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstGrandeurComparee);
  return false;
}

bool SArbre::AEpitheteTrait975Determinee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::AEpitheteTrait975Determinee);
  return false;
}

bool SArbre::EstNouveauDevantNom(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNouveauDevantNom);
  return false;
}

bool SArbre::RefuseDeterminantIndefini(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::RefuseDeterminantIndefini);
  return false;
}

bool SArbre::EstNouvelleDeterminee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNouvelleDeterminee);
  return false;
}

bool SArbre::EstElisionDevantVoyelle(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstElisionDevantVoyelle);
  return false;
}

bool SArbre::EstSuiviDUnMotAdmis(bool) {
  VERBULE_A_ECRIRE(SArbre::EstSuiviDUnMotAdmis);
  return false;
}

bool SArbre::RefuseDeterminantDeNomPropre(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::RefuseDeterminantDeNomPropre);
  return false;
}

bool SArbre::EstNomPropreDeterminable(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomPropreDeterminable);
  return false;
}

bool SArbre::EstNomAvecEpitheteNominalisable(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomAvecEpitheteNominalisable);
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

bool SArbre::AEpitheteDePlusOuSansPetit() {
  VERBULE_A_ECRIRE(SArbre::AEpitheteDePlusOuSansPetit);
  return false;
}

Mot* SArbre::TrouveMotPrecedentAvec(bool (*)(Mot* m, SArbre* n), SArbre*) {
  VERBULE_A_ECRIRE(SArbre::TrouveMotPrecedentAvec);
  return nullptr;
}

bool SArbre::EstJourRelatifAvecDuree(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstJourRelatifAvecDuree);
  return false;
}

bool SArbre::EstSuiviDeFaire(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSuiviDeFaire);
  return false;
}
