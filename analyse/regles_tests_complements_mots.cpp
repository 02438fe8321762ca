/*
 * Decides, one relation at a time, whether a dependant tree may attach to a head tree as a
 * complement: of pronouns, numerals, adjectives, adverbs, interjections, measures, participles and
 * nominal sentences. Each test reads categories, word numbers, traits and existing dependants of
 * the two trees, then answers yes or no. Many also act on the shared analysis context: they scale
 * the weight of the attachment, choose its result category, or pass, block or remove traits. These
 * effects may come before a later check refuses, so a false answer does not promise an unchanged
 * context. Neighbouring tests often share predicates, some to accept a shape and others to leave
 * it alone.
 */
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_complements_adjectif.h"
#include "analyse/controles_complements_pronoms.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/regles_tests_determinants.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_traits_regions_origines.h"

namespace {

// Free-function form of the node's own test, for use as a plain predicate. It dereferences its
// argument at once, so the node must exist; RegleClauseApresQuoi tests its optional dependants
// first.
bool EstSansMarquesM(SArbre* n) { return n->EstSansMarquesAppariees(); }

// Gives EstNomProbable the two-argument shape AAutreLectureMemeEtendue calls back with; the second
// argument is ignored, and callers here pass nullptr.
bool EstNomProbableM(Mot* m, void*) { return EstNomProbable(m); }

// An adjective-like complement (relation 115, category 252) does not pass on
// syntactic trait 18, and asks trait 17 of the pronoun.
bool AccepteComplement252(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Any category but 252 is accepted without touching the context. For 252 the answer is that of
  // PropageTrait. Callers put this test last, after their own checks have succeeded, so a pair
  // refused earlier does not get trait 18 blocked.
  if (dependant->DonneCategorie() != 252) return true;
  c->BloqueTrait(18);
  return PropageTrait(c, 17, tete);
}

// The number is a set of bits, so the test masks it: a value of 2 or 3 counts as plural, 1 does
// not. A missing determiner gives false.
bool EstDeterminantPluriel(SArbre* d) { return d && (d->DonneNombreLex() & 2); }

// «plus», «moins», «mieux», «meilleur», «pire».
bool EstMotDeDegreComparatif(SArbre* n) {
  for (NoMotFixe f : {262, 382, 380, 145, 181})
    if (EstMotDuNoeud(n, f)) return true;
  return false;
}

}  // namespace

// ---- Relations 115-120: complements of pronouns, numerals and groups --------------------------

bool RegleIndefiniAvecAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-3.
  if (!EstHabiletePasMaxEtOptionSansBit2(c->contextePerso)) return false;
  if (dependant->ATrait(1002) || dependant->ATrait(3836) || ArbreEstNecessaireOuPossibleAvecSi(dependant, false))
    return false;
  // From here on the order matters: the cheap refusals on the dependant come before the trial of
  // another rule, and the calls that may change the context come last.
  if (dependant->EstParticipePasseFaible()) return false;
  // 4.
  if (tete->mot && tete->mot->AAutreLectureDeCategorie(53)) {
    // The head can also be read with category 53, so the pair might be a determiner and what it
    // determines. A probable noun reading over the same span of the dependant is enough to refuse
    // it as a pronoun complement.
    if (dependant->AAutreLectureMemeEtendue(EstNomProbableM, nullptr)) return false;
    // The determiner rule is run here as a question, yet a rule may change weight, traits or
    // result category. The state is saved before the call and restored before the answer is used;
    // otherwise traces of the trial would stay in the attachment when this rule goes on to accept.
    EtatContexteAnalyse etat;
    c->SauveEtat(&etat);
    // The roles are swapped for the trial: this rule's dependant becomes the head, and this rule's
    // head is tried as its determiner.
    const bool determinant = RegleDeterminantDevantAdjectif(c, dependant, tete);
    c->RestaureEtat(etat);
    if (determinant) return false;
  }
  // 5-7.
  if (ArbreEstLectureDouteuse(dependant) || !c->VerifiePronomEtParticipe(tete, dependant)) return false;
  return AccepteComplement252(c, tete, dependant);
}

// Applies the pronoun check and then the category 252 condition, without the exclusions
// RegleIndefiniAvecAdjectif adds for probable nouns and determiners. The short circuit keeps the
// trait effects of the second call for pairs that passed the first.
bool RegleComplementDePronom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifiePronomEtParticipe(tete, dependant) && AccepteComplement252(c, tete, dependant);
}

bool RegleComplementDeGroupeNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (EstPronomAvecComplementPropositionnel(c, tete) || dependant->AdmetComplement115(tete)) return false;
  // Computed once because steps 2 and 3 both depend on it: it tells whether the left dependants of
  // the complement all belong to relation 249.
  const bool seul249 = dependant->DependantsGaucheTousParmiCodes(false, {249});
  // 2.
  if (ACategorieDeMot(tete, 45) && !tete->DonneDependantGauche(215)) {
    // A noun head without a left dependant 215 must have a determiner (122). If it also lacks
    // trait 1421, the complement may have nothing but relation 249 on its left, trait 55 is passed
    // on, and a competing probable noun reading halves the weight rather than refusing the pair.
    if (!tete->DonneDependantGauche(122)) return false;
    if (!tete->ATrait(1421)) {
      if (!seul249) return false;
      PropageTrait(c, 55, tete);
      if (dependant->AAutreLectureMemeEtendue(EstNomProbableM, nullptr)) c->DivisePoidsParDeux();
    }
  }
  // 3.
  for (typCateg k : {120, 119, 68, 109, 110}) {
    // The first category of the list that fits the head settles the step: either the pair is
    // refused or trait 55 is passed and the loop stops, so a head fitting two of these categories
    // is handled once.
    if (!ACategorieDeMot(tete, k)) continue;
    // The reading mark of the head word (a flag of unsettled meaning) is not read.
    if (tete->MotDrapeauAccord4() || !seul249) return false;
    PropageTrait(c, 55, tete);
    break;
  }
  // 4-5.
  c->PenaliseComplement402(tete, dependant);
  // Trait 90 concerns a head of category 404 alone, and there the answer of PropageTrait decides.
  // A head of any other category, such as 510, skips the call and is accepted once the dependant's
  // marks are settled.
  return dependant->EstSansMarquesAppariees() && (tete->DonneCategorie() != 404 || PropageTrait(c, 90, tete));
}

// Refuses dependants that look like times, dates or repetitions before weighing anything, then
// adjusts the weight, and ends with checks on the surroundings and on dependants already attached.
// The weight can therefore have been raised even when one of the last checks refuses.
bool RegleComplementDeNumeral(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (dependant->ATraitSyntaxique(53) || EstFoisQuantifie(dependant) || c->EvalueComplementDeTemps(tete, dependant) ||
      ArbreEstMoisSansAutreDependant(dependant) || dependant->EstGroupe404PlurielAdjectival() ||
      tete->EstGenreDiscordantAvecAutreLecture(dependant))
    return false;
  // 2.
  if (tete->DonneCategorie() == 69) {
    // For a head of category 69 a preceding word of this kind, or a right dependant 147, rules the
    // complement out. RegleGroupeComplementTrait2113 treats the same preceding word more mildly
    // and halves the weight.
    if (tete->TrouveMotPrecedent(EstTrait1182OuTrait1120SaufMotAnEtAutres3) || tete->DonneDependantDroite(147))
      return false;
    c->MultipliePoids(108);
  }
  // 3.
  if (EstMotDuNoeud(tete, 1385)) {
    // The weight goes up when the complement lacks number bit 1 but its own right dependant 150
    // has it and shares a gender bit with the head. With a complement of number 2, a dependant 150
    // of number 1 and both genders at 1, the factor 108 applies; with a complement of number 3 it
    // does not, since bit 1 is set.
    SArbre* e = dependant->DonneDependantDroite(150);
    if (e && e->ATraitSyntaxique(21) && (e->DonneGenreLex() & tete->DonneGenreLex()) && (e->DonneNombreLex() & 1) &&
        !(dependant->DonneNombreLex() & 1))
      c->MultipliePoids(108);
  }
  // Heuristic of ours: a numeral right after a noun numbers it («l'article
  // trois du contrat»): the complement is the noun's.
  if (tete->TrouveMotPrecedent([](Mot* w) { return w->EstCategorie(45); })) return false;
  // 4-6.
  if (!dependant->EstSansMarquesAppariees() || dependant->DonneDependantGauche(235) || tete->DonneDependantDroite(49))
    return false;
  // A complement already attached by relation 98 on the right blocks a further one, unless it is
  // word 223.
  SArbre* r98 = tete->DonneDependantDroite(98);
  return !r98 || EstMotDuNoeud(r98, 223);
}

