// Checks of a complement detached after an adverb or a group (relation 135).
// Read-only on the trees; the member test scales the context's weight.
#include "analyse/controles_complements_detaches.h"

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_complements_nom.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

bool Dans(std::uint16_t categorie, std::uint16_t groupe) { return EstCategorieDansGroupe(categorie, groupe); }

// 1.1-1.8: an adverb head.
bool EstPaireDAdverbeExclue(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // True here bars the pair: RefuseComplement135 turns it into a refusal. The caller has already
  // checked that h is of category 35, so nothing here tests it again.
  const std::uint16_t cd = d->DonneCategorie();
  if (EstMotDuNoeud(h, 378) || h->EstComplementDeQuantiteOuDeterminant(d)) return true;
  // The answer is inverted: a complement the adverb governs itself is barred from this relation.
  // The false flag makes this a test only, without setting a result category or scaling the
  // weight.
  if ((cd == 636 || cd == 403 || cd == 347) && VerifieComplementDAdverbe(c, h, d, false)) return true;
  if (cd == 35 && (SontAdverbesTrait3597(h, d) || d->EstAdverbeCombinableAvec(h))) return true;
  if (EstMotDuNoeud(h, 443)) {
    SArbre* r43 = d->DonneDependantDroite(43);
    // A right dependent 43 blocks this exclusion only when EvalueDeterminationAlternative accepts
    // it. A bare adverb d also escapes, since category 35 needs a dependent of its own here.
    if ((!r43 || !c->EvalueDeterminationAlternative(r43, h)) && h->EstSansDependantPropre(false) &&
        CommenceLaPhrase(h) && ArbreEstFinOuAvantVirgule(c, d) &&
        (d->AInfoFlexionSauf(1862) || d->AInfoFlexionSauf(1511)) && (cd != 35 || !d->EstSansDependantPropre(false)))
      return true;
  }
  if (EstMotDuNoeud(d, 326) && h->ATrait(1345)) return true;
  if (h->ATrait(1026) && h->EstSansDependantPropre(false) && (Dans(cd, 619) || cd == 436)) return true;
  if (h->EstBienEnTete() && cd == 390 && c->EstVousFinal(d)) return true;
  SArbre* introducteur = d->DonneIntroducteur();
  return introducteur && c->VerifieAdverbeDevantPreposition(introducteur, h, false);
}

}  // namespace

bool EstPaireAdverbialeExclue(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // The tests run until one bars the pair, and a failed test never admits it: a head 390 that
  // fails both tests of step 4 still goes through steps 5 to 8.
  const std::uint16_t ch = h->DonneCategorie(), cd = d->DonneCategorie();
  // 1.
  if (ch == 35 && EstPaireDAdverbeExclue(c, h, d)) return true;
  // 2. A restriction («seulement demain»).
  if (h->EstAdverbeDeRestriction(d) &&
      (Dans(cd, 584) || cd == 390 || cd == 406 || cd == 419 ||
       (cd == 510 && AnalyseGroupeQuantifieSimple(c, d, true, false))) &&
      c->EstModifiableParAdverbe(d, h, false))
    return true;
  // 3.
  if (!ACategorieDeMot(h, 35) && !ACategorieDeMot(h, 51) && VerifiePairesSpeciales(c, h, d, true)) return true;
  // 4. A date after a place, «près» after a quantified group.
  if (ch == 390) {
    if (cd == 513 && !d->DonneDependantDroite(147) && !h->DonneDependantDroite(147) && CommenceLaPhrase(h) &&
        (h->AInfoFlexionSauf(1524) || h->AInfoFlexionSauf(1811) || h->AInfoFlexionSauf(1647)) &&
        d->EstExpressionDeDate())
      return true;
    if (EstMotDuNoeud(d, 407) && d->EstSansDependantPropre(false) && h->EstSansMarquesAppariees() &&
        !h->ATraitSyntaxique(53) && VerifieGroupeNominalQuantifie(c, h, d))
      return true;
  }
  // 5.-8.
  if (ch == 403 && EstMotDuNoeud(h, 364) && Dans(cd, 626)) return true;
  if (cd == 406 && c->EvalueComplementDeTemps(h, d)) return true;
  // The dependent is passed first, as for EstModifiableParAdverbe above and unlike the time test
  // just before. Swapping the two would test the opposite direction.
  if (c->VerifieAdverbeModifieur(d, h, false)) return true;
  return h->EstMemeAdverbeRepete(d);
}

