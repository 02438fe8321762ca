// The checks of the incident elements: an adverb, an adverbial group or a
// clause attached loosely to any head by relation 147 (a personal comment, a
// time complement, a parenthetical clause) or 180 (an incise of reported
// speech). ContexteAnalyse::RefuseIncident says whether the pair may stand,
// ContexteAnalyse::PenaliseIncident weighs it.
#include "analyse/controles_incidents.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_locutions_attendues.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "constantes/table_mots_fixes.h"

namespace {

// A missing node or a node without a word yields 0. None of the word category lists in these
// checks contains 0, so such a node fails every test on its word without a separate null check.
typCateg CategorieDuMot(SArbre* n) { return n && n->mot ? n->mot->DonneCategorie() : 0; }

// The unused second parameter gives the predicate the signature AAutreLectureMemeEtendue expects,
// as for the two below.
bool EstNomRegiParAvecAutre(Mot* m, void*) { return EstNomAvecRegimeAvec(m); }

bool EstAdjectifProbableAutre(Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }

bool EstAdjectif1000Ou1005Autre(Mot* m, void*) { return EstTrait1000OuTrait1005EtCategAdjectif51(m); }

// Category 11 lies inside the range but is left out, as it is again among the heads examined by
// EstIncidentExcluParMots.
bool EstPrepositionOuConjonction10A17(Mot* m) {
  for (typCateg c : {10, 12, 13, 14, 15, 16, 17})
    if (m->EstCategorie(c)) return true;
  return false;
}

bool EstPronomPersonnel109(Mot* m) { return m->EstCategorie(109); }

bool AAutreLectureDeCategorie(SArbre* n, typCateg c) { return n && n->mot && n->mot->AAutreLectureDeCategorie(c); }

}  // namespace

// Two categories are tested: the node's (c) and its word's (w), which can differ. The order
// matters, since 49 is accepted at once whatever its word, while 53 and 48 fall first. The node
// must not be null, because its category is read without a check; RefuseIncident646 also passes
// this function as a search predicate over the dependants of a head.
bool EstTeteIncidentePossible(SArbre* n) {
  const typCateg c = n->DonneCategorie();
  const typCateg w = CategorieDuMot(n);
  if (c == 53 || c == 48) return false;
  if (c == 49) return true;
  for (typCateg k : {277, 278, 312, 318})
    if (c == k) return false;
  for (typCateg k : {151, 188, 205, 206, 207, 18, 20, 29, 32, 516})
    if (w == k) return false;
  if (EstCategorieDansGroupe(c, 642)) return false;
  for (typCateg k : {190, 191, 192, 193, 195, 197, 204})
    if (c == k) return false;
  return !EstCategorieSigneDoubleOuPoint(c) && !EstCategoriePonctuation(c) && c != 263;
}

// Categories 35, 36 and 30 count only together with the absence of paired marks. EvalueIncident
// sends these nodes through the adverb rules alone: when those refuse, no clause or verb rule is
// tried afterwards.
bool SArbre::EstAdverbeSansMarquesAppariees() {
  const typCateg c = DonneCategorie();
  return (c == 35 || c == 36 || c == 30) && EstSansMarquesAppariees();
}

// Requires a bare adverb of category 35. A following word of category 126 settles the matter
// unless the adverb can also read as category 17; in that case the search goes on with the second
// list, which does not contain 126.
bool SArbre::EstAdverbeSuiviDeRelatif() {
  if (DonneCategorie() != 35 || !ATrait(1036) || !EstSansDependantPropre(false)) return false;
  if (Mot* m = TrouveMotSuivant([](Mot* s) { return s->EstCategorie(126); }); m && !mot->AAutreLectureDeCategorie(17))
    return true;
  return TrouveMotSuivant([](Mot* s) {
           for (typCateg c : {128, 130, 136, 138, 140, 142, 145, 5})
             if (s->EstCategorie(c)) return true;
           return false;
         }) != nullptr;
}

bool SArbre::EstIncidentSansDependantTrait1052() { return EstSansDependantPropre(false) && ATrait(1052); }

// The test on nbLiens keeps the bare word out: at least one link is required, and all dependants
// must hang by 150 or 151.
bool SArbre::EstChoseAvecEpithete() {
  return EstMotDuNoeud(this, MotFixeChose) && nbLiens > 0 && DependantsTousParmiCodes(false, {150, 151});
}

