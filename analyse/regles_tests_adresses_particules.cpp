#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleSuccursaleAdresse)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoordinationOuFinale)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementIndefini)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementGroupeDetermine)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementSans)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementTrait1006)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSigneApparieFermant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCrochetFermantAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSigneApparieOuvrant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSignesApparies)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCrochetOuvrantEnTete)
VERBULE_TEST_REGLE_A_ECRIRE(RegleParticuleAdverbiale)
VERBULE_TEST_REGLE_A_ECRIRE(RegleParticuleNomPropre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleRelativeDeVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleRelativeIntroduite)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementVerbalDuNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementVerbalParticipe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCeluiQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNegationNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementMoyen)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementVerbeParticipe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleLocalisationPays)
VERBULE_TEST_REGLE_A_ECRIRE(RegleLocutionComparative)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCorrelativeComparative)

// ---- Elements after a colon or suspension points (relations 230, 231) ---------------------------

bool RegleApresPonctuation(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!tete->ADeuxPointsFinal()) return false;
  if (tete->ATrait(1204) && tete->DependantsTousParmiCodes(false, {138})) return false;
  const std::uint16_t cd = dependant->DonneCategorie();
  if (cd == 289 && !dependant->DonneDependantDroite(169)) return false;
  // 2.
  if (cd == 69) {
    SArbre* a = tete->DonneDependantDroite(205);
    if (!a) a = tete->DonneDependantDroite(45);
    SArbre* b = tete->DonneDependantDroite(138);
    if (a && b && a->EstImmediatementAvant(b, false)) return false;
  }
  // 3.
  if (dependant->EstVerbe() && dependant->mot && dependant->mot->EstOrigineEntre1Et5(true)) {
    const std::uint8_t modes = dependant->DonneTraitsVerbaux();
    if (modes == 16 && dependant->AAutreLectureMemeEtendue(
                           [](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit8(m); }, nullptr))
      return false;
    if ((modes & 8) && dependant->AAutreLectureMemeEtendue(
                           [](Mot* m, void*) { return EstVerbeOuAuxiliaireModeTempsBit16(m); }, nullptr))
      return false;
  }
  // 4.
  if (EstMotDuNoeud(tete, 720) && tete->DependantsTousParmiCodes(false, {138}) && cd == 320) return false;
  // 5.
  return EstFinDePhraseAdmise(c, dependant) || ACategorieDeMot(dependant, 727) || ACategorieDeMot(dependant, 725);
}

bool RegleApresPointsDeSuspension(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->APonctuationFinaleTrait1234() || dependant->EstNoeud289AvecDependant79()) return false;
  if (c->EvalueProposition(dependant, tete, true) &&
      (EstMotDuNoeud(dependant, 1643) || c->VerifieIncisePropagee(dependant, 282)))
    return false;
  return EstFinDePhraseAdmise(c, dependant);
}