// The dependant must carry trait 2113 or 2114. Months standing alone and plural adjectival groups
// of category 404 are refused, as in RegleComplementDeNumeral, before the weight is touched.
bool RegleGroupeComplementTrait2113(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->ATrait(2113) && !dependant->ATrait(2114)) return false;
  if (ArbreEstMoisSansAutreDependant(dependant) || dependant->EstGroupe404PlurielAdjectival()) return false;
  if (tete->TrouveMotPrecedent(EstTrait1182OuTrait1120SaufMotAnEtAutres3)) c->DivisePoidsParDeux();
  return !tete->DonneDependantDroite(147) && dependant->EstSansMarquesAppariees();
}

bool RegleComplementDePronomIndefini(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if (c->RefuseComplementDePronom(tete, dependant) || dependant->DonneDependantGauche(235)) return false;
  // A head that has another reading as 1126 is kept as a pronoun only if the complement has a left
  // dependant 252 to support that reading.
  if (AAutreLectureDuMot(tete, 1126) && !dependant->DonneDependantGauche(252)) return false;
  const bool chacun = EstMotDuNoeud(tete, 1502);
  const std::uint16_t cd = dependant->DonneCategorie();
  // 3.
  if (tete->ATrait(1438) && !chacun && !EstMotDuNoeud(dependant->DonneDependantGauche(244), 1447))
    c->MultipliePoids(89);
  // 4.
  if (tete->DonneCategorie() == 121) {
    // Relation 271 on the complement raises the weight in two cases: a comparative degree word
    // occurs somewhere below it, or the complement's determiner has trait 1072 or 1068. With no
    // dependant 271 the determiner is not looked at.
    SArbre* r271 = dependant->DonneDependantDroite(271);
    if (!dependant->ATraitSyntaxique(53) && r271) {
      const bool degre = r271->ADescendantSelon(EstMotDeDegreComparatif, false);
      SArbre* d = dependant->DonneDependantGauche(122);
      if (degre || (d && (d->ATrait(1072) || d->ATrait(1068)))) c->MultipliePoids(108);
    }
    // Only a head of category 121 gets its result category here. A dependant of category 406 whose
    // word is of category 109, whose number has bit 2 and which is introduced by word 1447 gives
    // 226; without that introducer the same dependant gives 333. The choice is written before the
    // acceptance tests of steps 5 and 6.
    const std::uint8_t g = dependant->DonneGenreLex();
    c->categorieResultat =
        (cd == 406 && ACategorieDeMot(dependant, 109) &&
         ((dependant->DonneNombreLex() & 2) || (dependant->DonnePersonne() == 4 && g == 2)) &&
         EstMotDuNoeud(dependant->DonneDependantGauche(244), 1447))
            ? 226
            : 333;
  }
  // 5.
  bool accepte = tete->ATrait(2537);
  // A coordination lacking trait 2537 itself can still qualify through word 769, provided its
  // exclusive dependant 122 exists and has trait 1066.
  if (!accepte && tete->EstCoordination() && EstMotDuNoeud(tete, 769)) {
    SArbre* d = nullptr;
    accepte = tete->DonneDependantExclusif(122, &d, false) && d && d->ATrait(1066);
  }
  // Word 1502 with a dependant of category 404 does not leave here. It cannot pass below either:
  // the next test wants dependant category 249 and the last one excludes 404, so this pair is
  // refused.
  if (accepte && !(chacun && cd == 404)) return true;
  // 6.
  if (tete->DonneCategorie() == 144 && cd == 249) return true;
  return EstMotDuNoeud(tete, 1509) && !dependant->EstDetermine() && cd != 404;
}

bool RegleChacunComplement(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if (dependant->ATraitSyntaxique(53) || !tete->EstChacunOuPronomIndefiniIsole(dependant)) return false;
  if (!dependant->DependantsTousParmiCodes(false, {122, 245, 244, 92})) return false;
  SArbre* d = dependant->DonneDependantGauche(122);
  const std::uint16_t cd = dependant->DonneCategorie();
  // Remembers that the determiner has trait 1072, which opens the special case of step 6. A
  // determiner with trait 1066 instead is accepted unless the dependant is of category 510.
  bool determinant1072 = false;
  // 3-4.
  if (d) {
    if (d->ATrait(1072))
      determinant1072 = true;
    else if (!d->ATrait(1066) || cd == 510)
      return false;
  } else if (!dependant->DependantsTousParmiCodes(false, {244}) || dependant->EstCoordination() || cd == 510) {
    // Without a determiner the dependant may have relation 244 alone, and neither a coordination
    // nor category 510 is accepted.
    return false;
  }
  // 5.
  if (ACategorieDeMot(tete, 133) && d && !EstDeterminantPluriel(d)) return false;
  // 6. «chacun son tour».
  if (determinant1072 && EstMotDuNoeud(tete, 1502) && EstMotDuNoeud(dependant, 1320) && (cd == 510 || cd == 390)) {
    // In this fixed phrase the group keeps the category of its head, and the position checks of
    // steps 7 and 8 are skipped. The one remaining condition is that the dependant ends with its
    // own word, so nothing may hang on its right.
    c->categorieResultat = tete->DonneCategorie();
    return dependant->FinitAvecSonMot(false);
  }
  // 7-8.
  if (!tete->EstDebutOuApresSeparateur(true)) return false;
  if (!dependant->TrouveMotSuivant(EstCategSigneDePonctuation180EtTrait1232) && !dependant->TermineLaPhrase(c) &&
      !dependant->TrouveMotSuivant(EstConjonctionOuVirguleConjonction)) {
    // A following comma is weaker evidence than the three endings tested just above. It is enough
    // only for a head of category 133 or word 1502, and only when head and dependant both end with
    // their own word.
    if (!dependant->TrouveMotSuivant(EstCategVirgule) ||
        !(ACategorieDeMot(tete, 133) || EstMotDuNoeud(tete, 1502)) || !dependant->FinitAvecSonMot(false) ||
        !tete->FinitAvecSonMot(false))
      return false;
  }
  // 9.
  c->categorieResultat = 470;
  return true;
}

// ---- Relation 86: mark of a prior action --------------------------------------------------------

bool RegleMarqueAnteriorite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Two shapes are accepted. Either the dependant is a participle (208) that already carries the
  // marker, a bare word with trait 1035, as left dependant 25, or the dependant is that bare
  // marker itself.
  if (dependant->DonneCategorie() == 208) {
    // When the participle starts at or before the head, it may have no dependants outside relation
    // 25, and a head of category 68 halves the weight. When the head comes first, neither
    // condition applies.
    if (tete->DonneDebut() >= dependant->DonneDebut()) {
      if (!dependant->DependantsTousParmiCodes(false, {25})) return false;
      if (ACategorieDeMot(tete, 68)) c->DivisePoidsParDeux();
    }
    SArbre* a = dependant->DonneDependantGauche(25);
    return a && a->ATrait(1035) && a->EstSansDependantPropre(false);
  }
  if (EstNomPropreAvecTrait1218(tete)) return false;
  if (!dependant->ATrait(1035) || !dependant->EstSansDependantPropre(false)) return false;
  return c->VerifieGroupeDetacheAvecComplement(tete, true);
}

// ---- Relation 87: clause completing a degree word ------------------------------------------------