bool EstMembreComplement135Admis(ContexteAnalyse* c, SArbre* x) {
  // RefuseComplement135 runs this on the head, then on the dependent, so the weight changes of
  // both members add up.
  const std::uint16_t cx = x->DonneCategorie();
  // 1.
  if (Dans(cx, 626) && !AnalyseGroupeQuantifieSimple(c, x, true, true)) return false;
  if (cx == 35 && (x->ATrait(1344) || x->DonneDependantDroite(6))) return false;
  if (x->EstInterjectionEn() || (cx == 435 && x->IntroducteurEstMot(1461)) || EstMotDuNoeud(x, 302)) return false;
  // 2. «alors» opening the sentence or after a comma.
  if (EstMotDuNoeud(x, 289) && ArbreEstDebutOuApresVirgule(x)) return true;
  // 3.
  if (cx == 389) {
    // At most one branch of this chain applies, the first that matches. A member of another
    // category passes with its weight unchanged.
    if (!ASujetSansTrait1348(x)) c->MultipliePoids(96);
  } else if (Dans(cx, 633)) {
    if (!c->AccepteSiSansMotSuivant(x, true)) c->MultipliePoids(96);
  } else if (Dans(cx, 635)) {
    if (!c->EstNoeudAutonome(x)) {
      // With agreeing dependents the two factors combine: 1/2 × 108/128, about 42 % of the weight
      // instead of 50 %.
      c->DivisePoidsParDeux();
      if (ADependants249Et122Accordes(x)) c->MultipliePoids(108);
    }
  } else if (cx == 404 && !x->EstLocutionNominaleFigee()) {
    // Two members of category 404 that are not fixed phrases leave a quarter of the weight.
    c->DivisePoidsParDeux();
  }
  return true;
}

bool RefuseComplement135(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1.
  if (d->EstInfinitifAvecDependant268(h) || ArbreEstMoisSansAutreDependant(d) || ArbreEstMoisSansAutreDependant(h) ||
      EstPaireAdverbialeExclue(c, h, d) || !EstMembreComplement135Admis(c, h) || !EstMembreComplement135Admis(c, d) ||
      RegleComplementDeFois(c, h, d))
    return true;
  // 2. «tout» before a complement of trait 3694.
  bool f = false;
  // Only two kinds of head go on to the last test; for any other, the pair is accepted below with
  // the weight the member tests left.
  if (ACategorieDeMot(h, 35) && h->ATrait(1448)) {
    f = false;
  } else if (ACategorieDeMot(h, 42)) {
    // Either value 2 is enough to lift the refusal: number 1 with gender 2 sets f, and the pair is
    // accepted.
    f = h->DonneNombreSem(false) == 2 || h->DonneGenreSem(false) == 2;
  } else {
    return false;
  }
  // 3.
  return h->EstSansDependantPropre(false) && !f && d->ATrait3694OuIntroducteur();
}

bool SArbre::EstInterjectionEn() {
  SArbre* x = this;
  if (x->DonneCategorie() != 383 || !ACategorieDeMot(x, 1) || !x->ATrait(1094)) return false;
  // The list only limits which relations may occur; the next line also requires the 244 dependent
  // to be «en».
  if (!x->DependantsTousParmiCodes(true, {321, 322, 244, 98})) return false;
  return EstMotDuNoeud(x->DonneDependant(244), 1445);
}