// True means refusal. The tests run from fixed words to position in the sentence, and
// EvalueIncident calls this before AdmetAdverbeIncident, so nothing admitted there can rescue an
// adverb excluded here.
bool EstAdverbeIncidentExclu(ContexteAnalyse* c, SArbre* d, SArbre* h) {
  if (EstMotDuNoeud(d, MotFixeNonAdv) || EstMotDuNoeud(d, MotFixeTres)) return true;
  if (EstMotDuNoeud(d, MotFixeLaAdv) && (d->MotADrapeauMorpho4(false) || EstMotDuNoeud(h, MotFixeCelui))) return true;
  const typCateg wh = CategorieDuMot(h);
  if (wh == 113) return true;
  // An adverb that also reads as 14, 15, 55 or 57 is refused when a matching preposition is found
  // after it.
  if ((AAutreLectureDeCategorie(d, 14) || AAutreLectureDeCategorie(d, 15) || AAutreLectureDeCategorie(d, 55) ||
       AAutreLectureDeCategorie(d, 57)) &&
      d->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5))
    return true;
  if ((wh == 35 || wh == 21) && h->DonneCategorie() != 272 && !EstMotDuNoeud(d, MotFixeAussi)) return true;
  if (EstAdverbeLa(d)) return true;
  if ((EstMotDuNoeud(d, MotFixeMalAdv) || EstMotDuNoeud(d, MotFixeBienAdv)) && d->EstSansDependantPropre(false))
    return true;
  if (EstMotDuNoeud(d, MotFixeMemeAdv) && (wh == 45 || wh == 148)) return true;
  if (wh == 167 && d->EstIncidentSansDependantTrait1052()) return true;
  if (d->mot->EstOrigineEntre1Et5(false) && d->AAutreLectureMemeEtendue(EstAdjectifProbableAutre, nullptr)) return true;
  const bool fin = d->TermineLaPhrase(c);
  // An adverb that closes the sentence, or whose head word is of category 45, needs a licence: one
  // of the four traits or inflections, a following comma, a following relative, or a head of
  // category 272. The one other way out is a word of category 30 closing a sentence that its head
  // opens.
  if (!d->ATrait(1025) && !d->AInfoFlexion(1677) && !d->AInfoFlexion(1862) && !d->ATrait(2034) &&
      !(CategorieDuMot(d) == 30 && fin && CommenceLaPhrase(h)) && (fin || wh == 45) &&
      !ArbreEstMotSuivantCategVirgule(d) && !d->EstAdverbeSuiviDeRelatif() && h->DonneCategorie() != 272)
    return true;
  // Here w is the preposition or conjunction found before the adverb. It is handed on to the
  // search after the head, so that the pair is refused if the word w calls for turns up there.
  if (d->ATrait(1025))
    if (Mot* w = d->TrouveMotPrecedent(EstPrepositionOuConjonction10A17);
        w && h->TrouveMotSuivantAvec(EstSuiviDeMotAttenduApres, w))
      return true;
  const typCateg ch = h->DonneCategorie();
  if ((ch == 5 || ch == 6) && !d->ATrait(1030)) return true;
  if ((EstMotDuNoeud(h, MotFixeDepuis) && d->ATrait(3678)) || ch == 53) return true;
  if (AAutreLectureDeCategorie(d, 45) && AAutreLectureDeCategorie(h, 53)) return true;
  if (ch == 1 && h->ATrait(3843) && d->ATrait(3843) && h->EstImmediatementAvant(d, false)) return true;
  return EstMotDuNoeud(d, MotFixePlusAdvCompar);
}

// Called only for adverbs that passed EstAdverbeIncidentExclu, so the sentence-final adverbs let
// through here are those that already had a licence there. Whatever no rule settles is decided by
// trait 71 on the head.
bool AdmetAdverbeIncident(ContexteAnalyse* c, SArbre* d, SArbre* h) {
  const typCateg ch = h->DonneCategorie();
  if ((ch == 4 || ch == 5 || ch == 6) || CategorieDuMot(h) == 8 || d->TermineLaPhrase(c) ||
      d->EstAdverbeSuiviDeRelatif())
    return true;
  if (ArbreEstMotSuivantCategVirgule(d)) {
    if (ch == 35 || ch == 36) return true;
    if ((d->ATrait(1025) || d->ATrait(1006)) && d->DonneCategorie() != 36 && (ch == 51 || ch == 45)) return true;
    // With a comma after it, «aussi» gets a final answer here: refused on a head that is, or has
    // as its right core, 109, 119 or 120, admitted on the others. Trait 71 is not consulted.
    if (EstMotDuNoeud(d, MotFixeAussi)) {
      for (typCateg k : {109, 119, 120})
        if (ch == k || h->EstCategorieNoyauDroit(k)) return false;
      return true;
    }
  }
  return PropageTrait(c, 71, h);
}

