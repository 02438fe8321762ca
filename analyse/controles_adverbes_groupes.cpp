// Checks of adverbs on groups and nouns: the adverb after a group of
// category 286, pairs of adverbs, the adverb of comparison on a verb and the
// negation of an adverb. A Refuse… check answers true to refuse.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_adverbes_groupes.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_incidents.h"
#include "analyse/controles_epithetes_ponderation.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"

namespace {

// The refusal shared by the adverb after a 286 group.
bool RefuseAdverbeApres286(SArbre* h, SArbre* a) {
  // The first test counts only for an adverb whose word is of category 35. The other three look at
  // the head alone, so a head that fails one of them takes no adverb here, whatever the adverb is.
  return (ACategorieDeMot(a, 35) && (a->ATrait(1344) || a->DonneDependantDroite(6))) || h->ATrait(993) ||
         h->EstVerbe() || !h->FinitAvecSonMot(false);
}

}  // namespace

// Number and gender are compared for equality with 2, not as bits: a value of 3 does not count as
// marked. Without a left dependent 131 the answer is false.
bool SArbre::ADependant131Marque() {
  SArbre* d = DonneDependantGauche(131);
  return d && (d->DonneNombreLex() == 2 || d->DonneGenreLex() == 2);
}

// The pair is ordered: x carries 1018 or 1014 and y carries 3597, so swapping the arguments can
// change the answer. RefuseAdverbeDeGroupe passes the head as x.
bool SontAdverbesTrait3597(SArbre* x, SArbre* y) {
  return (x->ATrait(1018) || x->ATrait(1014)) && x->EstSansDependantPropre(false) && y->ATrait(3597) &&
         y->EstSansDependantPropre(false);
}

// True accepts, the reverse of the helper it calls. With poids false it gives the same verdict as
// AdmetAdverbeApres and leaves the weight alone.
bool ContexteAnalyse::VerifieAdverbeDeGroupe286(SArbre* h, SArbre* a, bool poids) {
  // The weight is changed before the verdict, so a pair that is then refused may already have been
  // weighed. The other reading must be of category 51, not doubtful, and above 77: 78 counts, 77
  // does not.
  if (poids && a->AAutreLectureMemeEtendue(
                   [](Mot* m, void*) { return m->EstCategorie(51) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77; },
                   nullptr))
    MultipliePoids(96);
  return !RefuseAdverbeApres286(h, a);
}

bool SArbre::AdmetAdverbeApres(SArbre* a) { return !RefuseAdverbeApres286(this, a); }

// Three of the four refusals concern the adverb a; t is refused only when it is a coordination.
bool RefuseToutDevantAdverbe(SArbre* a, SArbre* t) {
  return !a->EstSansDependantPropre(false) || a->ATrait(1344) || t->EstCoordination() || a->ATrait(3605);
}

bool EstAdverbeFermeAvecComplement(SArbre* h, SArbre* a) {
  return EstMotDuNoeud(a, 356) && h->TrouveDansDependantsDroite([](SArbre* x) { return x->ATrait(3924); }, false, false);
}

bool SArbre::EstEnDebutOuApresNomVirguleOuConjonction() {
  // The sentence start is accepted first, since no word precedes there to be tested. Otherwise the
  // preceding word must be of one of these five categories.
  return CommenceLaPhrase(this) || TrouveMotPrecedent([](Mot* m) {
           return m->EstCategorie(45) || m->EstCategorie(184) || m->EstCategorie(157) || m->EstCategorie(164) ||
                  m->EstCategorie(167);
         });
}

// A left dependent 32 on the node itself is enough for any category. The two other ways, a
// determiner of category 63 or a left 151 that has its own 32, count only when the node's word is
// a noun (45).
bool SArbre::EstRestreintOuIndefini() {
  if (DonneDependantGauche(32)) return true;
  if (!ACategorieDeMot(this, 45)) return false;
  SArbre* det = DonneDependantGauche(122);
  if (det && det->DonneCategorie() == 63) return true;
  SArbre* e = DonneDependantGauche(151);
  return e && e->DonneDependantGauche(32);
}

// The two nodes are looked at in opposite directions: the receiver must be followed by a suitable
// word, while d is judged by what stands before it.
bool SArbre::AdmetNegationDAdverbe(SArbre* d) {
  const bool suivi = TrouveMotSuivant([](Mot* m) {
    return EstAdjectifOuParticipeProbable(m) || (m->EstCategorie(35) && m->ATrait(2131));
  });
  return suivi && d->EstEnDebutOuApresNomVirguleOuConjonction();
}

