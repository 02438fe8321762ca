#include "analyse/regles_tests.h"

#include "analyse/sarbre.h"
#include "mots/mot.h"

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleIntercalationResultat)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSymboleTypographique)
VERBULE_TEST_REGLE_A_ECRIRE(RegleTiretAffixe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleTelQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleAttributLogiqueDuVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleParticipeApresTelQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeTelQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInfinitifApresTelQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleConformiteAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleConformiteApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEpitheteDetacheeDuVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEpitheteDetacheeApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEpitheteDetachee)
VERBULE_TEST_REGLE_A_ECRIRE(RegleAttributLogiqueDePronom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIntercalationOuverte)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIntercalationFermee)
VERBULE_TEST_REGLE_A_ECRIRE(RegleReprisePronomTousParticipe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleReprisePronomTousAvant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleReprisePronomTousApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleRepriseSujetTousParticipe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleRepriseSujetTousParticipe208)
VERBULE_TEST_REGLE_A_ECRIRE(RegleRepriseSujetTousAvant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleRepriseSujetTousApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIndefiniAvantNomPropre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIndefiniAvantFin)
VERBULE_TEST_REGLE_A_ECRIRE(RegleToutSimultaneite)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIndefiniApresNombre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleAdverbeAvantNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleUniciteApresUn)
VERBULE_TEST_REGLE_A_ECRIRE(RegleProvince)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNomDeVille)

// ---- Numbers in a style of their own (relation 300) -------------------------------------------

bool RegleNombreEnStyle(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  Mot* md = dependant->mot;
  Mot* mt = tete->mot;
  if (!md || !mt) return false;
  // 1. The style that sets the number apart from its head word.
  unsigned style = 2;
  if (md->AAttributStyle2()) {
    if (mt->AAttributStyle2()) return false;
  } else {
    if (!md->AAttributStyle3() || mt->AAttributStyle3()) return false;
    style = 3;
  }
  // 2.
  if (Mot* suivant = dependant->TrouveMotSuivant([](Mot*) { return true; }); suivant && suivant->AAttributStyle(style))
    return false;
  // 3.
  const typCateg c = md->DonneCategorie();
  if (c != 69 && c != 70 && md->DonneChaineTexte().Longueur() != 1 && !dependant->ATrait(4305)) return false;
  // 4.
  return (tete->nbLiens == 0 && dependant->nbLiens == 0) ||
         (c == 69 && dependant->EstCoordination() && dependant->EstSansDependantPropre(false));
}
