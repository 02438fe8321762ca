#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleNomMisEnEvidenceAvant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDemonstratifMisEnEvidence)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNomMisEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleGroupeNominalMisEnEvidenceAvant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleGroupeNominalMisEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleGroupeMisEnEvidenceAvant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleGroupeMisEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSubordonneeMiseEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSubordonneeMiseEnEvidenceAvant)
VERBULE_TEST_REGLE_A_ECRIRE(RegleElementMisEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleModifieurAvantNom262)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementApresVirguleOuPreposition)
VERBULE_TEST_REGLE_A_ECRIRE(RegleExpressionExclamative)

// ---- Relation 143: a word repeated by mistake --------------------------------------------------

bool SArbre::EstSigneOuVerbeOuirOuTraits() {
  // A sign, as a node or as a word (the doublet copy of «,,» is of node category 260).
  if (EstCategorieSigne(DonneCategorie()) || (mot && EstCategorieSigne(mot->DonneCategorie()))) return true;
  if (mot && mot->EstMotFixe(1743) && !EstFormeComposee() && (DonneTraitsVerbaux() & 8) && DonneTempsCompose() == 1 &&
      DonnePersonne() == 2 && DonneNombreLex() == 2)
    return true;
  if (ATrait(1098)) return true;
  if (mot && mot->EstCategorie(49) && ATrait(3522)) return true;
  return mot && mot->ATraitLexical69();
}

bool RegleDoublon(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->mot || !dependant->mot) return false;
  if (!tete->EstImmediatementAvant(dependant, true) || dependant->EstSigneOuVerbeOuirOuTraits()) return false;
  // An adverb repeated is an insistence («beaucoup beaucoup»): the lexicon
  // gives no adverb the trait 1098 that would single out the repeatable ones.
  if (tete->mot->EstCategorie(35) || tete->mot->EstCategorie(21) || tete->mot->AAutreLectureDeCategorie(35))
    return false;
  if (tete->mot->EstCategorie(45) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipeOuVerbeProbable(m); }, nullptr))
    c->MultipliePoids(108);
  if (!tete->EstSansDependantPropre(false) || !dependant->EstSansDependantPropre(false) || tete->EstCoordination())
    return false;
  if (tete->mot->DonneCategorie() == dependant->mot->DonneCategorie()) return true;
  return dependant->mot->EstCategorie(170) &&
         (tete->mot->EstMotFixe(469) || tete->mot->EstMotFixe(478) || tete->mot->EstMotFixe(481) || tete->ATrait(1062));
}
