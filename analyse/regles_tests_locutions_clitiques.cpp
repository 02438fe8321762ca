#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/regles_tests_cooc.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "reglages/services_reglages.h"

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleAdjectifsApposes)
VERBULE_TEST_REGLE_A_ECRIRE(RegleMinutesDeLHeure)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInterrogatifAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInterrogatifApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInterrogatifCooc)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEnAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEnApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInterrogatif137AvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInterrogatif137ApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleRelatifCoocAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleClitique108AvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleClitique108ApresVerbe)

// ---- Relation 170: the word that completes a locution ------------------------------------------

namespace {

bool EstMotFixe(SArbre* n, NoMotFixe f) { return EstMotDuNoeud(n, f); }

bool EstNomMemeEtendue(Mot* m, void*) { return EstCategNom45(m); }
bool EstInterjection1665MemeEtendue(Mot* m, void*) { return EstCategInterjectionEtInfoFlexion1665(m); }

// «du», «des» read as the preposition hold their article: they never end a
// determiner locution («que de», «beaucoup de»), which takes a bare noun.
bool EstContraction(SArbre* de) { return de->mot && de->mot->ATrait(1440); }

}  // namespace

bool ArbreEstMotPlusAdvComparOuMoinsAdvCompar(SArbre* n) {
  return EstMotFixe(n, MotFixePlusAdvCompar) || EstMotFixe(n, MotFixeMoinsAdvCompar);
}

bool EstComparatifDeQuantite(SArbre* n) {
  if (ArbreEstMotPlusAdvComparOuMoinsAdvCompar(n) || n->ATrait(1009)) return true;
  return EstMotFixe(n, MotFixeLoin) && n->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(MotFixePasAdvNeg); });
}

bool RegleLocutionACeQue(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return EstMotFixe(tete, MotFixeACe) || EstMotFixe(tete, MotFixeDeCe);
}

bool RegleLocutionHorsACeQue(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return !EstMotFixe(tete, MotFixeACe) && !EstMotFixe(tete, MotFixeDeCe);
}

bool RegleLocutionDeterminantDe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return !EstContraction(dependant) && tete->EstImmediatementAvant(dependant, false);
}

bool RegleLocutionNumeralDe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (EstContraction(dependant) || !tete->DependantsTousParmiCodes(false, {202, 245, 194, 16, 116, 255, 264}))
    return false;
  return tete->DonneCategorie() != 75 || tete->DonneDependant(202);
}

bool RegleLocutionNomQue(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->ATraitSyntaxique(53) || !tete->ATrait(2030)) return false;
  if (!tete->DependantsTousParmiCodes(false, {122, 99, 151, 245})) return false;
  SArbre* determinant = tete->DonneDependant(122);
  if (!determinant || !(determinant->ATrait(1066) || determinant->ATrait(1068)) || !tete->DonneDependantDroite(99))
    return false;
  if (SArbre* r151 = tete->DonneDependantGauche(151); r151 && !r151->DependantsTousParmiCodes(false, {32}))
    return false;
  if (tete->ATraitSyntaxique(82)) c->EnleveTrait(82);
  return true;
}

bool RegleLocutionQueDe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  c->categorieResultat = EstMotFixe(tete, MotFixeQueDet) ? 255 : 61;
  return !EstContraction(dependant) && tete->EstImmediatementAvant(dependant, false);
}

bool RegleLocutionAdjectifDe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstContraction(dependant)) return false;
  if (dependant->mot && tete->mot && dependant->mot->DonneDebut() < tete->mot->DonneFin()) return false;
  if (ACategorieDeMot(tete, 51)) {
    if (!tete->ATrait(2083)) return false;
  } else if (ACategorieDeMot(tete, 45)) {
    if (!tete->AAutreLectureMemeEtendue(EstInterjection1665MemeEtendue, nullptr) && !tete->ATrait(334) &&
        !(tete->ATrait(4092) && EstRegionQuebecCanada(c->contextePerso)))
      return false;
  } else if (!ACategorieDeMot(tete, 1) || !tete->AInfoFlexionSauf(1665) ||
             tete->AAutreLectureMemeEtendue(EstNomMemeEtendue, nullptr)) {
    return false;
  }
  const bool drole = EstMotFixe(tete, MotFixeDrole);
  if (Mot* m = tete->TrouveMotPrecedent(EstCategDeterminant53)) {
    if (!drole && m->ATrait(1066) && !m->ATrait(1068) && !m->ATrait(1064)) c->MultipliePoids(108);
  } else if (!drole || !tete->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5)) {
    return false;
  }
  return true;
}

bool ContexteAnalyse::VerifieCEstAussi(SArbre* x) {
  if (!EstMotFixe(x, MotFixeEtreV) || !x->DependantsTousParmiCodes(false, {295, 64, 65})) return false;
  SArbre* s = x->DonneDependant(295);
  if (!s || s->DonneCategorie() != 122 || !x->mot || s->DonneFin() > x->mot->DonneDebut()) return false;
  if (SArbre* d64 = x->DonneDependantDroite(64); d64 && !d64->DependantsTousParmiCodes(false, {25, 20})) return false;
  SArbre* d65 = x->DonneDependantDroite(65);
  if (!d65) return true;
  if (!EstMotFixe(d65, MotFixeAussi) || !d65->EstSansDependantPropre(false)) return false;
  EnleveTrait(17);
  return true;
}

bool RegleLocutionPourquoi(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotFixe(dependant, MotFixePourquoi) || !dependant->EstSansDependantPropre(false) ||
      !c->VerifieCEstAussi(tete))
    return false;
  c->BloqueTrait(11);
  return true;
}

bool RegleLocutionAdverbeDe(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->DonneCategorie() == 36) c->BloqueTrait(17);
  return EstComparatifDeQuantite(tete);
}

bool RegleLocutionPronomQue(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->DonneCategorie() == 131) c->EnleveTrait(7);
  if (tete->DonneCategorie() == 35 && !EstMotFixe(tete, MotFixeSeulement)) return false;
  return tete->EstSansDependantPropre(false);
}

// ---- Relation 178: the relative pronoun that completes a group of the verb --------------------

bool RegleRelatifDontDuquel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifiePronomRelatifCooc(tete, dependant, true);
}

// ---- Relation 179: «lui» beside a verb, outside a co-occurrence --------------------------------

namespace {

// Refuses a verb that takes «lui» only through its co-occurrences, or a pair the relation-9 test refused; then 40 % on
// «avoir» and when an «à» object (kind 3) is already attached for the pair.
bool PondereLui(ContexteAnalyse* c, SArbre* tete, bool accepteCooc) {
  if (tete->ATrait2671Ou1281() || !accepteCooc) return false;
  if (EstMotFixe(tete, static_cast<NoMotFixe>(1569))) c->MultipliePoids(51);
  if (c->marquesCoocs[0] & 0x8) c->MultipliePoids(51);
  return true;
}

}  // namespace

bool RegleLuiAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return PondereLui(c, tete, RegleCoocAvantPronomLui(c, tete, dependant));
}

bool RegleLuiApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return PondereLui(c, tete, RegleCoocApresPronomLui(c, tete, dependant));
}