bool RegleClauseDeDegreAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!ACategorieDeMot(tete, 51) || !ATrait981Ou982Ou990(tete) || !c->VerifieGroupeRelation87(tete, true)) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  // Category 488 asks for an attributive clause or one whose subject is «il»; category 491 asks
  // only for settled paired marks. Other clause categories are refused.
  if (cat == 488) return c->EstPropositionAttributive(tete, dependant) || dependant->EstPropositionSujetIl();
  return cat == 491 && EstSansMarquesM(dependant);
}

bool RegleClauseDeDegreAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneDependantDroite(6) || dependant->ATraitSyntaxique(53) || !EstSansMarquesM(dependant)) return false;
  SArbre* x = tete->DonneDependantGauche(20);
  // A head outside category 474 needs a degree word, 296 or 420, as left dependant 20. Once past
  // this line, a head that is not word 305 is accepted without further conditions.
  if (tete->DonneCategorie() != 474 && !(EstMotDuNoeud(x, 296) || EstMotDuNoeud(x, 420))) return false;
  if (!EstMotDuNoeud(tete, 305) || !x) return true;
  // «si bien» opening a clause that follows at once: a subjunctive only.
  if (EstMotDuNoeud(x, 420) && ArbreEstDebutOuApresVirgule(tete) && x->EstImmediatementAvant(tete, false) &&
      tete->mot && dependant->DonneDebut() == tete->mot->DonneFin())
    return dependant->DonneTraitsVerbaux() == 2;
  (void)c;
  return true;
}

bool RegleClauseApresQuelqueNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53) || !EstSansMarquesM(dependant) || tete->DonneDependantGauche(235)) return false;
  if (!ACategorieDeMot(tete, 45)) return false;
  // Right dependants 271 and 225 block the clause whatever they are, whereas relation 94 blocks it
  // only when its dependant has category 435.
  SArbre* r94 = tete->DonneDependantDroite(94);
  return EstMotDuNoeud(tete->DonneDependantGauche(122), 500) && !tete->DonneDependantDroite(271) &&
         !(r94 && r94->DonneCategorie() == 435) && !tete->DonneDependantDroite(225);
}

bool RegleClauseEnIlApresDegre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->ChoisitCategorieParticipiale(tete) && dependant->EstPropositionSujetIl();
}

// The switch is a gate on the category of the head: each case sets its own conditions, and the
// accepted ones all end with EstPropositionAdmiseApresAdjectif. A category not listed is refused,
// so a new kind of head needs its own case.
bool RegleClauseDeDegre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  switch (tete->DonneCategorie()) {
    case 45:
      if (!tete->AEpitheteIntensifiee()) return false;
      break;
    case 51:
      if (EstMotDuNoeud(tete, 241) || c->EstAdjectifExclu(tete) || !c->VerifieGroupeRelation87(tete, true))
        return false;
      break;
    case 65:
      // Trait 26 is passed on only when the head is inside the sentence, with no comma just before
      // it.
      if (!ArbreEstMotPrecedentCategVirgule(tete) && !CommenceLaPhrase(tete)) PropageTrait(c, 26, tete);
      return c->EstPropositionAdmiseApresAdjectif(tete, dependant);
    case 473:
      return c->EstPropositionAdmiseApresAdjectif(tete, dependant);
    case 208:
      if (!c->VerifieGroupeRelation87(tete, true)) return false;
      break;
    case 472:
    case 363:
      // These two categories also choose the result: 241 when the word is an adjective of category
      // 51, 242 otherwise. The check for excluded adjectives applies to the first case alone.
      if (ACategorieDeMot(tete, 51)) {
        c->categorieResultat = 241;
        if (c->EstAdjectifExclu(tete)) return false;
      } else {
        c->categorieResultat = 242;
      }
      break;
    case 510:
      if (!tete->EstDeterminePourProposition() || EstAttributQueApresNomExclamatif(tete, dependant)) return false;
      break;
    default:
      return false;
  }
  return c->EstPropositionAdmiseApresAdjectif(tete, dependant);
}

bool RegleClauseApresPronomIndefini(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (dependant->DonneCategorie() == 492 && EstMotDuNoeud(dependant, 1679)) return false;
  return tete->EstSansDependantPropre(false) && (tete->ATrait(1441) || tete->ATrait(1442)) &&
         EstSansMarquesM(dependant);
}

bool RegleClauseApresQui(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  // Trait 11 is removed whatever the answer turns out to be. RegleClauseApresQuoi removes it only
  // after its first refusals.
  c->EnleveTrait(11);
  return EstSansMarquesM(dependant);
}

bool RegleClauseApresQuoi(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  // Each of these left dependants is looked at separately: one that has unsettled paired marks
  // together with syntactic trait 26 is enough to refuse the clause.
  for (std::uint16_t r : {142, 147, 152}) {
    SArbre* g = dependant->DonneDependantGauche(r);
    if (g && !EstSansMarquesM(g) && g->ATraitSyntaxique(26)) return false;
  }
  if (!EstSansMarquesM(dependant)) return false;
  if (EstMotDuNoeud(dependant, 1679) && (dependant->ACoocDrapeau(512) || dependant->DonneCategorie() == 492))
    return false;
  c->EnleveTrait(11);
  // The raises add up. A clause with trait 2658 but none of 2681, 2670 and 2663, whose word is
  // 1671 and which has no dependant 50, 62, 64 or 57, is multiplied by 108 three times. If one of
  // those four dependants exists, the rule refuses after the first two raises.
  if (!dependant->ATrait(2681) && !dependant->ATrait(2670) && !dependant->ATrait(2663)) c->MultipliePoids(108);
  if (dependant->ATrait(2658)) {
    c->MultipliePoids(108);
    if (EstMotDuNoeud(dependant, 1671)) {
      for (std::uint16_t r : {50, 62, 64, 57})
        if (dependant->DonneDependant(r)) return false;
      c->MultipliePoids(108);
    }
  }
  return true;
}

// ---- Relation 88 -----------------------------------------------------------------------------------

bool RegleComplementNominal88(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t cat = dependant->DonneCategorie();
  // 1.
  if (EstFoisQuantifie(dependant) || c->EvalueComplementDeTemps(tete, dependant)) return false;
  // Refuses a second nominal group when the head already has, among its right dependants, word 69
  // with gender 2. A head that ends with its own word has nothing on its right, so the search is
  // skipped.
  if (!tete->FinitAvecSonMot(false) && (EstCategorieDansGroupe(cat, 635) || cat == 404) && EstSansMarquesM(dependant) &&
      tete->TrouveDansDependantsDroite([](SArbre* n) { return EstMotDuNoeud(n, 69) && n->DonneGenreLex() == 2; }, false,
                                       false))
    return false;
  // 2. «faire le bien».
  if (ArbreEstMotFaireVOuRefaire(tete) && (EstMotDuNoeud(dependant, 784) || EstMotDuNoeud(dependant, 39)) &&
      dependant->DonneNombreLex() == 1 && dependant->DependantsTousParmiCodes(false, {249, 122, 147})) {
    SArbre* det = dependant->DonneDependantGauche(122);
    if (det && det->ATrait(1066)) return false;
  }
  // 3. «l'être» as a noun.
  if (EstMotDuNoeud(dependant, 930) && dependant->DonneNombreLex() == 1 && !dependant->DoitPrendreMajuscule(false) &&
      dependant->DonneDependantGaucheExclusif(249, nullptr, false))
    return false;
  // 4. A locution (or a word with an apostrophe) read over the whole group.
  if (cat == 404 && dependant->AAutreLectureMemeEtendue(
                        [](Mot* m, void*) {
                          // Both the typographic and the straight apostrophe are tested, so the
                          // reading is found whichever one the canonical form uses.
                          return m->EstLocution() || m->FormeCanoniqueContientCar(u'\u2019') ||
                                 m->FormeCanoniqueContientCar(u'\'');
                        },
                        nullptr))
    return false;
  // 5-7.
  if (ArbreEstMotFaconOuManiere(dependant)) return false;
  // A left dependant 322 is a doubtful sign: with syntactic trait 53 it refuses the pair,
  // otherwise it halves the weight. The extra factor 44 is kept for singular word 1329 that also
  // has a right dependant 150.
  if (dependant->DonneDependantGauche(322)) {
    if (dependant->ATraitSyntaxique(53)) return false;
    c->DivisePoidsParDeux();
    if (cat == 404 && EstMotDuNoeud(dependant, 1329) && dependant->DonneNombreLex() == 1 &&
        dependant->DonneDependantDroite(150))
      c->MultipliePoids(44);
  }
  // A head without trait 381 is given the value 0 but weighs like value 96: both apply the factor
  // 96. Value 64 halves the weight, and other values leave it alone, among them 128, which step 8
  // requires of an infinitive.
  const std::uint8_t valeur = tete->ATrait(381) ? tete->DonneValeurTraitOctet(381) : 0;
  if (!tete->ATrait(381) || valeur == 96)
    c->MultipliePoids(96);
  else if (valeur == 64)
    c->DivisePoidsParDeux();
  // 8. Outside a past participle, only «faire» + infinitive constructions.
  if (!ACategorieDeMot(tete, 208) && !tete->EstVerbeEtTraitSyntaxique1()) {
    // The infinitive is recognised by bit 0x10 of the verbal traits and bit 1 of the compound
    // tense. It must touch the complement, and word 1679 just before it must have category 205 or
    // 151. These demands do not apply to heads that pass the participle test above.
    const bool infinitif = tete->EstVerbe() && (tete->DonneTraitsVerbaux() & 0x10) && (tete->DonneTempsCompose() & 1);
    if (!infinitif || valeur != 128 || !tete->mot || dependant->DonneDebut() != tete->mot->DonneFin()) return false;
    Mot* faire = tete->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(1679); });
    if (!faire || !(faire->DonneCategorie() == 205 || faire->DonneCategorie() == 151)) return false;
  }
  return !tete->ChercheDansDependantsDroiteAvec(EstAdverbeComparatifFinal, dependant, false);
}

