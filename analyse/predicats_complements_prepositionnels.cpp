// Prepositional, place and time complements: whether a group is a
// circumstantial complement, the preposition-government rule, bare nouns after
// their preposition, place complements and small predicates on introducers.
// Read-only but for the checks' weights; the parser's thread.
#include "analyse/predicats_complements_prepositionnels.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles_relatives.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/predicats_participes_formes_verbales.h"

namespace {

// Decides whether a noun group and its introducer form a circumstantial, prepositional or place
// complement. Two government clauses, one for complete nominal groups and bare nouns with trait
// 1127, one for bare nouns after four given prepositions, serve both EstComplementCirconstanciel
// and EvalueGroupePrepositionnel. The latter falls back on ArbreIntroducteurAdmisPourNom, which
// itself consults the place tests. Those tests run from the strict form on the node to the broader
// EstComplementDeLieu. The introducer is found again from the node on most paths, so it must be
// attached before these questions are asked.
bool EstCategorieParmi(std::uint16_t c, std::initializer_list<std::uint16_t> liste) {
  for (std::uint16_t x : liste)
    if (c == x) return true;
  return false;
}

bool EstFigeOuVerbal(SArbre* x) {
  // Code 725 is looked for in the current category and in the type field, as the two may differ.
  return x->EstVerbe() || x->DonneCategorie() == 402 || x->DonneCategorie() == 725 || x->type == 725;
}

// The first clause of the preposition-government rule.
bool RegimePremiereClause(SArbre* x, SArbre* i) {
  if (!x->EstConditionEtTrait1127(false) && !x->EstCategNominalePourPreposition(false)) return false;
  // Trait 1363 on the introducer accepts without asking about government; the two prepositions
  // below have shortcuts of their own, and the rest depends on AdmetRegimeAvec.
  if (i->ATrait(1363)) return true;
  if (!EstMotDuNoeud(i, 1439)) {
    if (EstMotDuNoeud(i, 1445) && x->EstNomDeDureeAvecDeterminant1068()) return true;
  } else if (x->AInfoFlexion(1862)) {
    return true;
  }
  return x->AdmetRegimeAvec(i, true, 2, 2616);
}

// The second clause: the four prepositions whose government frames a bare noun may use.
bool RegimeSecondeClause(SArbre* x, SArbre* i) {
  if (!x->EstNomNuIntroduit(false)) return false;
  // The government code depends on the preposition: 4148 for 1430, 4129 for 1445, 4143 for 1466,
  // 4116 for 1471. Another introducer fails this clause.
  if (EstMotDuNoeud(i, 1430)) return x->AdmetRegimeCode(4148, i, true, 2, 2612);
  if (EstMotDuNoeud(i, 1445))
    return x->AInfoFlexion(1828) || x->AInfoFlexionSauf(1711) || x->AdmetRegimeCode(4129, i, true, 2, 2612);
  if (EstMotDuNoeud(i, 1466)) return x->AdmetRegimeCode(4143, i, true, 2, 2612);
  if (EstMotDuNoeud(i, 1471)) return x->AdmetRegimeCode(4116, i, true, 2, 2612);
  return false;
}

}  // namespace

bool SArbre::EstNomNuIntroduit(bool option) {
  const std::uint16_t c = DonneCategorie();
  // Category 383 is refused just when it has no introducer, whereas with option a type of 383 is
  // refused in either case.
  if (EstCategorieParmi(c, {327, 346, 349, 403, 414, 443, 280, 697, 345}) || (c == 383 && !DonneIntroducteur()))
    return false;
  if (option && EstCategorieParmi(type, {327, 345, 346, 349, 383, 403, 414, 443, 697, 280})) return false;
  if (!ACategorieDeMot(this, 45) || EstDetermine() || AInfoFlexion(1664) || AInfoFlexion(1711)) return false;
  SArbre* i = DonneIntroducteur();
  // A noun without an introducer isn't "introduced", however bare it is; with one, any of the
  // three traits will do.
  return i && (i->ATrait(1127) || i->ATrait(4250) || i->ATrait(1247));
}

bool SArbre::EstConditionEtTrait1127(bool option) { return EstNomNuIntroduit(option) && ATrait(1127); }
// Complement of EstConditionEtTrait1127(false): a bare introduced noun satisfies exactly one of
// the two, by its own trait 1127.
bool SArbre::EstConditionSaufTrait1127() { return EstNomNuIntroduit(false) && !ATrait(1127); }

bool SArbre::EstCategNominalePourPreposition(bool option) {
  const std::uint16_t c = DonneCategorie();
  // With option, the type field may qualify a node whose current category doesn't, for example
  // type 438 within the range 436 to 440.
  const bool nominale = c == 346 || c == 432 || EstCategorieDansGroupe(c, 636) ||
                        (option && (type == 346 || type == 432 || (type >= 436 && type <= 440)));
  return nominale && mot && EstGroupeNominalComplet(mot->DonneCategorie());
}