// True refuses. The order of the tests matters: category 37 is accepted before the common pair
// check is even run, and category 38 is let through the trait 1044 test but still has to pass that
// pair check.
bool ContexteAnalyse::RefuseAdverbeDeComparaison(SArbre* v, SArbre* a) {
  const std::uint16_t c = a->DonneCategorie();
  if (c == 37) return false;
  // A node of category 38 is kept only if its word has another reading of the same extent that is
  // the fixed word 181.
  if (c == 38 && !a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(181); }, nullptr)) return true;
  if (a->ATrait(1044) && c != 38) return true;
  if (!VerifiePaireCommune(this, v, a, true)) return true;
  return EstMotDuNoeud(a, 296) && a->DonneDependantGauche(34);
}

// True refuses. The last parameter is unnamed because nothing here depends on it: preliminary and
// final calls go through the same tests, and this function changes no weight itself.
bool EstTermeRenforceRefuse(ContexteAnalyse* c, SArbre* h, SArbre* a, bool) {
  // 1-3. Heads that take no stressing term.
  const std::uint16_t t = h->DonneCategorie();
  if (EstMotDuNoeud(h, 1233) || EstMotDuNoeud(h, 378) || !h->EstSansMarquesAppariees() || t == 455) return true;
  if (h->DonneDependantDroite(265) && EstMotDuNoeud(a, 387)) return true;
  if (EstMotDuNoeud(a, 378) && (t == 337 || t == 375)) return true;
  // 4. An adverb of trait 1043 right before a left 235 of trait 1014.
  if (ACategorieDeMot(a, 35) && a->ATrait(1043)) {
    SArbre* g = h->DonneDependantGauche(235);
    // Adjacency is what counts here: the same adverb with another word between it and the 235
    // dependent is not refused by this step.
    if (g && g->ATrait(1014) && a->EstImmediatementAvant(g, false)) return true;
  }
  // 5.
  if (ArbreEstMoisSansAutreDependant(h) || ArbreEstPronomIndefiniTrait1445(h) || c->EstNumeralAvecAdverbe(h, a))
    return true;
  // 6. A second «soit», a marked term.
  if (EstMotDuNoeud(a, 483) &&
      h->ADescendantAvecRelation([](SArbre* n, std::uint16_t r) { return r == 21 && EstMotDuNoeud(n, 483); }, true))
    return true;
  // Paired marks around the term refuse it unless it has a left dependent 162.
  if (!a->EstSansMarquesAppariees() && !a->DonneDependantGauche(162)) return true;
  // 7.
  if ((t == 109 || t == 112) && !h->EstSansDependantPropre(false)) return true;
  // Heads that passed all the steps above are decided by this last test alone.
  return c->EstDeterminantSuiviDeNomAccorde(a, h);
}

// Which adverb may modify: one with trait 1026, 1027 or 3495, a group 585
// node (not a loose «donc»), a preposition of trait 1256, or a group
// introduced by «parmi»; then only the right dependents 321, 147, 29 fit.
bool EstAdverbeModifieurAdmis(ContexteAnalyse* c, SArbre* a, SArbre* h) {
  // Computed once because it serves twice: in step 1 it still needs a left dependent 162, while in
  // step 2 it accepts at once.
  const bool parmi = a->IntroducteurEstMot(1463);
  const std::uint16_t ca = a->DonneCategorie();
  // 1.
  if (!a->ATrait(1026) && !a->ATrait(1027) && !a->ATrait(3495) &&
      (!EstCategorieDansGroupe(ca, 585) ||
       (ACategorieDeMot(a, 156) &&
        (!ArbreEstMotPrecedentCategVirgule(a) || !ArbreEstFinOuAvantVirgule(c, h) || a->mot->EstOrigineEntre1Et5(false))))) {
    if (parmi && a->DonneDependantGauche(162)) return true;
    // Step 1 always ends with an answer: a term that enters it never reaches the dependents test
    // below. Without «parmi», only category 4 or 43 with trait 1256 gets out of it accepted.
    return (ca == 4 || ca == 43) && a->ATrait(1256);
  }
  // 2.
  if (parmi) return true;
  // 3-4.
  if (!a->DependantsDroiteTousParmiCodes(false, {321, 147, 29})) return false;
  // The list above lets 321 and 147 through in general; these two lines narrow them by category. A
  // 321 is refused on categories 35 and 4, and a 147 is kept only when it is an adverb word (35)
  // on a node of category 4.
  if (a->DonneDependantDroite(321) && (ca == 35 || ca == 4)) return false;
  if (SArbre* d = a->DonneDependantDroite(147); d && !(ACategorieDeMot(d, 35) && ca == 4)) return false;
  // 5-6.
  if (!EstMotDuNoeud(a, 404) || a->DonneDependantGauche(162) || a->ATraitSyntaxique(21) ||
      ArbreEstMotPrecedentCategVirgule(a)) {
    SArbre* d = a->DonneDependantDroite(29);
    // No right dependent 29 is fine; one that exists must carry trait 3597. Word 404 gets this far
    // only with a left 162, the syntactic trait 21 or a comma word before it, and is refused
    // otherwise.
    return !d || d->ATrait(3597);
  }
  return false;
}