bool RegleRelativeQueSujetInverse(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->mot && dependant->mot->EstOrigineEntre1Et6(true)) return false;
  if (!tete->ATrait(3554) || !VerifiePaireCooc(c, tete, dependant)) return false;
  // The infinitive is sought at most two levels down through relation 81: directly under the head,
  // or one step further if the intermediate node has trait 2042. Without a right dependant 81
  // there is nothing to invert and the pair is refused.
  SArbre* r = tete->DonneDependantDroite(81);
  if (!r) return false;
  if (r->EstInfinitifAttributAdjectival()) return true;
  SArbre* r81 = r->DonneDependantDroite(81);
  return r->ATrait(2042) && r81 && r81->EstInfinitifAttributAdjectival();
}

bool RegleInfinitifApresVirgule(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneTraitsVerbaux() != 16 || !c->EvalueProposition(tete, dependant, true)) return false;
  // The word before the infinitive must be of category 6, and a comma must stand before that word.
  // Checking the comma from the infinitive itself would miss it, since this word comes between
  // them.
  Mot* de = tete->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 6; });
  if (!de || !de->TrouveMotAGauche(EstCategVirgule, false, false)) return false;
  return c->EvalueSujetDeProposition(dependant, tete, true, true);
}

bool RegleComplementDAgent(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // This condition on the head and the ones below also apply to a coordination, through the
  // recursive call on its first simple member.
  if (!ACategorieDeMot(tete, 208) && !tete->EstVerbeEtTraitSyntaxique1()) return false;
  if (dependant->type == 45 && !dependant->DonneDependantGauche(122) && !tete->EstCombinaisonConnue(295, dependant))
    return false;
  if (dependant->AInfoFlexionSauf(1677) && !dependant->ATrait(4129)) return false;
  if (EstMotDuNoeud(tete, 1751)) return false;
  if (dependant->EstCoordination()) {
    // Every member introduced by «par», the first one as the test's dependant.
    auto* coordination = static_cast<Coordonnant*>(dependant);
    // The search looks for a counterexample: one member whose introducer is not word 1461 refuses
    // the whole coordination, even if the first member is correctly introduced.
    if (coordination->ChercheUnMembre([](SArbre* m) { return !m->IntroducteurEstMot(1461); })) return false;
    SArbre* premier = coordination->DonnePremierMembreSimple();
    return premier && RegleComplementDAgent(c, tete, premier);
  }
  return dependant->IntroducteurEstMot(1461);
}

// ---- Relations 89 to 91: complements of an adjective ---------------------------------------------

bool RegleComplementDeLAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: the clause that completes an adjective opens with the
  // conjunction «que», never with the interrogative pronoun as its object
  // («Il est possible que le magasin soit fermé», not «… qu'il ait fermé»).
  if (ACategorieDeMot(dependant->DonneDependantGauche(81), 125)) return false;
  return !EstPretAvecGroupeEnDe(tete, dependant) && c->VerifieConstructionComplement(tete, dependant, true, false);
}


bool RegleComplementDuComparatifPlusMoins(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The degree word must be 262 or 382, the first two of EstMotDeDegreComparatif, and the measure
  // needs a determiner that is a plural quantifier. A measure without a determiner is refused.
  SArbre* r20 = tete->DonneDependantGauche(20);
  SArbre* det = dependant->DonneDependantGauche(122);
  return tete->ATrait(433) && dependant->AInfoFlexionSauf(1703) &&
         (EstMotDuNoeud(r20, 262) || EstMotDuNoeud(r20, 382)) && det && det->EstQuantifiantPluriel();
}

bool RegleComplementDuDeterminantIndefini(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return !tete->DonneDependantGauche(235) && EstSansMarquesM(dependant);
}

bool RegleDependantSansMarque(ContexteAnalyse*, SArbre*, SArbre* dependant) { return EstSansMarquesM(dependant); }

bool RegleComplementCirconstancielDeLAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieComplementDAdjectif(tete, dependant, true);
}

bool RegleComparaisonAvecComme(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  return ACategorieDeMot(dependant->DonneDependantGauche(102), 154) && dependant->EstEtreSansAttribut();
}

bool RegleClauseConsecutiveDeLAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->EstCEstAvecSujetCe(true) || !c->VerifieTeteRelation91(tete, dependant)) return false;
  // An adjective that already has a complement 89 can still take the consecutive clause, but only
  // if that complement is introduced by category 154 or word 1433 and both have their paired marks
  // settled.
  if (SArbre* r = tete->DonneDependantDroite(89)) {
    SArbre* intro = r->DonneIntroducteur();
    if (!intro || !(ACategorieDeMot(intro, 154) || EstMotDuNoeud(intro, 1433)) || !EstSansMarquesM(r) ||
        !EstSansMarquesM(dependant))
      return false;
  }
  // Both weight raises depend on this exact trait value and can add up: a dependant of category
  // 342 with verbal bit 1, after degree word 431 or 420, is multiplied by 96 twice.
  const bool consecutif = tete->ATrait(2481) && tete->DonneValeurTraitEntier(2481) == 2339;
  if (dependant->DonneCategorie() == 342 && consecutif) c->MultipliePoids(96);
  SArbre* r20 = tete->DonneDependantGauche(20);
  if (consecutif && (EstMotDuNoeud(r20, 431) || EstMotDuNoeud(r20, 420)) && (dependant->DonneTraitsVerbaux() & 1))
    c->MultipliePoids(96);
  // The group becomes 470 when it qualifies as an adjective after a noun and no comma follows the
  // clause. Otherwise the head keeps its category, except that 240 becomes 241: with a comma after
  // the clause, a head of category 240 gives 241.
  if (c->EvalueAdjectifApresNom(tete, dependant, true, true) && !dependant->TrouveMotSuivant(EstCategVirgule))
    c->categorieResultat = 470;
  else
    c->categorieResultat = tete->DonneCategorie() == 240 ? 241 : tete->DonneCategorie();
  return true;
}