// True when the nature of d allows it to be an incident of h. The weight is lowered along the way,
// so this is not a pure test: calling it twice for one pair would charge the pair twice.
bool ContexteAnalyse::EvalueIncident(SArbre* h, SArbre* d) {
  if (d->EstAdverbeSansMarquesAppariees()) {
    if (EstAdverbeIncidentExclu(this, d, h) || !AdmetAdverbeIncident(this, d, h)) return false;
    MultipliePoids(d->ATrait(1025) ? 108 : 96);
    return true;
  }
  const typCateg cd = d->DonneCategorie();
  // Must stay before the general verb test, which would give the same element a different weight.
  // With a head word other than 45, a 151 goes on to the general tests.
  if (cd == 151 && CategorieDuMot(h) == 45) {
    if (!EvalueVerbeEtSujet(d, false, true)) return false;
    MultipliePoids(115);
    return true;
  }
  // A clause with its subject is accepted; it keeps its full weight if it is an independent
  // utterance and is charged 96 otherwise.
  if (EvalueVerbeEtSujet(d, false, true)) {
    if (!d->EstEnonceIndependant(this)) MultipliePoids(96);
    return true;
  }
  if (d->EstEnonceIndependant(this) || cd == 358) return true;
  if (cd == 282) {
    if (h->DonneCategorie() == 154 || AAutreLectureDeCategorie(h, 154)) return false;
    // With syntactic trait 24 the position of the head alone decides, and an accepted pair is not
    // charged.
    if (d->ATraitSyntaxique(24)) return CommenceLaPhrase(h);
    MultipliePoids(108);
    return true;
  }
  if (cd == 263) {
    // «si nécessaire» and «si possible», where the word of category 171 hangs on the left by
    // relation 102, return before the charges below.
    SArbre* si = d->DonneDependantGauche(102);
    if ((EstMotDuNoeud(d, MotFixeNecessaire) || EstMotDuNoeud(d, MotFixePossible)) && si && si->DonneCategorie() == 171)
      return true;
    // The two charges add up: if a noun of the same number is found among the right dependants of
    // the head, the weight is halved and then still multiplied by 108.
    if (d->DonneNombreLex() == 2 && h->ChercheDansDependantsDroiteAvec(EstNomDeMemeNombre, d, true))
      DivisePoidsParDeux();
    MultipliePoids(108);
    return true;
  }
  return false;
}