// Every refusal stands before the early return for a non-final call, so that call goes through all
// of them. The weight changes written here, and the removal of trait 7, need final to be true.
bool ContexteAnalyse::VerifieAdverbeModifieur(SArbre* h, SArbre* a, bool final) {
  // 1-2.
  if (EstTermeRenforceRefuse(this, h, a, final) || !EstAdverbeModifieurAdmis(this, a, h)) return false;
  if (ACategorieDeMot(a, 21) && !EvalueNegationPasPlus(a, h)) return false;
  // 3-4.
  if (final) RetireTrait7SurNegation(h, a);
  if (final && h->DonneCategorie() == 285 && a->EstCategGroupe585SaufDireSansIncise()) MultipliePoids(96);
  // 5. A sentence adverb, weighed by what follows its head.
  const bool dePhrase = (ACategorieDeMot(a, 35) || ACategorieDeMot(a, 21)) && (a->ATrait(1027) || a->ATrait(3495)) &&
                        !a->ATrait(1026) && !a->DonneDependantGauche(162);
  // Trait 3495 refuses outright here, so a sentence adverb that is weighed below owes its place to
  // trait 1027.
  if (dePhrase && (EstMotDuNoeud(a, 290) || CommenceLaPhrase(a) || a->ATrait(3495))) return false;
  if (!final) return true;
  if (dePhrase) {
    // The halving comes on top of the 96. It is spared when the head ends the sentence or is
    // followed by a comma, brace, bracket or parenthesis word, the places where a sentence adverb
    // is set off.
    MultipliePoids(96);
    if (!h->TermineLaPhrase(this) && !h->TrouveMotSuivant(EstCategVirgule) &&
        !h->TrouveMotSuivant(EstCategAccoladeOuCrochetOuParenthese))
      DivisePoidsParDeux();
  }
  // 6.
  if (h->DonneCategorie() == 468 &&
      a->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return m->EstCategorie(17) && EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m); },
          nullptr))
    MultipliePoids(83);
  return true;
}

// True refuses. The head and the adverb are first tested separately, then as a pair, because some
// pairs that look acceptable are claimed by another construction.
bool ContexteAnalyse::RefuseAdverbeDeGroupe(SArbre* h, SArbre* d) {
  // 1-2. Heads and adverbs that take no focus adverb after them.
  if (EstMotDuNoeud(h, 438) || (h->DonneCategorie() == 510 && EstMotDuNoeud(h, 1233))) return true;
  if (h->DonneCategorie() == 455 || ArbreEstPronomIndefiniTrait1445(h) || ArbreEstMoisSansAutreDependant(h) ||
      !d->EstSansMarquesAppariees() || !d->EstSansDependantPropre(false) || EstMotDuNoeud(d, 387))
    return true;
  // 3.
  const bool c43 = d->DonneCategorie() == 43;
  // Category 43 replaces the three traits as an entry condition, but then requires 1256. A node of
  // category 43 with trait 1026 and without 1256 is therefore still refused.
  if ((!d->ATrait(1026) && !d->ATrait(1027) && !d->ATrait(3495) && !c43) || (c43 && !d->ATrait(1256))) return true;
  // 4-6. The pair belongs to another construction.
  if (h->DonneCategorie() == 35 && (h->EstAdverbeCombinableAvec(d) || SontAdverbesTrait3597(h, d))) return true;
  if (EstMotDuNoeud(d, 378) && ArbreEstDemonstratifTrait1437(h)) return true;
  return h->EstAutreOuConsorts() && EvalueAussiItouAvec(h, d, false);
}

