// Link, coordination and position predicates of a node: modified
// qualifiers, coordinations of two members, the infinitive marks 14 and 11.
// Read-only node predicates; any parser's thread.
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/noeuds_membres_admis.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"

namespace {
// Answers yes-or-no questions about a node's traits, dependents, neighbours and place in the
// sentence, and about the link records above it. The tests mostly combine a category or trait
// check with a look at dependents or at other readings of the same span. Two context methods do
// more than answer: one can halve the current weight, the other can propagate a trait to the verb
// node.
bool ATraitSyntaxique11(SArbre* n) { return n->ATraitSyntaxique(11); }
}  // namespace

bool SArbre::EstGroupeCateg631EtDependantGauche25EtCategNoeudLieAdverbe29() {
  SArbre* d = DonneDependantGauche(25);
  return EstCategorieDansGroupe(DonneCategorie(), 631) && d && d->DonneCategorie() == 29;
}

// Trait 14 is enough alone. Trait 11 must also be found among the left dependents, and for a
// coordination those of its first simple member are searched first; the test against this avoids
// searching the same node twice.
bool SArbre::EstTrait14OuTrait11Membre() {
  if (ATraitSyntaxique(14)) return true;
  if (!ATraitSyntaxique(11)) return false;
  if (EstCoordination()) {
    SArbre* premier = static_cast<Coordonnant*>(this)->DonnePremierMembreSimple();
    if (premier && premier != this && premier->ChercheDansDependantsGauche(ATraitSyntaxique11, true, false))
      return true;
  }
  return ChercheDansDependantsGauche(ATraitSyntaxique11, true, false);
}

bool SArbre::EstCoordinationGenre1ADeuxMembres() {
  // The kind test has to come first: the cast to Coordonnant relies on it.
  return EstCoordinationGenre1() && static_cast<Coordonnant*>(this)->ADeuxMembres();
}

// ---- Link records, positions and neighbours ----

bool Maman::AAscendantTraitSyntaxique(std::uint16_t b) {
  // The climb starts at the parent, so the record's own node is not tested; a record without a
  // node is skipped and the climb goes on.
  for (Maman* m = mere; m; m = m->mere)
    if (m->noeud && m->noeud->ATraitSyntaxique(b)) return true;
  return false;
}

bool Maman::AAscendantTraitSyntaxique8Ou7() { return AAscendantTraitSyntaxique(8) || AAscendantTraitSyntaxique(7); }

bool Maman::EstLienAdverbialAdmis() {
  SArbre* x = noeud;
  if (!x) return false;
  if (relation == 25) {
    SArbre* p = mere ? mere->noeud : nullptr;
    // Relation 25 is refused only for «même» whose parent node has trait 1251 and stands
    // immediately before it.
    if (EstMotDuNoeud(x, MotFixeMemeAdv) && p && p->ATrait(1251) && p->EstImmediatementAvant(x, false)) return false;
  } else {
    bool admise = false;
    for (std::uint16_t c : {57, 64, 75, 90, 93, 104, 135, 0, 30, 31, 276}) admise = admise || relation == c;
    if (!admise) return false;
  }
  // Applies to both branches: an admitted relation such as 64 still fails when the word is «donc»
  // and passes the origin test.
  return !(EstMotDuNoeud(x, MotFixeDoncAdv) && x->mot->EstOrigineEntre1Et5(true));
}

bool EstConditionEgal40EtConditionEgal41EtAutres(ContexteAnalyse* c, SArbre* a, SArbre* b) {
  if (!a || !b) return false;
  // A comma before a settles the answer by itself; the position states 40 and 41 count only when
  // there is none.
  if (a->TrouveMotPrecedent(EstCategVirgule)) return b->TermineLaPhrase(c) || b->TrouveMotSuivant(EstCategVirgule);
  return a->DonneEtatPositionDebut() == 40 && b->DonneEtatPositionFin() == 41;
}

bool ArbreEstComplementDroitOuRelation(SArbre* n, std::uint16_t r) {
  if (r == 92 || r == 94 || r == 225 || r == 271) return true;
  // Any other nonzero relation fails, whatever the dependents: r = 25 gives false even if the node
  // has a dependent 92.
  return r == 0 && n && n->TrouveRelationsParmi({271, 225, 92, 94});
}

bool ArbreADependantGauche3Categ168(SArbre* n) {
  SArbre* d = n ? n->DonneDependantGauche(3) : nullptr;
  return d && d->DonneCategorie() == 168;
}