// True means refusal. The first part looks at particular pairs of words; from the test on 45
// onwards, only heads of the preposition and conjunction kind are left, and the length and
// bareness of the incident decide.
bool ContexteAnalyse::EstIncidentExcluParMots(SArbre* h, SArbre* d) {
  const typCateg ch = h->DonneCategorie();
  const typCateg wh = CategorieDuMot(h);
  const typCateg wd = CategorieDuMot(d);
  if ((EstMotDuNoeud(h, MotFixeDePlus) || EstMotDuNoeud(h, MotFixePlusAdvCompar)) && wd == 35 &&
      AAutreLectureDeCategorie(d, 51))
    return true;
  // These two traits settle the case at once, in both directions, and skip the tests below. On a
  // verb with trait 8, an element with 96 is refused and one with only 95 passes; on a verb
  // without trait 8 it is the reverse.
  if (d->ATraitSyntaxique(96) || d->ATraitSyntaxique(95)) {
    if (!h->EstVerbe()) return true;
    return d->ATraitSyntaxique(h->ATraitSyntaxique(8) ? 96 : 95);
  }
  if (wh == 69 &&
      d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstTrait1184OuTrait1183EtCategNom45(m); }, nullptr))
    return true;
  if ((EstMotDuNoeud(h, MotFixePourPrep) || AAutreLectureDuMot(h, MotFixePourPrep)) && EstMotDuNoeud(d, MotFixeBienAdv))
    return true;
  if (EstCategorieDansGroupe(ch, 631) && d->ATrait(1013)) return true;
  if (ch == 51 && VerifieComplementDAdjectif(h, d, false)) return true;
  if (wh == 157 && (d->ATrait(1027) || d->ATrait(3495)) && RegleQueConjonctif(this, d, h)) return true;
  if (EstMotDuNoeud(d, MotFixeMemeAdv) && (ch == 120 || ch == 121) && h->ATrait(1437) && h->FinitAvecSonMot(false))
    return true;
  // A sentence-final element may not hang on a coordinating conjunction or its equivalents.
  // Category 341 is spared here; PenaliseIncident applies the same limit to it through
  // EstIncise341Finale.
  if (d->DonneCategorie() != 341 && d->TermineLaPhrase(this) &&
      (h->EstConjonctionDeCoordination() || ch == 562 || (ch == 221 && h->DonneDependantGauche(162))))
    return true;
  if (ch == 17 && EstMotDuNoeud(d, MotFixePresAdv)) return true;
  if (EstMotDuNoeud(h, MotFixeUnNumCard) && (h->DonneGenreLex() & 1) && h->EstImmediatementAvant(d, false) &&
      EstMotDuNoeud(d, MotFixePeuAdv))
    return true;
  if (h->EstMemeAdverbeRepete(d)) return true;
  if (SArbre* d21 = d->DonneDependantGauche(21)) {
    SArbre* d162 = d21->DonneDependantGauche(162);
    if (d162 && d162->DonneCategorie() == 167 && h->TrouveMotPrecedent([](Mot* m) { return m->ATrait(1365); }))
      return true;
  }
  if ((ch == 36 || ch == 286) && ArbreEstMotPlusAdvComparOuMoinsAdvCompar(h) && d->DonneCategorie() == 35) return true;
  if (ch == 45 && d->DonneCategorie() == 35 && h->EstTrait1342EtInfoFlexion1664EtAutres(d)) return true;
  if (ch == 45) return false;
  // Heads other than 4, 5, 6, 10, 12 to 17, 170 and 171 have no further restriction. The special
  // tests on 36, 286 and 45 must therefore come before this line.
  if (ch != 4 && ch != 5 && ch != 6 && ch != 170 && ch != 171 && !(ch >= 10 && ch <= 17 && ch != 11)) return false;
  // For the remaining heads the incident must be followed by something and stay short. A span from
  // 5 to 27 measures 22 and passes; from 5 to 28 it measures 23 and is refused.
  if (d->TermineLaPhrase(this) || d->DonneFin() - d->DonneDebut() > 22) return true;
  const bool nu = d->DonneCategorie() == 35 && d->EstSansDependantPropre(false);
  // Written as a lambda so that the verb is evaluated only for the heads that admit it: a head of
  // category 5 takes nothing but a bare adverb.
  const auto verbal = [&] { return d->EstVerbe() && EvalueVerbeEtSujet(d, false, true) && EstIsoleParPonctuation(d); };
  if (ch == 5) return !nu;
  if (ch == 6 || ch == 170 || ch == 171) return !nu && !verbal();
  // Reached by heads 4, 10 and 12 to 17. What is neither a bare adverb nor a clause or 375 set off
  // by punctuation is refused, except after «attendu».
  if (nu || verbal() || (d->DonneCategorie() == 375 && EstIsoleParPonctuation(d))) return false;
  return !EstMotDuNoeud(h, MotFixeAttendu);
}

// False asks the caller to refuse; true means the relative stands and its weight has already been
// lowered. The milder charge, 89, goes to a simple verb form with «on» or «l'on» as subject and a
// word of category 108 or 146 to 150 in the clause; the others lose half.
bool ContexteAnalyse::PenaliseRelativeIncidente(SArbre* n) {
  if (n->EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase()) return false;
  if (n->EstVerbe() && !n->EstFormeComposee() && (n->DonneTraitsVerbaux() & 2) &&
      ArbreEstMotOnOuLOn(n->DonneDependant(295)) &&
      n->TrouveDependantSelon([](SArbre* x) { return x->mot && x->mot->EstCategorie108Ou146A150(); }, false))
    MultipliePoids(89);
  else
    DivisePoidsParDeux();
  return true;
}

// Recognises incises built on «pouvoir», such as «je peux dire»: subject «je», «on» or «nous»,
// then a verb on the right by relation 81. On success x may hold a node for the caller to compare
// with the head; it is cleared first, and the «dire» case leaves it null, so it must be checked
// before use.
bool ContexteAnalyse::EstIncise375(SArbre* c, SArbre*& x) {
  x = nullptr;
  if (c->DonneCategorie() != 375 || !c->EstEnonceIndependant(this) || !EstMotDuNoeud(c, MotFixePouvoir)) return false;
  static constexpr std::uint16_t kGauche[] = {295, 102};
  // The count given before the array must equal its length; change both together.
  if (!c->DependantsGaucheTousParmi(false, nullptr, nullptr, true, 2, kGauche)) return false;
  SArbre* s = c->DonneDependantGauche(295);
  if (!EstMotDuNoeud(s, MotFixeJe) && !ArbreEstMotOnOuLOn(s) && !ArbreEstMotNousPronPers1411OuNsPronPers1412(s))
    return false;
  static constexpr std::uint16_t kDroite[] = {81};
  SArbre* r = nullptr;
  if (!c->DependantsDroiteTousParmi(false, &r, nullptr, true, 1, kDroite) || !ArbreEstVerbeEtTraitsVerbauxEgal16(r))
    return false;
  if (EstMotDuNoeud(r, MotFixeDire)) {
    // «dire» may stand alone or take one complement, a bare word of category 119. With anything
    // else after it, EstIncisePrevue has the last word.
    SArbre* objet = nullptr;
    if (r->DependantsDroiteTousParmi(false, &objet, nullptr, true, 1, kDroite) &&
        (!objet || (objet->DonneCategorie() == 119 && objet->EstSansDependantPropre(false))))
      return true;
  }
  return EstIncisePrevue(this, r, x);
}