bool RegleClauseApresTel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, 241) || !tete->FinitAvecSonMot(false)) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (cat == 492 && EstMotDuNoeud(dependant, 1679)) return false;
  // Outside category 468, two clause categories are accepted outright; any other needs a left
  // dependant 50 of category 126. The result category is not set on this path.
  if (cat != 468) return cat == 552 || cat == 491 || ACategorieDeMot(dependant->DonneDependantGauche(50), 126);
  if (dependant->ATrait(2658)) return false;
  // Sorts the remaining clauses in three. With neither trait 1290, word 1749 nor trait 1277, the
  // result is 367. With trait 1277 and an admitted object it is 366 and the weight rises. With
  // trait 1290 or word 1749 it falls through to the subject and dependant 85 checks, and gives 366
  // without a raise.
  if (!dependant->ATrait(1290) && !EstMotDuNoeud(dependant, 1749)) {
    if (dependant->ATrait(1277)) {
      if (!dependant->EstTrait1277AvecObjetMasculinOuSansIl()) return false;
      c->categorieResultat = 366;
      c->MultipliePoids(108);
      return true;
    }
    c->categorieResultat = 367;
    return true;
  }
  if (!dependant->EstSujetNonIlMasculinSingulier()) return false;
  if (!ACategorieDeMot(dependant->DonneDependant(85), 146)) return false;
  c->categorieResultat = 366;
  return true;
}

// ---- Complements of adverbs -------------------------------------------------------------------------

namespace {

// Reads bit 9 of the morphological flags: a value of 0x200 gives true, 0x100 gives false. A
// missing node or a node without a word gives false, so callers need no test of their own.
bool MorphoBit9(SArbre* n) { return n && n->mot && ((n->mot->DonneDrapeauxMorpho() >> 9) & 1); }
bool EstCategoriePrecedant(Mot* m) {
  return m->DonneCategorie() == 185 || EstCategVirgule(m) || m->DonneCategorie() == 157;
}
bool EstConjonction157OuVirguleApres(Mot* m) { return m->DonneCategorie() == 157 || EstCategVirgule(m); }
bool EstVirguleOuConjonction8(Mot* m) { return EstCategVirgule(m) || EstCategConjonctionParmi8(m); }

}  // namespace

bool RegleComplementDeLAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A relative day with a duration is settled here with its own category, 387, and does not go
  // through the general adverb check.
  if (tete->EstJourRelatifAvecDuree(dependant)) {
    c->categorieResultat = 387;
    return true;
  }
  return VerifieComplementDAdverbe(c, tete, dependant, true);
}

bool RegleComplementDuMonde(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* determinant = dependant->DonneDependant(122);
  return EstMotDuNoeud(dependant, 1107) && dependant->DependantsTousParmiCodes(false, {122, 249}) && determinant &&
         determinant->ATrait(1066) && (tete->DonneDependantDroite(27) || tete->ATrait(993));
}

bool RegleUneFoisDePlus(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstMotDuNoeud(tete, 441) && tete->EstSansDependantPropre(false) &&
         ArbreEstMotPlusAdvComparOuMoinsAdvCompar(dependant);
}

bool RegleCeciDit(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return (EstMotDuNoeud(tete, 310) || EstMotDuNoeud(tete, 311)) && dependant->EstSansMarquesAppariees() &&
         ArbreEstDebutOuApresVirgule(tete) && tete->EstSansDependantPropre(false);
}

bool RegleVivement(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueVivementExclamatif(tete, dependant, true);
}

// ---- Complements of pronouns ----------------------------------------------------------------------------

bool RegleComplementDePhraseEntiere(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c);
}

bool RegleComplementDuPronomIndefini249(ContexteAnalyse*, SArbre* tete, SArbre*) {
  if (tete->DonneCategorie() == 132 && !tete->ATrait(2212)) return false;
  return tete->EstSansDependantPropre(false);
}

bool RegleInfinitifDuPronom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!ACategorieDeMot(tete, 75) && dependant->DonneDependant(81)) return false;
  // 2.
  const typCateg cat = tete->mot ? tete->mot->DonneCategorie() : 0;
  // These two categories are accepted without passing a trait. The weight is halved if the
  // rightmost kernel of the head is a verb or has one of the listed traits. A head without a word
  // has category 0 and goes straight on to step 3.
  if (cat == 73 || cat == 75) {
    SArbre* droit = tete->DonneNoyauDroit(false);
    if (droit && (droit->EstVerbe() || droit->ATrait(2529) || droit->ATrait(2519) || droit->ATrait(2520) ||
                  droit->ATrait(2521) || droit->ATrait(2474) || droit->ATrait(2038)))
      c->DivisePoidsParDeux();
    return true;
  }
  bool suite = cat == 71 || cat == 119 || cat == 120 || cat == 123 || cat == 131 || cat == 132 || cat == 133;
  if (cat == 109 || cat == 129) {
    // The preceding word counts as 1569 either by its own reading or by another reading starting
    // at the same position in its lexical analysis. The analysis pointer is tested first because
    // it may be absent. If neither holds and the word is not 273, the weight is halved but the
    // rule goes on.
    if (cat == 109 && !tete->TrouveMotPrecedent([](Mot* m) {
          return m->EstMotFixe(1569) || m->EstMotFixe(273) ||
                 (m->DonneAnalex() && m->DonneAnalex()->TrouveMotAPosition(
                                          m->DonneDebut(), [](Mot* a) { return a->EstMotFixe(1569); }, false, false));
        }))
      c->DivisePoidsParDeux();
    if (!dependant->EstInfinitifAvecDependant268(tete) && !tete->ATrait(1445) && dependant->EstSansMarquesAppariees()) {
      PropageTrait(c, 44, tete);
      return true;
    }
    suite = true;
  }
  // A head that opens the sentence with an infinitive that closes it returns here, so trait 43 is
  // not passed on. The same categories elsewhere in a sentence fall through to step 3.
  if (suite && CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c)) {
    c->MultipliePoids(96);
    return true;
  }
  // 3.
  PropageTrait(c, 43, tete);
  return true;
}

bool RegleDateEnApresPossessif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A number is accepted only when written with two or four characters: 98 or 1998 would do, 199
  // would not. Dependants of category 100 are not subject to this length test.
  if (!(ACategorieDeMot(dependant, 69) && dependant->mot->EstNombreDeQuatreOuDeuxCaracteres()) &&
      !ACategorieDeMot(dependant, 100))
    return false;
  SArbre* x = nullptr;
  if (!dependant->DonneDependantExclusif(244, &x, false) || !x) return false;
  // Word 1445 is required only when the date ends the sentence. When a comma or an accepted
  // conjunction follows, any introducer of relation 244 will do. In both cases the determiner
  // before the head must open the sentence or come after a comma.
  if ((EstMotDuNoeud(x, 1445) && dependant->TermineLaPhrase(c)) ||
      dependant->TrouveMotSuivant(EstVirguleOuConjonction8)) {
    Mot* m = tete->TrouveMotPrecedent(EstCategDeterminant53);
    return m && (m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstCategVirgule, false, false));
  }
  return false;
}

bool RegleComplementDeCelui(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* introducteur = dependant->DonneIntroducteur();
  return EstMotDuNoeud(tete, 1498) && introducteur && introducteur->ATrait(421) && dependant->EstSansMarquesAppariees();
}

bool RegleComplement506DuPronomIndefini(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // Gender must include bit 1, while number only affects the weight: a head of number 2 is raised,
  // a head of number 1 or 3 is not.
  if (!tete->FinitAvecSonMot(false) || !(tete->DonneGenreLex() & 1)) return false;
  if (!(tete->DonneNombreLex() & 1)) c->MultipliePoids(108);
  return true;
}

// ---- Complements of numbers and fractions --------------------------------------------------------------------

bool RegleComplementDuCardinal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53)) return false;
  // Tests the special shapes first. A repeated number or an «à la fois» group gives category 258
  // and returns before the checks on noun complements; only a dependant of category 436 goes on,
  // and it keeps the category of the head.
  if (EstMemeNombreRepete(tete, dependant)) {
    c->categorieResultat = 258;
    if (EstMotDuNoeud(tete, 1385)) c->MultipliePoids(108);
    return true;
  }
  if (tete->EstLieALaFois(dependant)) {
    c->categorieResultat = 258;
    return true;
  }
  if (dependant->DonneCategorie() != 436) return false;
  c->categorieResultat = tete->DonneCategorie();
  // The weight stays as it is only if the group is bounded on both sides: category 185, 157 or a
  // comma before, and 157 or a comma after. If either boundary is missing, it is multiplied by
  // 108.
  if (!tete->TrouveMotPrecedent(EstCategoriePrecedant) || !dependant->TrouveMotSuivant(EstConjonction157OuVirguleApres))
    c->MultipliePoids(108);
  return PenaliseComplementDeNom(c, tete, dependant) && !dependant->DonneDependantGauche(235) &&
         !AComplementDroitBloquant(tete, false) && c->VerifieComplementDeQuantite(tete, dependant, false);
}

