// The term compared after a group (relation 188) and the modifier after a
// group: which nodes may attach, and at what weight; the trait-2537 test of
// an adverb.
#include "analyse/controles_termes_comparaison.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"

namespace {
// A complement introduced by «en», without determiner, of inflection information 1695.
bool EstEnComplementDeLieu(SArbre* n) {
  return n->IntroducteurEstMot(MotFixeEnPrep) && !n->DonneDependantGauche(122) && n->AInfoFlexion(1695);
}

// The trait number travels by address because the callback captures nothing; `&trait` points at
// this function's own parameter, which outlives the search. A category 35 reading needs that
// trait, while the correlative test admits a reading whatever the trait.
bool EstAdverbeCorrelatifOuTrait(SArbre* y, int trait) {
  return y->AAutreLectureMemeEtendue(
      [](Mot* m, void* t) {
        return EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(m) ||
               (m->EstCategorie(35) && m->ATrait(static_cast<std::uint16_t>(*static_cast<int*>(t))));
      },
      &trait);
}
}  // namespace

// Each category branch either gives its verdict at once or falls through to the end, where `c`
// tells a term that attaches free of charge from one that is still admitted but scaled by 96.
bool ContexteAnalyse::VerifieTermeDeComparaison(SArbre* x, SArbre* y) {
  if (!x->EstSansMarquesAppariees()) return false;
  const std::uint16_t cx = x->DonneCategorie();
  bool c = false;
  if (EstCategorieDansGroupe(cx, 636)) {
    if (cx == 436) {
      std::uint8_t sortie = 0;
      if (EvalueComplementPrepositionnel(x, true, true, &sortie, false) || x->EstComplementDeLieuPrepositionnel(true, false))
        return true;
      c = EstEnComplementDeLieu(x);
    }
  } else if (cx == 510) {
    const std::uint16_t cy = y->DonneCategorie();
    if (cy == 69 && y->EstImmediatementAvant(x, false)) return false;
    if (cy == 71) {
      // Offsets are compared end to start: if `y` ends at 12 and a dependant of category 71 under
      // relation 199 or 122 starts at 12, the two touch and the term is refused.
      for (std::uint16_t r : {199, 122}) {
        SArbre* d = x->DonneDependantGauche(r);
        if (d && d->DonneCategorie() == 71 && d->DonneDebut() == y->DonneFin()) return false;
      }
    }
    if (!AnalyseGroupeQuantifieSimple(this, x, false, true)) MultipliePoids(76);
    return true;
  } else if (EstCategorieDansGroupe(cx, 631)) {
    // A word that is also category 208 escapes the trait half of this test but must still pass
    // EstAdjectifDeTraitsQualifiants.
    if (ACategorieDeMot(x, 51) &&
        ((!ACategorieDeMot(x, 208) && (x->ATrait(1003) || ArbreEstTrait1002OuTrait3836(x))) ||
         !EstAdjectifDeTraitsQualifiants(this, x)))
      return false;
    if (y->DonneCategorie() == 129 && EstAdverbeCorrelatifOuTrait(y, 374)) return false;
    if (y->DonneCategorie() == 510 || y->DonneCategorie() == 285) MultipliePoids(108);
    return !EstAdjectifExclu(x);
  } else if (cx == 35) {
    if (y->DonneCategorie() == 129 && EstAdverbeCorrelatifOuTrait(y, 375)) return false;
    return !x->EstAdverbeSeulementTrait1036() && !x->ATrait(1044);
  }
  // Group 636 arrives with `c` already settled. For the rest, groups 633 and 635 set it by their
  // own test, 279 is admitted unscaled and other categories are refused.
  if (!EstCategorieDansGroupe(cx, 636)) {
    if (EstCategorieDansGroupe(cx, 633))
      c = AccepteSiSansMotSuivant(x, true);
    else if (EstCategorieDansGroupe(cx, 635))
      c = EstNoeudAutonome(x);
    else
      return cx == 279;
  }
  if (!c) MultipliePoids(96);
  return true;
}

bool SArbre::AdmetModifieurApres(SArbre* modifieur) {
  const typCateg c = DonneCategorie();
  const bool finit = FinitAvecSonMot(false);
  // The node must end with its own word, except a category 71 node whose right dependants all have
  // code 16. A left dependant of relation 75 refuses in both cases.
  if ((!finit && !(c == 71 && DependantsDroiteTousParmiCodes(false, {16}))) || DonneDependantGauche(75)) return false;
  switch (c) {
    case 510:
      return EstOrdinalOuAutreDetermine(modifieur);
    case 129:
      // These refusals come before the trait test, so a word with trait 2537 that can also be read
      // as category 130 is still refused.
      if (EstMotDuNoeud(this, 1502) ||
          AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(130); }, nullptr))
        return false;
      return ATrait(2537) || EstMotDuNoeud(this, 1509);
    case 120:
      return !EstCategorieDansGroupe(modifieur->DonneCategorie(), 631);
    default:
      break;
  }
  // Past this line the node is word 1385 with a gender of exactly 1; a gender of 3, both bits set,
  // is admitted here.
  if (!EstCategorieDansGroupe(c, 582) || !(EstMotDuNoeud(this, 1385) && DonneGenreLex() == 1)) return true;
  if (EstMotDuNoeud(modifieur, 403) && EstImmediatementAvant(modifieur, false)) return false;
  if (!finit) return true;
  return !modifieur->TesteNoyauGauche([](SArbre* n) { return EstMotDuNoeud(n, 403); });
}

bool EstAdverbeTrait2537(SArbre* adverbe, bool interne) {
  if (!adverbe->ATrait(2537)) return false;
  return (!EstMotDuNoeud(adverbe, MotFixePresAdv) && !EstMotDuNoeud(adverbe, MotFixeLoin)) || interne;
}