bool SArbre::EstMemeAdverbeRepete(SArbre* autre) {
  const typCateg c = DonneCategorie();
  return (c == 35 || c == 21) && autre->DonneCategorie() == c && coord::MemeSens(this, autre);
}

// True makes RefuseIncident drop the pair: the head could also be read as an interjection of the
// same extent, and the adverb has trait 2071. An undetermined head that opens the sentence is
// exempt.
bool EstTeteInterjectionPossible(ContexteAnalyse*, SArbre* h, SArbre* d) {
  if (CategorieDuMot(d) != 35 || !d->ATrait(2071)) return false;
  if (CommenceLaPhrase(h) && !h->EstDetermine()) return false;
  return h->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(1) && m->ATrait(1346); }, nullptr);
}

// EvalueIncident and the exclusion tests can change the weight or block a trait, so their order
// and short-circuiting are part of the result: the later ones do not run once one has refused.
bool ContexteAnalyse::RefuseIncident(SArbre* h, SArbre* d) {
  if (!EvalueIncident(h, d)) return true;
  if (EstIncidentExclu(h, d) || EstElementIncidentExclu(d) || EstIncidentExcluParMots(h, d) ||
      EstTeteInterjectionPossible(this, h, d))
    return true;
  // An element introduced by relation 25 is accepted here, before the subject test on 341 that
  // follows.
  if (EstIntroduitParDependant25(d)) return false;
  // A 341 placed after its head and having its own subject on the left is kept only if the head
  // forms with that subject a coordination without agreeing epithet.
  if (h->DonneDebut() < d->DonneDebut() && d->DonneCategorie() == 341)
    if (SArbre* s = d->DonneDependantGauche(295)) return !h->EstCoordinationSansEpitheteAccordee(s);
  return false;
}

// Two cases: the right core of the head is 185, or relation 262 is its only left dependant and the
// element has neither syntactic trait 21 nor a verb accepted with its subject.
bool ContexteAnalyse::EstApresDeuxPointsOuDetache(SArbre* h, SArbre* e) {
  if (h->EstCategorieNoyauDroit(185)) return true;
  SArbre* seul = h->DonneNbDependantsGauche(false) == 1 ? h->DonneDependantGauche(262) : nullptr;
  return seul && !e->ATraitSyntaxique(21) && !EvalueVerbeEtSujet(e, false, true);
}

// The variable t tells whether the head is still free on its right. If so, the pair passes unless
// the head is barred by a determiner, a trait or its inflection; if not, only the two exceptions
// at the end let it through.
bool ContexteAnalyse::EstIncidentExclu(SArbre* h, SArbre* e) {
  if (!EstTeteIncidentePossible(h)) return true;
  SArbre* d135 = h->DonneDependant(135);
  // Departure: the person an interjection calls (relation 39, «Merci Paul,
  // tu as gagné.») or its complement (relation 98, «Bravo pour ta promotion,
  // tu le mérites.») leaves it the head it is alone.
  const bool t = h->DependantsDroiteTousParmiCodes(false, {135}) ||
                 (CategorieDuMot(h) == 1 && h->DependantsDroiteTousParmiCodes(false, {135, 39, 98})) ||
                 (d135 && d135->DonneCategorie() != 35) || h->AIncidentDroit();
  if (t) {
    // «aussi» with a pronoun of category 109 before it is treated as barred, even when nothing
    // hangs on it.
    const bool aussi = EstMotDuNoeud(h, MotFixeAussi) && h->TrouveMotPrecedent(EstPronomPersonnel109);
    if (!aussi && !h->EstDetermine() && !h->ATrait(1026) &&
        (!h->AInfoFlexionSauf(1674) || h->DonneDependantDroite(174)) && !EstApresDeuxPointsOuDetache(h, e)) {
      // A head word of category 45 accepts freely, except for «avec», «itou», «aussi» and «non
      // plus», which pass only if no word accepted by EstMotApresNonPlus is found after them.
      if (CategorieDuMot(h) != 45) return false;
      if (!EstMotDuNoeud(e, MotFixeAvecPrep) && !EstMotDuNoeud(e, MotFixeItou) && !EstMotDuNoeud(e, MotFixeAussi) &&
          !EstMotDuNoeud(e, MotFixeNonPlus))
        return false;
      return !e->TrouveMotSuivant(EstMotApresNonPlus);
    }
    return true;
  }
  if (e->ATrait(1025) && (e->TermineLaPhrase(this) || e->TrouveMotSuivant(EstMotFinDIncise))) return false;
  // A final clause may follow a sentence-opening head that already has other dependants, provided
  // its subject comes after its verb and agrees with it.
  if (EvalueProposition(e, h, false) && e->TermineLaPhrase(this) && CommenceLaPhrase(h)) {
    SArbre* s = e->DonneDependantDroite(295);
    // Person and number are bit masks, so agreement means sharing at least one bit: 4 and 5 share
    // 4 and agree, 1 and 2 share nothing and fail.
    if (s && (s->DonnePersonne() & e->DonnePersonne()) && (s->DonneNombreLex() & e->DonneNombreLex())) {
      MultipliePoids(96);
      return false;
    }
  }
  return true;
}