bool ArbreATraitSyntaxique17Ou18(SArbre* n) { return n && (n->ATraitSyntaxique(17) || n->ATraitSyntaxique(18)); }

bool ArbreEstSansDependantPropre(SArbre* n) { return n && n->EstSansDependantPropre(false); }

bool ArbreEstDebutDeDeterminationQuantifiee(SArbre* n) {
  if (!n || !n->mot || !n->DebuteAvecSonMot(false)) return false;
  if (n->ATrait(1090) || n->DonneCategorie() == 63) return true;
  // Each category branch returns its own result, so a word of category 53 outside these four does
  // not go on to the category 69 or quantity tests.
  if (ACategorieDeMot(n, 53))
    return EstMotDuNoeud(n, MotFixeChaque) || EstMotDuNoeud(n, MotFixeNulDet) || EstMotDuNoeud(n, MotFixeAucunDet) ||
           EstMotDuNoeud(n, MotFixePasUn);
  if (ACategorieDeMot(n, 51))
    return !n->mot->AAutreLectureDeCategorie(208) && !n->mot->AAutreLectureDeCategorie(205);
  if (ACategorieDeMot(n, 71)) return true;
  return ACategorieDeMot(n, 69) || n->EstQuantiteAvecComplementDeNombre();
}

bool ArbreAModifieurTrait3845(SArbre* n) {
  if (!n) return false;
  SArbre* d = nullptr;
  if (n->DonneCategorie() == 45 || n->type == 45) d = n->DonneDependantGauche(151);
  // Relation 25 is only a fallback: when a left dependent 151 exists but lacks trait 3845, the
  // answer is false without looking at 25.
  if (!d) d = n->DonneDependantGauche(25);
  return d && d->ATrait(3845);
}

bool ArbreEstNomInfoFlexion1703Ou1717(SArbre* n) {
  if (!n) return false;
  if (n->AInfoFlexion(1703) || n->AInfoFlexion(1717)) return true;
  return n->AAutreLectureMemeEtendue(
      [](Mot* m, void*) { return EstCategNom45EtInfoFlexion1703(m) || (m->EstCategorie(45) && m->DonneInfoFlexion(1717)); },
      nullptr);
}

bool SArbre::EstPlurielPossibleInfo1677() {
  if (!AInfoFlexionSauf(1677)) return false;
  if (!ACategorieDeMot(this, 68)) return true;
  // A word of category 68 needs more than information 1677: no flag 8, and a plural that passes
  // EstPlurielNonVariable.
  return !mot->EstDrapeau8() && EstPlurielNonVariable();
}

bool SArbre::EstAdjectifProbableOrigine1A5() {
  return mot && mot->EstOrigineEntre1Et5(false) &&
         AAutreLectureMemeEtendue(
             [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr);
}

bool ArbreEstAdjectifTrait2529Plein(SArbre* x, SArbre* o) {
  if (!x) return false;
  if (o && o->EstLienFigeVers(x)) return false;
  // The node's own reading needs the trait's value to be exactly 128; otherwise another reading of
  // the same span can still qualify.
  if (x->DonneCategorie() == 51 && x->ATrait(2529) && x->DonneValeurTraitOctet(2529) == 128) return true;
  return x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifProbableTrait2529Plein(m); }, nullptr);
}

// The caller must pass a non-null d, which is dereferenced without a test.
bool ContexteAnalyse::EvalueVivementExclamatif(SArbre* h, SArbre* d, bool weigh) {
  if (!EstMotDuNoeud(h, MotFixeVivement)) return false;
  if (SArbre* r43 = d->DonneDependantDroite(43)) {
    if (EvalueDeterminationAlternative(r43, h)) return false;
    // The halving comes before the remaining tests, so it stays in effect even if they then return
    // false.
    if (weigh) DivisePoidsParDeux();
  }
  return h->EstSansDependantPropre(false) && CommenceLaPhrase(h) && ArbreEstFinOuAvantVirgule(this, d) &&
         (d->AInfoFlexionSauf(1862) || d->AInfoFlexionSauf(1511)) &&
         (d->DonneCategorie() != 35 || d->EstSansDependantPropre(false));
}