bool RegleNombreSurNombre(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53) || !ACategorieDeMot(dependant, 69)) return false;
  // The dependant may carry relation 245 and nothing else, unless its category is 509, which lifts
  // this restriction.
  if (!dependant->DependantsTousParmiCodes(true, {245}) && dependant->DonneCategorie() != 509) return false;
  if (!MorphoBit9(tete)) return false;
  // Both values must stay below 500: 499 over 499 passes, while 500 on either side refuses the
  // pair.
  if (DonneValeurNumerale(dependant) >= 500 || DonneValeurNumerale(tete) >= 500) return false;
  return MorphoBit9(dependant);
}

bool RegleComplementDeFraction(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The fraction must start exactly where the head word ends, so nothing may come between them.
  if (!ACategorieDeMot(dependant, 86) || !tete->mot || dependant->DonneDebut() != tete->mot->DonneFin()) return false;
  SArbre* introducteur = dependant->DonneIntroducteur();
  if (!introducteur) return false;
  // The introducer sets the factor: 102 when it lacks trait 421, 115 when it has the trait with a
  // value other than 128, and no change at 128. A fraction without an introducer has already been
  // refused.
  if (!introducteur->ATrait(421))
    c->MultipliePoids(102);
  else if (introducteur->DonneValeurTraitOctet(421) != 128)
    c->MultipliePoids(115);
  return true;
}

// ---- Special heads -----------------------------------------------------------------------------------------

bool RegleUnSeul(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // «One» is recognised in three ways: word 511 with number bit 1, word 1385, or the figure 1 as
  // written. The last needs a test on the string, since the word numbers do not cover it.
  const bool un = (EstMotDuNoeud(tete, 511) && (tete->DonneNombreLex() & 1)) || EstMotDuNoeud(tete, 1385) ||
                  (tete->mot && tete->mot->DonneChaine() == kdt::ChaineN("1"));
  return un && tete->EstSansDependantPropre(false) && dependant->EstMotSeulAdjEtSansDependantPropre();
}

bool RegleGroupeAvecQuelque(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  return dependant->EstQuelqueNomIntroduit();
}

bool RegleInfinitifApres369(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->FinitAvecSonMot(false) && dependant->DonneTraitsVerbaux() == 16 &&
         dependant->EstSansMarquesAppariees() && !dependant->EstInfinitifAvecDependant268(tete);
}

bool RegleEnsembleApres617(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->EstSansDependantPropre(false) && EstMotDuNoeud(dependant, 347) &&
         dependant->EstSansDependantPropre(false);
}

bool RegleEntierApres617(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->EstSansDependantPropre(false) && EstMotDuNoeud(dependant, 81) &&
         dependant->EstSansDependantPropre(false);
}

// ---- Complements of interjections -------------------------------------------------------------------------

namespace {

bool EstBienvenuFeminin(Mot* m, void*) { return m->EstMotFixe(787) && m->DonneGenre() == 2; }

// The governing trait of the interjection for the complement, 0 when none
// applies; `accepte` set when the complement is accepted at once, `refuse`
// when it is refused at once.
std::int32_t TraitGouvernantDInterjection(SArbre* tete, SArbre* dependant, bool* accepte, bool* refuse) {
  // Maps the category of the complement, and for prepositional groups its introducer, to the trait
  // the interjection must have. The function does not check that the head has that trait, so the
  // caller does. The two flags are only ever set to true here, so they must be false on entry.
  const std::uint16_t cat = dependant->DonneCategorie();
  if (EstCategorieDansGroupe(cat, 633) || cat == 400 || cat == 401) {
    SArbre* r151 = tete->DonneDependantGauche(151);
    if (r151 && tete->EstAdjectifAppreciatifDeNom(r151, false)) *accepte = true;
    return 2539;
  }
  if (cat == 404) return 2536;
  if (EstCategorieDansGroupe(cat, 635)) return 2537;
  if (cat == 417) return (tete->ATrait(2537) || tete->ATrait(2536)) ? 2537 : 0;
  // Departure: an adverb group a preposition introduces (327, «merci pour hier») is governed as a
  // prepositional group is (rule 3033 is ours).
  if (EstCategorieDansGroupe(cat, 636) || cat == 446 || cat == 447 || cat == 327) {
    SArbre* introducteur = dependant->DonneIntroducteur();
    if (EstMotDuNoeud(introducteur, 1466)) return 2565;
    if (EstMotDuNoeud(introducteur, 1439)) return 2548;
    if (EstMotDuNoeud(introducteur, 1472)) return 2567;
    // This introducer has no governing trait: one of the two flags is set and 0 returned. Since 0
    // otherwise means a refusal, a caller that wants these complements has to read `accepte`
    // before the returned trait.
    if (EstMotDuNoeud(introducteur, 1463)) {
      *(tete->AAutreLectureMemeEtendue(EstBienvenuFeminin, nullptr) ? accepte : refuse) = true;
      return 0;
    }
    return 0;
  }
  if (cat == 423) return 2532;
  if (cat == 468) return 2481;
  if (cat == 435 && dependant->IntroducteurEstMot(1466)) return 2528;
  return 0;
}

}  // namespace

// Lets an interjection take a second complement under narrow conditions: exactly one link of
// relation 98 so far, that complement finished before the new one starts, and the two governed by
// different traits.
bool AdmetSecondComplementDInterjection(SArbre* tete, SArbre* dependant) {
  if (tete->DonneCategorie() != 1) return false;
  SArbre* premier = nullptr;
  for (std::uint8_t i = 0; i < tete->nbLiens; ++i) {
    if (tete->liens[i].relation != 98) continue;
    if (premier) return false;
    premier = tete->liens[i].dependant;
  }
  // Touching is allowed: a first complement ending at 5 accepts a second one starting at 5, but
  // not one starting at 4.
  if (!premier || premier->DonneFin() > dependant->DonneDebut()) return false;
  bool accepte = false, refuse = false;
  // The first complement must be of the kind governed by 2539 and the second of another kind: 2539
  // then 2565 passes, 2539 twice does not. The flags are needed for the call but not read, so a
  // complement settled by a flag alone, with trait 0, is refused as a second one.
  if (TraitGouvernantDInterjection(tete, premier, &accepte, &refuse) != 2539) return false;
  const std::int32_t g = TraitGouvernantDInterjection(tete, dependant, &accepte, &refuse);
  return g != 0 && g != 2539;
}

bool RegleComplementDInterjection(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if ((dependant->DonneCategorie() == 468 && dependant->ATraitSyntaxique(53)) ||
      RefuseComplementDInterjection(c, tete, dependant))
    return false;
  bool accepte = false, refuse = false;
  const std::int32_t g = TraitGouvernantDInterjection(tete, dependant, &accepte, &refuse);
  // Immediate acceptance comes before the trait tests because it can be given along with trait 0
  // or with a trait the head does not have. Only the ordinary path below weighs the pair by the
  // value of the trait.
  if (accepte) return true;
  if (refuse || g == 0 || !tete->ATrait(g)) return false;
  MultipliePoidsParValeurDeTrait(c, tete, g);
  return true;
}

// ---- Frequencies, quantities and repeated nouns ------------------------------------------------------------

bool RegleFrequence(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EstFoisParAn(tete, dependant) || VerifieGroupesQuantifiesEntreVirgules(c, tete, dependant);
}

namespace {

bool EstAdjectifDeRangProbable(Mot* m, void*) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) || m->EstMotFixe(66) || m->EstMotFixe(196) ||
         m->EstMotFixe(34) || m->EstMotFixe(146) || m->EstMotFixe(162) || m->EstMotFixe(126);
}
bool EstAdverbeOuPrepositionProbable(Mot* m, void*) {
  return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m) ||
         EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m);
}

}  // namespace