// Looks at the element alone, without its head. True means refusal, but the function also acts: it
// blocks trait 17 for «aussi» and «plutôt», and lowers the weight for a relative.
bool ContexteAnalyse::EstElementIncidentExclu(SArbre* e) {
  const typCateg ce = e->DonneCategorie();
  if (ce == 36) {
    if (!EstMotDuNoeud(e, MotFixeAussi) && !EstMotDuNoeud(e, MotFixePlutot)) return true;
    BloqueTrait(17);
  }
  // An incident may not carry another one by relation 147, so incidents do not nest, except
  // between two words of category 131.
  if (SArbre* d147 = e->DonneDependant(147); d147 && !(CategorieDuMot(e) == 131 && CategorieDuMot(d147) == 131))
    return true;
  if (CategorieDuMot(e) == 35) {
    const auto autre = [](Mot* m, void* f) { return m->EstMotFixe(*static_cast<NoMotFixe*>(f)); };
    NoMotFixe sans = MotFixeSansPrep;
    // The reading as «sans» rules out only an adverb without dependants, whereas the three words
    // in the loop rule it out in either case.
    if (e->EstSansDependantPropre(false) && e->AAutreLectureMemeEtendue(autre, &sans)) return true;
    for (NoMotFixe f : {MotFixeEntre, MotFixeNonPlus, MotFixeProcheAdj}) {
      NoMotFixe x = f;
      if (e->AAutreLectureMemeEtendue(autre, &x)) return true;
    }
    if (EstMotDuNoeud(e, MotFixeTres) || EstAdverbeLa(e) || e->ATrait(1023)) return true;
  }
  if (ce == 463 && !PenaliseRelativeIncidente(e)) return true;
  if (ce == 424 && !e->DonneDependantDroite(88)) return true;
  if (e->ATraitSyntaxique(26) || e->ATraitSyntaxique(25)) return true;
  if (ce == 358 && CategorieDuMot(e) == 45) {
    SArbre* adj = e->DonneDependantGauche(151);
    if (adj && e->EstAdjectifAppreciatifLie(adj, false)) return true;
  }
  // The remaining refusals concern verbs with trait 1426 or 3462 and depend on their left subject;
  // without one, the element is kept. RefuseIncident646 repeats this test in a wider form, so a
  // change to the traits listed here probably concerns both.
  if (!e->EstVerbe() || !(e->ATrait(1426) || e->ATrait(3462))) return false;
  SArbre* s = e->DonneDependantGauche(295);
  if (!s) return false;
  if (AAutreLectureDeCategorie(s, 53)) return true;
  return CategorieDuMot(s) == 51 && (s->ATrait(1003) || s->ATrait(1005) || s->ATrait(1000) || s->ATrait(997)) &&
         s->EstDetermine() && s->DependantsTousParmiCodes(false, {122});
}

// True only for a 341 that ends the sentence or comes before a colon or an equals sign, with no
// subject on its right. The weighing functions charge it in addition to what they take from any
// 341.
bool ContexteAnalyse::EstIncise341Finale(SArbre* p) {
  return p->DonneCategorie() == 341 && (p->TermineLaPhrase(this) || p->TrouveMotSuivant(EstCategDeuxPointsOuMotEgal)) &&
         !p->DonneDependantDroite(295) && !p->EstObligerAvecSujetNomAvant() &&
         !p->EstPeuImporteOuQueImporte(false, false) && !p->EstTrouverAvecSujetJe(p->DonneDependant(295)) &&
         !p->EstSavoirVerbal() && !EstPropositionAvecInfinitif(p) && !p->EstCategNoeud318();
}