bool ContexteAnalyse::EvalueNegationPasPlus(SArbre* n, SArbre* m) {
  // 1-2.
  if (n->DebuteAvecSonMot(false) && !CommenceLaPhrase(n) && !n->TrouveMotPrecedent(EstCategVirgule)) return false;
  // Words other than the negative adverbs «pas» and «plus» are accepted here, with no trait
  // propagated.
  if (!EstMotDuNoeud(n, MotFixePasAdvNeg) && !EstMotDuNoeud(n, MotFixePlusAdvNeg)) return true;
  // 3.
  if (!m->TermineLaPhrase(this) || !m->EstVerbe() || CommenceLaPhrase(n) ||
      !n->TrouveMotPrecedent(EstVirguleOuConjonctionApresVirgule))
    return true;
  // 4.
  if (n->DependantsTousParmiCodes(true, {162})) {
    // At most one trait is propagated: dependents all of relation 162 give 96, while a 25 that is
    // «même», with or without 162, gives 95.
    PropageTrait(this, 96, m);
  } else if (n->DependantsTousParmiCodes(true, {25, 162}) && EstMotDuNoeud(n->DonneDependant(25), MotFixeMemeAdv)) {
    // The first test having failed, some dependent is not a 162, so the set {25, 162} implies that
    // a 25 is present.
    PropageTrait(this, 95, m);
  }
  return true;
}

bool SArbre::EstDependant81EtAutres(SArbre* a, SArbre* b) {
  if (!a || !b || (b->ATrait(2681) && !b->DonneDependant(81))) return false;
  return !(ATraitSyntaxique(2) && ACategorieDeMot(a, 108));
}

bool SArbre::ModifieursTrait3845Correspondants(SArbre* m) {
  SArbre* r25 = m ? m->DonneDependantGauche(25) : nullptr;
  if (!r25 || !r25->ATrait(3845)) return false;
  // This node may carry the trait itself, through its own modifier, or through a node among its
  // right dependents.
  return ArbreAModifieurTrait3845(this) || TrouveDansDependantsDroite(ArbreAModifieurTrait3845, false, true);
}

bool SArbre::ATraitSyntaxique45Ou117OuModifieur(SArbre* m, std::uint16_t a) {
  if (ATraitSyntaxique(45) || ATraitSyntaxique(117)) return true;
  // Traits 45 and 117 succeed whatever m and a are; this second route needs a equal to 2, trait 21
  // and an admitted node, then a left dependent 25 or 32.
  if (a != 2 || !ATraitSyntaxique(21) || !EstNoeudOuMembreAdmis(this, m ? m->DonneDependant(295) : nullptr))
    return false;
  return DonneDependantGauche(25) || DonneDependantGauche(32);
}

bool SArbre::EstPasTraitSyntaxique33EtAutres() {
  if (ATraitSyntaxique(33)) return false;
  // The capital letter and sentence segment are required only of words whose lexeme has flag 8.
  if (!MotTesteLexie40()) return true;
  return mot && MotCommenceParMajuscule() && EstSegmentDePhrase(true);
}

// The lexeme's test 40 is its flag 8.
bool SArbre::MotTesteLexie40() { return mot && mot->DonneLexie() && mot->DonneLexie()->EstDrapeau8(); }

// The lexeme's code-2 test is its flag 2.
bool SArbre::MotTesteLexie2OuDependant290() { return (mot && mot->ADrapeauLexie2()) || DonneDependantDroite(290); }

// «en» + this node as a frame of «en» (4129) with a bare noun (2612) or a
// determined group (2616), any kind.
bool SArbre::AdmetRegimeEn2612(SArbre* m) {
  return m && EstMotDuNoeud(m, MotFixeEnPrep) && AdmetRegimeCode(4129, m, true, 0, 2612);
}

bool SArbre::AdmetRegimeEn2616(SArbre* m) {
  return m && EstMotDuNoeud(m, MotFixeEnPrep) && AdmetRegimeCode(4129, m, true, 0, 2616);
}

bool SArbre::EstConditionEtConditionEtAutres(SArbre* m) {
  if (!m || !m->EstSansMarquesAppariees()) return false;
  // Passing this node as the second argument makes the predicate reject a right nucleus tied to it
  // by a fixed link.
  if (TesteNoyauDroitAvec(ArbreEstAdjectifTrait2529Plein, this) || TesteNoyauDroit(ArbreEstMotPresAdv)) return true;
  if (DonneCategorie() != 208 || !FinitAvecSonMot(false)) return false;
  return AAutreLectureMemeEtendue([](Mot* x, void*) { return EstAdjectifProbableTrait2529Plein(x); }, nullptr);
}
