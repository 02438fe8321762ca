// Checks and node tests of the reprises not written yet: each check accepts
// (a Refuse… check answers false) and leaves the weight unchanged; a node
// test answers false, a search null. Two are written in part (their missing
// steps are named in their bodies).
#include "analyse/contexte_analyse.h"
#include "analyse/controles_sujets_repris.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"

// Its conditions are not known yet: no pronoun is admitted.
bool EstPronomAdmis(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(EstPronomAdmis);
  return false;
}

namespace {

bool EstCategorieNombre(SArbre* n) {
  const std::uint16_t c = n->DonneCategorie();
  return c == 69 || c == 71 || c == 466;
}

}  // namespace

bool ContexteAnalyse::RefuseElementRenforce(SArbre* tete, SArbre* dependant) {
  // Not written yet: the admission of an adjective counted after the head,
  // the refusal of a variable singular before a verb that is not plural, and
  // that of «plus», «moins», «mieux» before a participle.
  VERBULE_A_ECRIRE(ContexteAnalyse::RefuseElementRenforce);
  const std::uint16_t ce = dependant->DonneCategorie();
  const std::uint16_t ct = tete->DonneCategorie();
  if (ce == 259 &&
      (EstMotDuNoeud(dependant, MotFixeAutreN) || EstMotDuNoeud(dependant, MotFixeDAutres) ||
       (!ACategorieDeMot(dependant, 129) && (ce != 510 || !dependant->ATrait(1421))))) {
    SArbre* d = tete->DonneDependantGauche(122);
    const bool tetePlurielle = tete->DonneNombreLex() & 2;
    if (((d && !(d->DonneNombreLex() & 2) && !EstMotDuNoeud(d, MotFixeDePrep)) || !tetePlurielle) &&
        !tete->ATrait(1374) && !tete->ATrait(1421) && !tete->TrouveDependantSelon(EstCategorieNombre, false) &&
        !EstIsoleParPonctuation(dependant))
      return true;
  }
  if (EstMotDuNoeud(tete, MotFixeQuiDeDroit)) return true;
  if (ce == 383 && !dependant->DonneDependantDroite(246)) {
    SArbre* d244 = dependant->DonneDependantGauche(244);
    if (!d244 || d244->DonneCategorie() != 43) return true;
  }
  if (EstCategorieDansGroupe(ct, 632)) {
    if (ct == 68 || ct == 455) {
      DivisePoidsParDeux();
    } else if (EstCategorieDansGroupe(ct, 582)) {
      if (ce != 291) DivisePoidsParDeux();
    } else if (ct != 510 && !(ct == 129 && !ArbreEstPronomIndefiniTrait1445(tete)) && ct != 120 && ct != 285 &&
               ct != 333 && ct != 493) {
      return true;
    }
  }
  return ct == 45 && !CommenceLaPhrase(tete);
}

bool SArbre::EstVerbePlurielOuSuivi() {
  VERBULE_A_ECRIRE(SArbre::EstVerbePlurielOuSuivi);
  return false;
}

bool SArbre::EstAdverbeIncompatibleAvec(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstAdverbeIncompatibleAvec);
  return false;
}