// The receiver is the noun and a the adverb; true refuses.
bool SArbre::RefuseAdverbeDeNom(SArbre* a) {
  // 1. Other adverbs only between commas, a 374 adverb on a 372 noun that has
  // no adjective or participle reading.
  if (!EstMotDuNoeud(a, 410) && !EstMotDuNoeud(a, 414) && !EstMotDuNoeud(a, 387)) {
    // With the adjacency required by step 2, the sequence that passes is comma, adverb, noun,
    // comma. Words 410, 414 and 387 skip this step and need no commas.
    if (!a->ATrait(374) || !ATrait(372) ||
        AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(51) || m->EstCategorie(208); },
                                 nullptr) ||
        !a->TrouveMotPrecedent(EstCategVirgule) || !TrouveMotSuivant(EstCategVirgule))
      return true;
  }
  // 2.
  return !a->EstSansMarquesAppariees() || EstMotDuNoeud(this, 925) || ArbreEstMotMidiOuMinuit(this) ||
         DonneDependant(199) || EstNomDeMesure() || !FinitAvecSonMot(false) || !a->EstImmediatementAvant(this, false);
}

// x is the modified adverb and y its modifier. Apart from the test on trait 1344 and dependent 6,
// which treats both alike, the tests are not symmetric, so the arguments must not be swapped.
bool EstCombinaisonAdverbesExclue(SArbre* x, SArbre* y) {
  if (x->ATrait(991) || (EstMotDuNoeud(x, 393) && EstMotDuNoeud(y, 420))) return true;
  if (x->ATrait(1344) || y->ATrait(1344) || x->DonneDependantDroite(6) || y->DonneDependantDroite(6)) return true;
  if (EstMotDuNoeud(x, 272) && (EstMotDuNoeud(y, 303) || y->ATrait(1029))) return true;
  if (EstMotDuNoeud(x, 313)) return true;
  // Heuristic of ours: a day adverb (trait 1012: «hier», «demain») takes no degree («il a plus hier» is «plu»).
  if (x->ATrait(1012) && y->ATrait(375)) return true;
  // The pair 403 and 296 is the exception to the ban on a modifier of category 36 with an adverb
  // of trait 1046; both words must match for it to apply.
  return y->DonneCategorie() == 36 && x->ATrait(1046) && !(EstMotDuNoeud(y, 296) && EstMotDuNoeud(x, 403));
}


// The receiver is the modified adverb, `y` its modifier: a degree adverb
// (trait 375: «très bien», «un peu plus») or, on a negation, a modifier of
// negations (trait 376: «presque jamais», «toujours pas»; «non pas»).
bool SArbre::EstAdverbeCombinableAvec(SArbre* y) {
  if (EstCombinaisonAdverbesExclue(this, y)) return false;
  if (ATrait(1036) && y->ATrait(1036)) return false;
  const std::uint16_t c = DonneCategorie();
  const bool non = EstMotDuNoeud(y, MotFixeNonAdv);
  // «non» modifies any adverb of category 35 or 38, but among the negations (21) only the fixed
  // word MotFixePasAdvNeg. For the other negations the modifier needs trait 376; a degree adverb
  // with trait 375 alone is not enough.
  if (!((c == 35 || c == 38) && (y->ATrait(375) || non)) &&
      !(c == 21 && (y->ATrait(376) || (non && EstMotDuNoeud(this, MotFixePasAdvNeg)))))
    return false;
  // Paired marks on the modifier are tolerated only on a negation, and then both syntactic traits
  // 20 and 21 are required as well as the absence of own dependents.
  if (!y->EstSansMarquesAppariees() &&
      !(c == 21 && y->ATraitSyntaxique(20) && y->ATraitSyntaxique(21) && y->EstSansDependantPropre(true)))
    return false;
  static constexpr std::uint16_t kDroite[] = {24};
  return y->DependantsDroiteTousParmi(false, nullptr, nullptr, true, 1, kDroite) && FinitAvecSonMot(false);
}

// ---- Adverb node tests of the modifier relations -----------------------------------------------

bool SArbre::EstJamaisSeul() { return EstMotDuNoeud(this, 368) && EstSansDependantPropre(true); }