bool ContexteAnalyse::EstComplementCirconstanciel(SArbre* x, SArbre* y, bool a) {
  // x must not be null; y may be, and then counts as giving no participle and no order.
  const std::uint16_t c = x->DonneCategorie();
  if (EstCategorieDansGroupe(c, 634)) return true;
  if (EstCategorieDansGroupe(c, 636)) {
    SArbre* i = x->DonneIntroducteur();
    if (!EstFigeOuVerbal(x) && i && (RegimePremiereClause(x, i) || RegimeSecondeClause(x, i))) return true;
    // Also reached by frozen or verbal groups, which skip the government clauses but can still be
    // accepted through trait 1363.
    if (i && i->ATrait(1363)) return true;
  }
  switch (c) {
    case 385:
      return true;
    case 35:
    case 41:
      return x->AInfoFlexion(1862);
    case 510: {
      const bool f = (y && y->EstParticipeSansAuxiliaire()) ||
                     (y && x->mot && y->mot && x->mot->DonneDebut() >= y->mot->DonneFin());
      bool d1 = false, d2 = false, d3 = false, d4 = false, d5 = false;
      // Both the return value and the second output must be true; the other four outputs are
      // ignored.
      return AnalyseGroupeQuantifie(this, x, f, a, &d1, &d2, &d3, &d4, &d5) && d2;
    }
    default:
      return false;
  }
}

bool ContexteAnalyse::EvalueGroupePrepositionnel(SArbre* x) {
  const std::uint16_t c = x->DonneCategorie();
  if (c != 327 && c != 390 && c != 436) return false;
  SArbre* i = x->DonneIntroducteur();
  if (!EstFigeOuVerbal(x) && i) {
    if (!RegimePremiereClause(x, i)) {
      // When neither clause holds, the group isn't refused yet: the introducer test has the last
      // word.
      if (!RegimeSecondeClause(x, i)) return ArbreIntroducteurAdmisPourNom(i, x);
    }
    if (!ACategorieDeMot(x, 45)) return true;
    // A category 45 noun whose government is admitted, with a 92 dependant and without 1862, isn't
    // accepted here but goes to the introducer test below.
    if (!x->AdmetRegimeAvec(i, true, 2, 2616) || !x->DonneDependantDroite(92) || x->AInfoFlexion(1862)) return true;
  }
  return i && ArbreIntroducteurAdmisPourNom(i, x);
}

bool ArbreIntroducteurAdmisPourNom(SArbre* i, SArbre* x) {
  if (!i || !x) return false;
  // Trait 1363 accepts at once unless the group is a place complement; such a group must pass the
  // longer route.
  if (i->ATrait(1363) && !x->EstComplementDeLieuIntroduit(i)) return true;
  if (!i->ATrait(1258) && !EstMotDuNoeud(i, 1430) && !ACategorieDeMot(i, 5)) return false;
  if (x->AInfoFlexion(1862) || EstMotDuNoeud(x, 732) || (x->DonneCategorie() == 327 && x->ATrait(1017))) return true;
  const bool admise = EstMotDuNoeud(i, 642) || EstMotDuNoeud(i, 1439) || EstMotDuNoeud(i, 1445) ||
                      EstMotDuNoeud(i, 1461) || EstMotDuNoeud(i, 1466);
  // Word 1471 is admitted for an undetermined noun; the five words above don't depend on the
  // determiner.
  if (!admise && (!EstMotDuNoeud(i, 1471) || x->EstDetermine())) return false;
  if (!x->AdmetRegimeAvec(i, true, 2, 0)) return false;
  if (!ACategorieDeMot(i, 5)) return true;
  SArbre* det = x->DonneDependantGauche(122);
  // An introducer of category 5 adds a condition: dependants limited to 122 and 245, with a 122
  // determiner that has trait 1066 and lexical number 1.
  return x->DependantsTousParmiCodes(true, {122, 245}) && det && det->ATrait(1066) && det->DonneNombreLex() == 1;
}

bool SArbre::EstComplementDeLieuPrepositionnel(bool a, bool option) {
  const std::uint16_t c = DonneCategorie();
  if (!EstCategorieDansGroupe(c, 636) && !EstCategorieParmi(c, {432, 441, 442, 443, 446, 447, 448, 458, 459}) &&
      !(option && (type == 432 || (type >= 436 && type <= 443) || (type >= 446 && type <= 448) || type == 458 ||
                   type == 459)))
    return false;
  SArbre* i = DonneIntroducteur();
  // Refused before the place marks are read, so that a noun matching EstEnSansDeterminantInfo1695
  // can't pass through them.
  if (IntroducteurEstMot(1445) && !EstDetermine() && AInfoFlexion(1695)) return false;
  if (!EstDetermine() && IntroducteurEstMot(1471) && AdmetRegimeCode(4116, i, true, 5, 2612)) return false;
  if (!i) return false;
  if (i->AInfoFlexion(1677) || (EstMotDuNoeud(i, 1439) && AInfoFlexion(1544))) return true;
  if (!i->ATrait(1340) && !i->ATrait(3536)) return false;
  if (AInfoFlexion(1677) || ATraitSyntaxique(53)) return true;
  // a selects the strict form: it stops here, so mark 1511 alone doesn't make a place. Trait 3536
  // on the introducer has the same effect.
  if (a || i->ATrait(3536) || ATrait(1114) || AInfoFlexion(1711) || AInfoFlexion(1664)) return false;
  return AInfoFlexion(1511);
}