bool RegleQuantiteApresQuantite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1., 2.
  if (!dependant->EstSansMarquesAppariees() || tete->ATrait(1114) || tete->AInfoFlexion(1664) ||
      tete->AAutreLectureMemeEtendue(EstAdjectifDeRangProbable, nullptr))
    return false;
  // Of the five outputs of the analysis only `drapeau` matters, and it refuses the pair when set.
  // The other four share one variable because their values are not used.
  bool drapeau = false, autre = false;
  if (!AnalyseGroupeQuantifie(c, dependant, true, true, &drapeau, &autre, &autre, &autre, &autre) || drapeau ||
      ArbreEstNomOuNomDetermine(dependant, true))
    return false;
  // 3.
  if (tete->DonneCategorie() == 510) {
    // These are the same two tests that RegleFrequence accepts on, so for a head of category 510
    // the two rules do not both take the same pair.
    if (EstFoisParAn(tete, dependant) || VerifieGroupesQuantifiesEntreVirgules(c, tete, dependant)) return false;
    if ((dependant->AInfoFlexion(1711) || ACategorieDeMot(dependant, 71) || ACategorieDeMot(dependant, 69) ||
         dependant->ATrait(1082)) &&
        tete->EstInfoFlexion1664AvecDeterminantSimple() &&
        (dependant->EstNombreAvecDeterminantSingulier() ||
         (dependant->AInfoFlexion(1711) && dependant->EstInfoFlexion1711AvecDependantsAdmis())))
      return false;
  } else if (tete->DonneCategorie() == 45) {
    // A bare noun head is accepted only at the start of the sentence, and not if it has a probable
    // adverb or preposition reading. Heads outside categories 510 and 45 skip step 3 altogether.
    if (!CommenceLaPhrase(tete) || EstMotDuNoeud(tete, 1169) ||
        tete->AAutreLectureMemeEtendue(EstAdverbeOuPrepositionProbable, nullptr))
      return false;
  }
  // 4., 5.
  if (CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c)) return true;
  // A pair that does not fill the whole sentence must at least be contiguous, the dependant
  // starting where the head word ends, and its weight is then multiplied by 96. The whole-sentence
  // pair above keeps its weight unchanged.
  if (!tete->mot || dependant->DonneDebut() != tete->mot->DonneFin()) return false;
  c->MultipliePoids(96);
  return true;
}

bool RegleCasParCas(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, 808) || !EstMotDuNoeud(dependant, 808)) return false;
  SArbre* determinant = tete->DonneDependantGauche(122);
  // Head and dependant are the same word, so the determiner and the introducer tell them apart:
  // the head must be counted by 1 or 2, and the dependant must have word 1461 as its exclusive
  // dependant 244.
  if (!tete->DependantsTousParmiCodes(false, {122, 245}) || !determinant ||
      (!ArbreEstDeterminantDeNombreAvecA(determinant, 1) && !ArbreEstDeterminantDeNombreAvecA(determinant, 2)))
    return false;
  SArbre* par = nullptr;
  return dependant->DonneDependantExclusif(244, &par, false) && EstMotDuNoeud(par, 1461);
}

bool RegleDeJourEnJour(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueComplementEnDeNom(tete, dependant) && tete->DependantsTousParmiCodes(false, {249});
}

bool RegleAPlusieursFois(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, 962) || !tete->TrouveMotPrecedent([](Mot* m) {
        return EstCategPrepositionASaufOrigine1A6(m) || m->DonneCategorie() == 173;
      }))
    return false;
  SArbre* determinant = tete->DonneDependantGauche(122);
  if (!determinant ||
      !(EstCategorieDansGroupe(determinant->DonneCategorie(), 582) ||
        determinant->EstGroupeCateg582OuMotPlusieursDetOuMotQuelqueDet() || EstMotDuNoeud(determinant, 511)))
    return false;
  // The complement is either a determined noun with inflection 1511 or a group of category 333;
  // the second form needs no determiner.
  return (ACategorieDeMot(dependant, 45) && dependant->AInfoFlexion(1511) && dependant->EstDetermine()) ||
         dependant->DonneCategorie() == 333;
}

// ---- Measures, hours and symbols ----------------------------------------------------------------------------

bool RegleComplementDeMesure(ContexteAnalyse*, SArbre* tete, SArbre*) {
  if ((tete->DonneCategorie() == 390 && tete->DonneDependantDroite(99)) || tete->ATraitSyntaxique(53)) return false;
  if (ACategorieDeMot(tete, 744)) return true;
  // Inflection 1703 is enough by itself. Trait 1114 counts only without inflection 1711: a noun
  // with 1114 and 1711 but not 1703 is refused. These nouns must also be counted by an accepted
  // determiner, while category 744 above needs none.
  if (!ACategorieDeMot(tete, 45) || !(tete->AInfoFlexion(1703) || (tete->ATrait(1114) && !tete->AInfoFlexion(1711))))
    return false;
  SArbre* determinant = tete->DonneDependantGauche(122);
  return determinant && EstCardinalOuSingulier1064(determinant);
}

bool RegleHeureAHeure(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!dependant->IntroducteurEstMot(642)) return false;
  const bool heure = (tete->DonneCategorie() == 90 && tete->DependantsTousParmiCodes(false, {175})) ||
                     (tete->DonneCategorie() == 510 && tete->EstHeure());
  // A preposition «de» just before the head refuses the pair, so a range of hours opened by it is
  // not taken here.
  return heure && !tete->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5) &&
         dependant->DependantsTousParmiCodes(false, {245, 122, 175});
}

namespace {

// Shared by two rules so that they agree on what such a clause is: RegleHeureAvantOuApresQue
// accepts it after an hour, and RegleComplementDePhraseNominale refuses it there.
bool EstAvantOuApresConjonction(SArbre* n) {
  SArbre* r102 = n->DonneDependantGauche(102);
  return EstMotDuNoeud(r102, 546) || EstMotDuNoeud(r102, 543);
}

}  // namespace

bool RegleHeureAvantOuApresQue(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->EstExpressionDHeure() && dependant->EstSansMarquesAppariees() && EstAvantOuApresConjonction(dependant);
}

bool RegleComplementDeSymbole(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return ArbreEstSymboleEtInfoFlexion1717(tete) && tete->EstSansDependantPropre(false) &&
         dependant->EstSansDependantPropre(false);
}

bool RegleFractionApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->EstSansDependantPropre(false) ||
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 51; }, nullptr))
    return false;
  PropageTrait(c, 101, tete);
  return true;
}

// ---- Noun phrases that make a sentence -------------------------------------------------------------------

bool RegleComplementDePhraseNominale(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t cat = dependant->DonneCategorie();
  if (EstCategorieDansGroupe(cat, 619)) {
    // Repeats the condition under which RegleHeureAvantOuApresQue accepts. The two must be changed
    // together, or the same clause could be attached by both relations or by neither.
    if (tete->EstExpressionDHeure() && dependant->EstSansMarquesAppariees() && EstAvantOuApresConjonction(dependant))
      return false;
    if (cat == 233) return false;
  }
  // Refuses an adverb with trait 2071 when the head may be an interjection with trait 1346 over
  // the same span. The test applies when the head is inside the sentence or has a determiner.
  if (ACategorieDeMot(dependant, 35) && (!CommenceLaPhrase(tete) || tete->DonneDependantGauche(122)) &&
      dependant->ATrait(2071) &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 1 && m->ATrait(1346); },
                                     nullptr))
    return false;
  // A bare head that also has a reading of category 151 is only given the factor 76, not refused.
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 151; }, nullptr) &&
      tete->EstSansDependantPropre(false))
    c->MultipliePoids(76);
  // The two trees together must cover the sentence: the head opens it and the dependant closes it.
  // The factor 115 for category 510 comes after this check, so it applies to accepted pairs alone.
  if (!CommenceLaPhrase(tete) || !dependant->TermineLaPhrase(c)) return false;
  if (cat == 35 && !dependant->EstSansDependantPropre(false)) return false;
  if (tete->DonneCategorie() == 510) c->MultipliePoids(115);
  return true;
}