// Weighs the pair but can also reject it, by returning false. The charges accumulate in three
// stages: the kind of element, the final 341, then the elements without trait 1025. An early
// return true skips all the later stages.
bool ContexteAnalyse::PenaliseIncident(SArbre* h, SArbre* e) {
  const typCateg ce = e->DonneCategorie();
  const typCateg ch = h->DonneCategorie();
  const bool attenduSeul = EstMotDuNoeud(h, MotFixeAttendu) && h->EstSansDependantPropre(false) && CommenceLaPhrase(h);
  bool incise = false;
  SArbre* x = nullptr;
  if (EstIncise375(e, x)) {
    // When the incise was recognised through a node x with the same meaning as the head word, the
    // pair keeps its weight untouched.
    if (x && h->mot && x->mot && h->mot->AMemeSens(x->mot)) return true;
    MultipliePoids(115);
    incise = true;
  } else if (attenduSeul) {
    return true;
  } else if (ce == 341 && !e->EstObligerAvecSujetNomAvant() && !e->EstChoseAvecEpithete() &&
             !EvalueVerbeEtSujet(e, false, true) && !e->EstSavoirVerbal() && !e->EstAnneeApresEnOuDepuis() &&
             !e->EstEtreAvecComplement62() && !(EstPropositionAvecInfinitif(e) && h->ATraitSyntaxique(6)) &&
             !e->EstCategNoeud318() && !e->EstPronomIndefiniDistributif()) {
    MultipliePoids(96);
    if (ch == 298) MultipliePoids(96);
  } else if (!EstCategorieDansGroupe(ce, 584) || e->EstAdverbeSansMarquesAppariees() || e->EstAlorsIncise()) {
    if ((ce == 282 || ce == 283) && e->TermineLaPhrase(this) && !CommenceLaPhrase(h)) MultipliePoids(108);
  } else if (ce == 341) {
    MultipliePoids(96);
    if (ch == 298) MultipliePoids(96);
  } else {
    // The product is computed as int, so it cannot wrap at 255; only the result is cut back to a
    // byte, rounded down. A weight of 100 gives 2700 / 32 = 84, and if the same charge falls again
    // further down, 84 becomes 70.
    poids = static_cast<std::uint8_t>(poids * 27 / 32);
  }
  // «avec» directly before something that also reads as a noun used with «avec» is more likely its
  // preposition, hence the heavy cut.
  if (EstMotDuNoeud(h, MotFixeAvecPrep) && e->AAutreLectureMemeEtendue(EstNomRegiParAvecAutre, nullptr) &&
      h->EstImmediatementAvant(e, false))
    DivisePoidsParQuatre();
  if (EstIncise341Finale(e)) {
    SArbre* d162 = h->DonneDependantGauche(162);
    if (h->EstConjonctionDeCoordination() || ch == 562 || (ch == 221 && d162)) return false;
    // The strongest charge, 12, falls on a sentence-opening head word of category 1; another
    // opening head gets 44, and a head further inside the sentence 64.
    if (CommenceLaPhrase(h))
      MultipliePoids(CategorieDuMot(h) == 1 ? 12 : 44);
    else
      MultipliePoids(64);
  }
  // The categories named here, the elements with trait 1025 and the incises on «pouvoir» have been
  // weighed already and skip this stage.
  if (!e->ATrait(1025) && ce != 227 && ce != 263 && ce != 282 && ce != 341 && !incise) {
    if (ce == 36 || ce == 502 || (ce == 375 && e->ATraitSyntaxique(21) && e->ATraitSyntaxique(20))) {
      poids = static_cast<std::uint8_t>(poids * 27 / 32);
    } else if (CategorieDuMot(h) == 45) {
      if (ce == 463) {
        // On a head word of category 45 a relative needs both traits, 21 and 20; lacking either,
        // it is rejected. This comes on top of the charge from PenaliseRelativeIncidente.
        if (!e->ATraitSyntaxique(21) || !e->ATraitSyntaxique(20)) return false;
        MultipliePoids(121);
      } else if (!e->EstAdverbeSuiviDeRelatif()) {
        MultipliePoids(89);
      }
    } else {
      if (ce == 358 && e->ATrait(1096) && e->ATraitSyntaxique(21) && e->ATraitSyntaxique(35)) return false;
      if (CategorieDuMot(h) == 4 && h->mot->EstOrigineEntre1Et6(false)) return false;
      if (!e->EstAdverbeSansMarquesAppariees() && !e->EstAlorsIncise() &&
          !(CategorieDuMot(e) == 131 && CategorieDuMot(h) == 131) && !attenduSeul)
        poids = static_cast<std::uint8_t>(poids * 3 / 4);
    }
  }
  if (ce == 502 && CategorieDuMot(h) == 35) {
    if (e->TermineLaPhrase(this)) return false;
    return PropageTrait(this, 71, h);
  }
  return true;
}

