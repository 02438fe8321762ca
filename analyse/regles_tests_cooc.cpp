#include "analyse/regles_tests.h"

#include "analyse/coocs_partages.h"
#include "analyse/regles_tests_cooc.h"
#include "mots/mot.h"

namespace {

bool EstMotNo(SArbre* n, int numero) { return n && n->mot && n->mot->DonneNoMot() == numero; }

}  // namespace

// ---- Dependents before the head -------------------------------------------------------------

bool RegleCoocAvantNom(ContexteAnalyse*, SArbre* tete, SArbre*) { return EstVerbeSuiviDeComplement(tete); }

bool RegleCoocAvantPronom113(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A second subject, or a head that bars a subject pronoun.
  if (tete->ACoocDrapeau(1) || tete->ATraitSyntaxique(75) || tete->ATraitSyntaxique(76) ||
      tete->ATraitSyntaxique(108))
    return false;
  if (tete->EstVerbe())
    return EstVerbeSuiviDeComplement(tete) && EstModeVerbalPersonnel(tete) &&
           c->VerifieAccordSujetVerbe(tete, dependant) && c->MarqueClitiqueReflechi(tete, dependant);
  return false;
}

bool RegleCoocAvantCategorie632(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (EstMotNo(dependant, 1233)) return false;
  if (dependant->mot && dependant->mot->DonneTexte() == kdt::ChaineN("j")) return false;
  return EstVerbeSuiviDeComplement(tete) && tete->DonneTraitsVerbaux() != 32;
}

// ---- Dependents after the head -----------------------------------------------------------------

bool RegleCoocApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  for (int n : {925, 1277, 899, 744, 930})
    if (EstMotNo(dependant, n)) return false;
  if (EstMotNo(tete, 1679) && EstMotNo(dependant, 1168)) return false;
  return VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleCoocApresCategorie631(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATrait(1004) && !EstMotNo(dependant, 53)) return false;
  return !EstMotNo(dependant, 1553) && VerifiePaireAvecVerbe(c, tete, dependant);
}


// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomDemonstratif121)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie355)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie632)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie633)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomCe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie468)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronom112)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie641)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomInterrogatif114)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomExclamatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomInterrogatif117)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomQuEstCeQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomIndefini131)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomIndefini133)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie633)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie635)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie403)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantAdverbeComparatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronom113)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomCe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie631)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie637)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomPossessif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantAdjectifInterrogatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantAdjectifExclamatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomInterrogatifQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomInterrogatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomInterrogatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomRelatifLequel)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomLe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomEn)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomLui)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronom108)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantPronomY)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantAdverbe35)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie636)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomLe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomEn)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomLui)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronom108)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomY)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocSimple)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie453)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresLocution)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie641)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronom112)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomIndefini133)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie386)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie358)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie637)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresPronomPossessif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie366)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresAdjectifAdverbial)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie293)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie427)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie423)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie423)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie419)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie435)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie468)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie375)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresAdverbeInterrogatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie461)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie362)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie635)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie404)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantCategorie404)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie249)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresCategorie636)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresAdverbeComparatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocApresAdverbe35)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoocAvantAdverbeConcessif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDoublonPronomIl)
VERBULE_TEST_REGLE_A_ECRIRE(VerifiePaireCooc)