// True as soon as one condition fails: no marks, no own dependent, not word 387, one of the three
// traits or category 43, and 1256 for category 43. RefuseAdverbeDeGroupe refuses its adverb on the
// same list, with the other flag for own dependents.
bool SArbre::AccepteAdverbeRelation22() {
  const bool categorie43 = DonneCategorie() == 43;
  return !(EstSansMarquesAppariees() && EstSansDependantPropre(true) && !EstMotDuNoeud(this, 387) &&
           (ATrait(1026) || ATrait(1027) || ATrait(3495) || categorie43) && (!categorie43 || ATrait(1256)));
}

// True means that the adverb x does not go with the conjunction y. Each step can answer true by
// itself; false needs them all to fail.
bool EstAdverbeAvecTete(SArbre* x, SArbre* y) {
  // (a) A sentence adverb after a coordinator that opens its segment.
  if (ACategorieDeMot(y, 157) && (x->ATrait(1027) || x->ATrait(3495)) && !EstMotDuNoeud(x, 336) &&
      (y->ATraitSyntaxique(27) || ArbreEstDebutOuApresVirgule(y)) &&
      (!x->ATrait(2161) || !x->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(170); })))
    return true;
  // (b)
  if (EstMotDuNoeud(x, 438) || EstMotDuNoeud(x, 302) || EstMotDuNoeud(x, 387) || x->ATrait(1344) ||
      x->DonneDependantDroite(6))
    return true;
  if (x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotCher(m) || m->EstCategorie(154); }, nullptr))
    return true;
  // Departure: «bien» before «de», «des», «du» is the quantifier of the group
  // that follows («elle et bien d'autres», «et bien des gens»), admitted as
  // «beaucoup» is.
  if (EstMotDuNoeud(x, 305) && !ACategorieDeMot(y, 167) &&
      !x->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(6); }))
    return true;
  // The origin matters for word 370 only; the match on the left comes first, so the word of any
  // other node is not read here.
  return EstMotDuNoeud(x, 370) && x->mot->EstOrigineEntre1Et5(true);
}

// The receiver is the number group with its introducer, y the word placed right before that
// introducer. The number is looked for first in the determiner, then in the receiver itself.
bool SArbre::EstPlusOuMoinsDeNombre(SArbre* y) {
  // 1-2.
  if (!ArbreEstMotPlusAdvComparOuMoinsAdvCompar(y) && !EstMotDuNoeud(y, 272)) return false;
  if (DonneCategorie() != 404 && DonneCategorie() != 406) return false;
  SArbre* p = DonneIntroducteur();
  if (!p || !y->EstImmediatementAvant(p, false)) return false;
  // 3.
  SArbre* d = DonneDependantGauche(122);
  // End positions are exclusive: an introducer ending at 10 touches a determiner that starts at
  // 10, and any gap between them fails.
  if (d && EstNombreCardinal(d) && !AComplementDroitBloquant(d, false) && p->DonneFin() == d->DonneDebut())
    return true;
  // 4.
  const bool nombre =
      EstNombreCardinal(this) || ACategorieDeMot(this, 71) || (ACategorieDeMot(this, 76) && DonneDependantGauche(202));
  // Words 1089 and 816 in a node of category 404 pass without being numbers, and skip the test of
  // the blocking right complement too.
  if ((!nombre || AComplementDroitBloquant(this, false)) &&
      !(DonneCategorie() == 404 && (EstMotDuNoeud(this, 1089) || EstMotDuNoeud(this, 816))))
    return false;
  // 5.
  return DependantsGaucheTousParmiCodes(false, {202, 249}) && TrouveMotSuivant(EstNomProbable);
}

// When o has a right dependent 81, n must start exactly where that one ends. Take an 81 ending at
// 7, n from 7 to 9 and o ending at 9: relation 62 or 57 answers false because n closes o, another
// relation answers true.
bool EstComplement81Adjacent(SArbre* n, SArbre* o, std::uint16_t r) {
  SArbre* d = o->DonneDependantDroite(81);
  if (!d) return true;
  if (n->DonneDebut() != d->DonneFin()) return false;
  return (r != 62 && r != 57) || n->DonneFin() != o->DonneFin();
}

bool EstNomDeMemeNombre(SArbre* a, SArbre* b) {
  // Numbers are bit masks, so one shared bit is enough: 3 agrees with 1 and with 2, while 1 and 2
  // do not agree. Only a has to be a noun; a null node gives false.
  return a && b && ACategorieDeMot(a, 45) && (a->DonneNombreLex() & b->DonneNombreLex());
}