bool SArbre::EstComplementDeLieuIntroduit(SArbre* i) {
  if (!i || !(ACategorieDeMot(i, 5) || EstMotDuNoeud(i, 1472) || EstMotDuNoeud(i, 1439) || EstMotDuNoeud(i, 1443)))
    return false;
  // Trait 1201 needs mark 1677 beside it, while 1183 is enough alone. The last test runs in its
  // strict form.
  return ATrait(1183) || (ATrait(1201) && AInfoFlexion(1677)) || EstComplementDeLieuPrepositionnel(true, false);
}

bool ContexteAnalyse::EstComplementDeLieu(SArbre* x) {
  if (EstMotDuNoeud(x, 1032) && x->DonneCategorie() == 390 && x->mot) {
    SArbre* det = x->DonneDependantGauche(122);
    SArbre* complement = x->DonneDependantDroite(92);
    // This exclusion must come before the wider tests, which could accept the group. The pieces
    // must touch: determiner ending at 5, word from 5 to 9, complement starting at 9.
    if (det && det->ATrait(1066) && det->DonneFin() == x->mot->DonneDebut() && complement &&
        EstCategorieDansGroupe(complement->DonneCategorie(), 635) && complement->DonneDebut() == x->mot->DonneFin())
      return false;
  }
  if (EvalueComplementPrepositionnel(x, true, false, nullptr, false)) return true;
  if (SArbre* i = x->DonneIntroducteur()) {
    // A place mark on the introducer isn't enough: the noun must confirm it, or the introducer
    // must be word 1434.
    if (i->AInfoFlexion(1677) &&
        (x->AInfoFlexion(1677) || (x->AInfoFlexion(1645) && !ArbreAToutesInfosFlexion1532a1511(x)) ||
         EstMotDuNoeud(i, 1434)))
      return true;
    if (x->EstComplementDeLieuIntroduit(i)) return true;
  }
  // From here on the group has to stand as a place by itself: category 327 with mark 1677, and
  // neither 1862, one of the five traits below nor word 370.
  if (x->DonneCategorie() != 327 || !x->AInfoFlexion(1677) || x->AInfoFlexion(1862)) return false;
  for (std::uint16_t t : {1015, 1017, 1022, 1036, 1037})
    if (x->ATrait(t)) return false;
  return !EstMotDuNoeud(x, 370);
}

bool SArbre::EstEnSansDeterminantInfo1695() { return IntroducteurEstMot(1445) && !EstDetermine() && AInfoFlexion(1695); }

bool SArbre::EstPrepositionParGroupeComplet() {
  return DonneCategorie() == 436 && IntroducteurEstMot(1461) && EstCategNominalePourPreposition(false);
}

bool SArbre::EstIntroduitParPrepositionDeLieu() {
  if (DonneCategorie() != 436) return false;
  // This combination of gender, number and marks narrows the choice to word 1434; the other five
  // prepositions of the list below are then refused.
  if (DonneGenreLex() == 1 && DonneNombreLex() == 1 && AInfoFlexion(1641) && AInfoFlexion(1668))
    return IntroducteurEstMot(1434);
  for (std::uint16_t f : {1433, 1434, 1437, 1448, 1468, 1470})
    if (IntroducteurEstMot(f)) return true;
  return false;
}

bool SArbre::EstIntroduitParApresSurParDessusPar() {
  // Reads the left dependant 244 directly instead of calling DonneIntroducteur.
  SArbre* i = DonneDependantGauche(244);
  return EstMotDuNoeud(i, 1430) || EstMotDuNoeud(i, 1472) || EstMotDuNoeud(i, 1462) || EstMotDuNoeud(i, 1461);
}

bool SArbre::EstComplement419AvecCooc2617() {
  if (DonneCategorie() != 378) return false;
  SArbre* d = DonneDependantDroite(94);
  return d && d->DonneCategorie() == 419 && d->DonneCoocsSelon(1, 2617, 0) != 0;
}

bool SArbre::EstNomInfo1667Ou1695SansVerbe() {
  // Gender 1 is required for marks 1547 and 1668 alone; 1667, 1695, 1869 or trait 1199 suffices in
  // either gender.
  const bool info = ((AInfoFlexion(1547) || AInfoFlexion(1668)) && DonneGenreLex() == 1) || AInfoFlexion(1667) ||
                    AInfoFlexion(1695) || AInfoFlexion(1869) || ATrait(1199);
  // A competing reading over the same extent, as a verb or auxiliary accepted by the predicate,
  // cancels the noun marks.
  return info && !AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesEgal32(m); },
                                           nullptr);
}