bool RegleComplementFinal283(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  if (!dependant->TermineLaPhrase(c)) return false;
  // In a coordination, relation 283 may sit on the coordination itself or be distributed over its
  // members, so both places are searched. A simple dependant must have it on its left.
  if (dependant->EstCoordination()) {
    Coordonnant* coordination = static_cast<Coordonnant*>(dependant);
    return coordination->DonneDependant(283) || coordination->TrouveRelDistribuaySurMembres(283);
  }
  return dependant->DonneDependantGauche(283) != nullptr;
}

bool RegleNombreIsoleApres230(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  // A number followed by a noun with inflection 1711 is refused: it would be counting that noun
  // rather than standing alone.
  return dependant->EstSansDependantPropre(false) && !dependant->TrouveMotSuivant(EstCategNom45EtInfoFlexion1711);
}

// ---- Participles ----------------------------------------------------------------------------------------------

bool RegleDitAppellation(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.-3.
  if (!EstMotDuNoeud(tete, 1643)) return false;
  // Two separate calls on purpose: the dependants must be all of relation 65 or all of relation
  // 64, and a mixture fails both. No modifier at all is not refused by the next lines; one that
  // exists must be word 296 or have trait 1017.
  if (!tete->DependantsTousParmiCodes(false, {65}) && !tete->DependantsTousParmiCodes(false, {64})) return false;
  SArbre* modifieur = tete->DonneDependant(65);
  if (!modifieur) modifieur = tete->DonneDependant(64);
  if (modifieur && !EstMotDuNoeud(modifieur, 296) && !modifieur->ATrait(1017)) return false;
  if (tete->EstCoordination()) return false;
  // 4.
  const bool entreVirgules = tete->TrouveMotPrecedent(EstCategVirgule) &&
                             (dependant->TermineLaPhrase(c) || dependant->TrouveMotSuivant(EstCategVirgule));
  const bool entreBornes = tete->DonneEtatPositionDebut() == 40 && dependant->DonneEtatPositionFin() == 41;
  if (!entreVirgules && !entreBornes) {
    // Without commas on both sides or the start and end states 40 and 41, the appellation can
    // still be accepted if a verb follows. This evidence is weaker, hence the factor 83.
    if (!dependant->TrouveMotSuivant(EstVerbeFiltre)) return false;
    c->MultipliePoids(83);
  }
  // 5., 6.
  if (dependant->EstAutonymeOuNonVariable(false)) return true;
  // A name of category 68 passes here with dependants 212 and 209 alone. Otherwise the name must
  // be a 510 group with a singular determiner of trait 1066, or a noun whose dependants stay
  // within 122 and 151, or within 92. Autonyms have returned above and skip the weight changes
  // below.
  if (!(ACategorieDeMot(dependant, 68) && dependant->DependantsTousParmiCodes(false, {212, 209}))) {
    SArbre* determinant = nullptr;
    if (dependant->DonneCategorie() == 510 && dependant->DonneDependantExclusif(122, &determinant, false) &&
        determinant && determinant->ATrait(1066) && determinant->DonneNombreLex() == 1) {
      if (!dependant->DoitPrendreMajuscule(false)) c->MultipliePoids(108);
    } else if (!(ACategorieDeMot(dependant, 45) && (dependant->DependantsTousParmiCodes(false, {122, 151}) ||
                                                    dependant->DependantsTousParmiCodes(false, {92})))) {
      return false;
    }
  }
  // 7.
  if (tete->DonneNombreLex() == 1 && tete->DonneGenreLex() == 1) {
    // With a masculine singular head the factor 108 applies once, and a second time if the name is
    // a proper noun (68) of gender 2. A head of any other gender or number gets neither.
    c->MultipliePoids(108);
    if (ACategorieDeMot(dependant, 68) && dependant->DonneGenreLex() == 2) c->MultipliePoids(108);
  }
  return true;
}

bool RegleDeterminantApresParticipeInitial(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Gender and number are compared with exactly 1, so an ambiguous determiner with value 3 is
  // refused. The following word must be a colon.
  return CommenceLaPhrase(tete) && tete->EstSansDependantPropre(false) && dependant->EstSansDependantPropre(false) &&
         dependant->DonneGenreLex() == 1 && dependant->DonneNombreLex() == 1 && dependant->ATrait(1066) &&
         dependant->TrouveMotSuivant(EstCategDeuxPoints);
}

bool RegleComplement285(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53)) return false;
  const bool groupe635 = EstCategorieDansGroupe(dependant->DonneCategorie(), 635);
  // The refusal comes first because the next call only lowers the weight of a pair already
  // admitted. Both receive the same group 635 answer.
  if (RefuseComplement98(c, tete, dependant, groupe635)) return false;
  PenaliseComplementDeGroupe285(c, tete, dependant, groupe635);
  return true;
}

// ---- Fixed phrases after a coordinating conjunction ---------------------------------------------------------

bool RegleConjonctionAvantLoinBeaucoupPeu(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, 371) && !EstMotDuNoeud(tete, 303) && !EstMotDuNoeud(tete, 403)) return false;
  // A dependant of category 167 goes with word 403 alone; other dependants accept any of the three
  // words.
  if (dependant->DonneCategorie() == 167 && !EstMotDuNoeud(tete, 403)) return false;
  return dependant->TrouveMotPrecedent(EstCategVirgule) && ArbreEstFinOuAvantVirgule(c, tete);
}

bool RegleEtPourCause(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EstMotDuNoeud(tete, 813) && tete->IntroducteurEstMot(1466) && tete->DependantsTousParmiCodes(false, {244}) &&
         dependant->TrouveMotPrecedent(EstCategVirgule) && ArbreEstFinOuAvantVirgule(c, tete);
}

// ---- Complements of pronouns and plain nouns (relations 114, 116, 118, 119, 121) ----------------------

bool RegleIndefiniQuelconque(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return ACategorieDeMot(tete, 134) && tete->DonneDependantGauche(126) && tete->EstSansDependantPropre(false) &&
         EstMotDuNoeud(dependant, 205) && dependant->EstSansDependantPropre(false);
}

bool RegleComplementDeNomSimple(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The length of this array is also passed by hand, as the 2 in the call. A code added here
  // without changing that count would not be read.
  static constexpr std::uint16_t kCodes[] = {249, 116};
  return tete->EstSansDependantPropre(false) && dependant->DependantsTousParmi(false, nullptr, nullptr, false, 2, kCodes);
}

bool RegleNomComplementTrait2113(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  static constexpr std::uint16_t k215[] = {215};
  if ((!dependant->ATrait(2113) && !dependant->ATrait(2114)) ||
      !tete->DependantsTousParmi(false, nullptr, nullptr, false, 1, k215))
    return false;
  return tete->mot && tete->mot->AAutreLectureDeCategorie(76);
}

bool RegleDemonstratifComplement(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (ArbreEstMoisSansAutreDependant(dependant)) return false;
  return !EstMotDuNoeud(tete, 1392) && tete->FinitAvecSonMot(false) && dependant->EstSansMarquesAppariees() &&
         !dependant->DonneDependantGauche(235);
}

bool RegleChacunSonTour(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->ATraitSyntaxique(53) || !EstMotDuNoeud(tete, 1502)) return false;
  static constexpr std::uint16_t kCodes[] = {120, 245};
  // Filled by the call below with the dependant it finds. It can stay null, which is why it is
  // tested before its word is read.
  SArbre* tour = nullptr;
  if (!tete->DependantsTousParmi(true, &tour, nullptr, true, 2, kCodes) || !tour) return false;
  // Same word and categories as step 6 of RegleChacunComplement, but there the noun is the
  // dependant being attached. Here it already belongs to the pronoun, and the dependant is what
  // follows, which must end the sentence.
  return EstMotDuNoeud(tour, 1320) && (tour->DonneCategorie() == 510 || tour->DonneCategorie() == 390) &&
         tete->EstDebutOuApresSeparateur(false) && dependant->TermineLaPhrase(c);
}