// Flattened: the incise checks of this file make one frame.
[[gnu::flatten]] bool ContexteAnalyse::EstVerbeIncisePossible(SArbre* verbe, SArbre* autre, bool admetAvecPoids) {
  // The other node may be null, in which case this test is skipped. The cases accepted before the
  // verb test, «ce» with its 271 and «si nécessaire» or «si possible», need no verb at all.
  if (autre && autre->DonneDependant(152)) return false;
  if (verbe->EstMotCePronDem1392EtDependantDroite271()) return true;
  SArbre* si = verbe->DonneDependantGauche(102);
  if ((EstMotDuNoeud(verbe, MotFixeNecessaire) || EstMotDuNoeud(verbe, MotFixePossible)) && si &&
      si->DonneCategorie() == 171)
    return true;
  if (!verbe->EstVerbe()) return false;
  if (EvalueVerbeEtSujet(verbe, false, true)) return true;
  // The looser evaluation is tried only if the caller allows it, and is paid for with 108.
  if (!admetAvecPoids || !EvalueVerbeEtSujet(verbe, false, false)) return false;
  MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::RefuseIncident646(SArbre* h, SArbre* d) {
  if (!VerifiePaireAvecVerbe(this, h, d) || EstAdverbeLa(d)) return true;
  // The head is refused when it already extends to the right and contains there a node that could
  // itself take the incident, unless the element is a clause with its subject or an acceptable
  // verb without paired marks. That last test may lower the weight.
  if (!h->FinitAvecSonMot(false) && !EvalueVerbeEtSujet(d, false, true) &&
      (!d->EstSansMarquesAppariees() || !EstVerbeIncisePossible(d, h, true)) &&
      h->ChercheDansDependantsDroite(EstTeteIncidentePossible, false))
    return true;
  const typCateg cd = d->DonneCategorie();
  if (cd == 463 && !PenaliseRelativeIncidente(d)) return true;
  if (h->EstCategorieNoyauDroit(32) && !d->ATraitSyntaxique(21)) return true;
  if (h->EstDependantGauche64EtCondition() && CommenceLaPhrase(h)) return true;
  // A 333 passes only as «ce» with nothing but 271 on its right and no relation 180 deeper inside.
  if (cd == 333 && !(d->EstMotCePronDem1392EtDependantDroite271() && d->DependantsDroiteTousParmiCodes(false, {271}) &&
                     !d->ChercheDependantDroiteEnProfondeur(180)))
    return true;
  if (d->EstVerbe() && (d->ATrait(3462) || d->ATrait(1426))) {
    if (SArbre* s = d->DonneDependantGauche(295)) {
      if (AAutreLectureDeCategorie(s, 53)) return true;
      if (s->EstDetermine() && s->DependantsTousParmiCodes(false, {122}) &&
          ((CategorieDuMot(s) == 51 && (s->ATrait(1003) || s->ATrait(1005) || s->ATrait(1000) || s->ATrait(997))) ||
           s->AAutreLectureMemeEtendue(EstAdjectif1000Ou1005Autre, nullptr)))
        return true;
    }
  }
  // A bare verb not set off by punctuation must pass the strict evaluation. The argument false
  // shuts out the looser one, so a verb already charged for it above is refused here and not
  // charged a second time.
  if (d->EstVerbe() && d->EstSansDependantPropre(false) && !EstIsoleParPonctuation(d)) {
    if (!EstVerbeIncisePossible(d, h, false)) return true;
    MultipliePoids(108);
  }
  return d->ATraitSyntaxique(14) || EstApresDeuxPointsOuDetache(h, d);
}

// The charges add up: a final 341 normally pays 108 and then 89. The last one concerns «ce»
// without paired marks when the head has cooccurrence flag 2 in its principal form only.
void ContexteAnalyse::PenaliseIncidentDeVerbe(SArbre* h, SArbre* e) {
  if (e->DonneCategorie() == 341 && !e->EstObligerAvecSujetNomAvant()) MultipliePoids(108);
  if (EstIncise341Finale(e)) MultipliePoids(89);
  if (e->EstMotCePronDem1392EtDependantDroite271() && e->EstSansMarquesAppariees() && h->ACoocDrapeauPrincipal(2) &&
      !h->ACoocDrapeau(2))
    MultipliePoids(108);
}
