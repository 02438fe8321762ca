/*
 * Decides whether a dependant may be attached to a head in relations 170 to 179: words completing
 * a locution, paired adjectives, minutes of an hour, interrogative and relative pronouns, and
 * clitics beside a verb. The Regle functions receive the context, the head and the dependant, and
 * return false to refuse the pair. Many also act on the context as they go, by changing the
 * weight, removing or blocking traits or choosing a category, so the order of tests and effects
 * matters. The verb rules read the co-occurrence marks held in the context and hand the pair to
 * shared co-occurrence checks.
 */
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/controles_clitiques_heures.h"
#include "analyse/controles_verbes_propositions.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_cooc.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "reglages/services_reglages.h"

// ---- Relation 170: the word that completes a locution ------------------------------------------

namespace {

bool EstMotFixe(SArbre* n, NoMotFixe f) { return EstMotDuNoeud(n, f); }

// The unused pointer is there to match the callback form AAutreLectureMemeEtendue expects.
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
  // «loin» counts as a quantity only after the negation «pas», as in «pas loin de»; alone it is
  // refused.
  return EstMotFixe(n, MotFixeLoin) && n->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(MotFixePasAdvNeg); });
}

bool RegleLocutionACeQue(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return EstMotFixe(tete, MotFixeACe) || EstMotFixe(tete, MotFixeDeCe);
}

// This is the exact opposite of RegleLocutionACeQue, so a given head satisfies one of the two
// tests and never both.
bool RegleLocutionHorsACeQue(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return !EstMotFixe(tete, MotFixeACe) && !EstMotFixe(tete, MotFixeDeCe);
}

bool RegleLocutionDeterminantDe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // «beaucoup de» passes when «de» directly follows the head; a «des» that has trait 1440 is
  // refused even there.
  return !EstContraction(dependant) && tete->EstImmediatementAvant(dependant, false);
}

bool RegleLocutionDeterminantDeAvantDeterminant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Beyond the adjacency test, the word after «de» must be a determiner with trait 1072 or 1068.
  return RegleLocutionDeterminantDe(c, tete, dependant) && dependant->TrouveMotSuivant([](Mot* m) {
    return m->EstCategorie(53) && (m->ATrait(1072) || m->ATrait(1068));
  });
}

bool RegleLocutionNumeralDe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (EstContraction(dependant) || !tete->DependantsTousParmiCodes(false, {202, 245, 194, 16, 116, 255, 264}))
    return false;
  // A head of category 75 needs a dependant of relation 202 to complete the locution; other
  // categories pass without one.
  return tete->DonneCategorie() != 75 || tete->DonneDependant(202);
}

bool RegleLocutionNomQue(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->ATraitSyntaxique(53) || !tete->ATrait(2030)) return false;
  if (!tete->DependantsTousParmiCodes(false, {122, 99, 151, 245})) return false;
  // The determiner is compulsory and must have trait 1066 or 1068, and a dependant of relation 99
  // must already stand on the right.
  SArbre* determinant = tete->DonneDependant(122);
  if (!determinant || !(determinant->ATrait(1066) || determinant->ATrait(1068)) || !tete->DonneDependantDroite(99))
    return false;
  if (SArbre* r151 = tete->DonneDependantGauche(151); r151 && !r151->DependantsTousParmiCodes(false, {32}))
    return false;
  // Trait 82 is removed only after the last refusal, so a rejected pair leaves the context as it
  // was.
  if (tete->ATraitSyntaxique(82)) c->EnleveTrait(82);
  return true;
}

bool RegleLocutionQueDe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The result category is set before the pair is judged: 255 for the determiner «que», 61 for any
  // other head.
  c->categorieResultat = EstMotFixe(tete, MotFixeQueDet) ? 255 : 61;
  return !EstContraction(dependant) && tete->EstImmediatementAvant(dependant, false);
}

bool RegleLocutionAdjectifDe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstContraction(dependant)) return false;
  // «de» has to come after the head; one that starts before the head's word ends is refused.
  if (dependant->mot && tete->mot && dependant->mot->DonneDebut() < tete->mot->DonneFin()) return false;
  if (ACategorieDeMot(tete, 51)) {
    if (!tete->ATrait(2083)) return false;
  } else if (ACategorieDeMot(tete, 45)) {
    // A noun needs one of three supports: an interjection reading over the same extent, trait 334,
    // or trait 4092 when the user's region is Quebec or Canada.
    if (!tete->AAutreLectureMemeEtendue(EstInterjection1665MemeEtendue, nullptr) && !tete->ATrait(334) &&
        !(tete->ATrait(4092) && EstRegionQuebecCanada(c->contextePerso)))
      return false;
  } else if (!ACategorieDeMot(tete, 1) || !tete->AInfoFlexionSauf(1665) ||
             tete->AAutreLectureMemeEtendue(EstNomMemeEtendue, nullptr)) {
    return false;
  }
  const bool drole = EstMotFixe(tete, MotFixeDrole);
  // A determiner must come before the head, as in «un drôle de». Only «drôle» may do without it,
  // provided a preposition precedes instead.
  if (Mot* m = tete->TrouveMotPrecedent(EstCategDeterminant53)) {
    // The weight changes only for a determiner with trait 1066 and neither 1068 nor 1064; having
    // 1066 and 1068 together leaves it alone.
    if (!drole && m->ATrait(1066) && !m->ATrait(1068) && !m->ATrait(1064)) c->MultipliePoids(108);
  } else if (!drole || !tete->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5)) {
    return false;
  }
  return true;
}

bool ContexteAnalyse::VerifieCEstAussi(SArbre* x) {
  if (!EstMotFixe(x, MotFixeEtreV) || !x->DependantsTousParmiCodes(false, {295, 64, 65})) return false;
  SArbre* s = x->DonneDependant(295);
  // The subject must end before the verb starts: «c'est» passes, the inverted «est-ce» does not.
  if (!s || s->DonneCategorie() != 122 || !x->mot || s->DonneFin() > x->mot->DonneDebut()) return false;
  if (SArbre* d64 = x->DonneDependantDroite(64); d64 && !d64->DependantsTousParmiCodes(false, {25, 20})) return false;
  SArbre* d65 = x->DonneDependantDroite(65);
  // In «c'est aussi pourquoi», «aussi» is the relation 65 dependant and trait 17 is removed. In
  // plain «c'est pourquoi» there is none, and the method accepts without touching the trait.
  if (!d65) return true;
  if (!EstMotFixe(d65, MotFixeAussi) || !d65->EstSansDependantPropre(false)) return false;
  EnleveTrait(17);
  return true;
}

bool RegleLocutionPourquoi(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // VerifieCEstAussi is called last because it can remove trait 17, which must not happen when the
  // dependant is not a bare «pourquoi».
  if (!EstMotFixe(dependant, MotFixePourquoi) || !dependant->EstSansDependantPropre(false) ||
      !c->VerifieCEstAussi(tete))
    return false;
  c->BloqueTrait(11);
  return true;
}

bool RegleLocutionAdverbeDe(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // Trait 17 is blocked for category 36 whatever the verdict, which rests on the quantity test
  // alone.
  if (tete->DonneCategorie() == 36) c->BloqueTrait(17);
  return EstComparatifDeQuantite(tete);
}

bool RegleLocutionPronomQue(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->DonneCategorie() == 131) c->EnleveTrait(7);
  // In category 35 only «seulement» is admitted; heads of other categories need only be free of
  // dependants.
  if (tete->DonneCategorie() == 35 && !EstMotFixe(tete, MotFixeSeulement)) return false;
  return tete->EstSansDependantPropre(false);
}

// ---- Relation 171: an adjective set beside an adjective («nord-est», «atlantique») ----------------

bool RegleAdjectifsApposes(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstNomTrait996AvecQualifiant1641(dependant)) return false;
  // A dependant with this morphological flag is accepted at full weight. Otherwise the pair is
  // reweighed, except that the adjective «est» is refused unless both words must take a capital.
  if (dependant->MotADrapeauMorpho4(false)) return true;
  if (!EstMotFixe(tete, MotFixeEstAdj) || (tete->DoitPrendreMajuscule(false) && dependant->DoitPrendreMajuscule(false))) {
    c->MultipliePoids(115);
    return true;
  }
  return false;
}

// ---- Relation 175: the minutes of an hour («à 10 h 30», «midi et demi») ---------------------------

bool RegleMinutesDeLHeure(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The head must end on its own word, so an hour that already has something on its right takes no
  // minutes.
  if (tete->EstCoordination() || !tete->mot || tete->DonneFin() != tete->mot->DonneFin()) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (ArbreEstMotMidiOuMinuit(tete)) {
    if (!tete->EstSansDependantPropre(false)) return false;
  } else if (ArbreEstMotHeureOuTrait1416(tete) || tete->EstMotMinuteOuMinN14()) {
    if (!c->EstMinutesAdmises(tete)) return false;
    // A head that is itself in minutes cannot take categories 295 or 546, which an hour may still
    // take.
    if (tete->EstMotMinuteOuMinN14() && (cat == 295 || cat == 546)) return false;
  } else {
    // Any other head must be of category 90, and only the dependant categories listed here go on,
    // with a changed weight.
    if (tete->DonneCategorie() != 90) return false;
    switch (cat) {
      case 510:
      case 513:
        if (!dependant->EstUniteDeTemps()) return false;
        c->MultipliePoids(108);
        break;
      case 51:
      case 71:
      case 295:
      case 545:
      case 546:
        c->MultipliePoids(108);
        break;
      default:
        return false;
    }
  }
  if (cat == 295) return true;
  // A dependant of category 51 is accepted only as «et demi», and only after a head of category
  // 90.
  if (ACategorieDeMot(dependant, 51)) return EstMotFixe(dependant, MotFixeEtDemi) && tete->DonneCategorie() == 90;
  // Outside group 582, a unit of time of category 510 or 513 is judged by its own minutes and
  // returns here; only 533, 545 and 546 go on to the value test.
  if (!EstCategorieDansGroupe(cat, 582)) {
    if (cat == 510 || cat == 513) return dependant->EstUniteDeTemps() && c->EstMinutesAdmises(dependant);
    if (cat != 533 && cat != 545 && cat != 546) return false;
  }
  if (dependant->EstSuiviDUnMotAdmis(false)) return false;
  const std::int64_t minutes = DonneValeurNumerale(dependant);
  // The value must lie between 1 and 59, or 1 and 29 for category 546. The 30 of «10 h 30» thus
  // passes in the ordinary case but not in category 546, and zero is always refused.
  return minutes > 0 && minutes < (cat == 546 ? 30 : 60);
}

// ---- Relations 176 and 178: interrogative and relative pronouns beside the verb ------------------

namespace {

// A verb before which an interrogative may stand: of category 468 without
// syntactic trait 53, or followed by its complement without trait 16.
bool AdmetInterrogatifAvant(ContexteAnalyse* c, SArbre* tete) {
  return (tete->DonneCategorie() == 468 && !tete->ATraitSyntaxique(53)) ||
         (EstVerbeSuiviDeComplement(tete) && c->VerifieVerbeSansTrait16(tete));
}

}  // namespace

bool RegleInterrogatifCooc(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  PenaliseSelonMarquesCooc176(c, tete, dependant);
  if (!VerifiePaireCooc(c, tete, dependant)) return false;
  // A good pair is not enough: the verb must also have an attribute adjective that passes the
  // trait 2539 test.
  return tete->ADependantAvecRelation(EstAdjectifTrait2539Attribut, true);
}

bool RegleInterrogatifApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  PenaliseSelonMarquesCooc176(c, tete, dependant);
  return c->VerifiePaireGenerale(tete, dependant, true);
}

bool RegleInterrogatifAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  c->ChoisitCategorieVerbe(tete, true);
  PenaliseSelonMarquesCooc176(c, tete, dependant);
  return AdmetInterrogatifAvant(c, tete);
}

bool RegleInterrogatif137ApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  PenaliseSelonMarquesCooc178(c, tete, dependant, true);
  return c->VerifiePaireGenerale(tete, dependant, true);
}

bool RegleInterrogatif137AvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  PenaliseSelonMarquesCooc178(c, tete, dependant, true);
  if (!AdmetInterrogatifAvant(c, tete)) return false;
  // The category is chosen only once the verb is admitted, whereas RegleInterrogatifAvantVerbe
  // chooses it before its test.
  c->ChoisitCategorieVerbe(tete, true);
  // The trait is passed on as a side effect; its result does not change the verdict.
  if (dependant->DonneCategorie() == 417 && tete->EstTournureIlRetourne()) PropageTrait(c, 4, tete);
  return true;
}

// The relative pronoun that completes a group of the verb.
bool RegleRelatifDontDuquel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifiePronomRelatifCooc(tete, dependant, true);
}

// The same weights and pair check, before the verb («auquel», «lequel» …).
bool RegleRelatifCoocAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifiePronomRelatifCooc(tete, dependant, true);
}

// ---- Relation 177: «en» beside a verb, outside a co-occurrence -----------------------------------

bool RegleEnApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* objet = tete->DonneDependantDroite(81);
  // With an object already on its right, «parler» refuses «en».
  if (objet && EstMotFixe(tete, MotFixeParler)) return false;
  // «Regarde-moi en face»: «en» after «moi» is the preposition.
  if (objet && ACategorieDeMot(objet, 108) && objet->EstImmediatementAvant(dependant, false) &&
      !objet->MotDrapeauMorpho2() && dependant->EstEnAutreLecture())
    return false;
  if (c->marquesCoocs[0] & 0x10) c->MultipliePoids(102);
  // 0x840 joins two bits, 0x800 and 0x40, and either one is enough. This factor adds to the one
  // above when both masks match.
  if (c->marquesCoocs[0] & 0x840) c->MultipliePoids(108);
  return RegleCoocApresPronomEn(c, tete, dependant);
}

bool RegleEnAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // «Il y en a»: the pair goes to the co-occurrence test at once.
  if (EstMotFixe(tete, MotFixeAvoir) && tete->DonneNombreLex() == 1 && dependant->TrouveMotPrecedent(EstYApresIlOuNegation))
    return RegleCoocAvantPronomEn(c, tete, dependant);
  if (c->marquesCoocs[0] & 0x10) c->MultipliePoids(115);
  if (c->marquesCoocs[0] & 0x840) c->MultipliePoids(115);
  if (tete->DonneTraitsVerbaux() == 32) c->MultipliePoids(102);
  c->MultipliePoids(115);
  return RegleCoocAvantPronomEn(c, tete, dependant);
}

// ---- Relation 179: «lui» beside a verb, outside a co-occurrence --------------------------------

namespace {

// Refuses a verb that takes «lui» only through its co-occurrences, or a pair the relation-9 test refused; then 40 % on
// «avoir» and when an «à» object (kind 3) is already attached for the pair.
bool PondereLui(ContexteAnalyse* c, SArbre* tete, bool accepteCooc) {
  // The co-occurrence test has already run in the caller, so whatever it did to the context stands
  // even when the verb is refused here.
  if (tete->ATrait2671Ou1281() || !accepteCooc) return false;
  if (EstMotFixe(tete, static_cast<NoMotFixe>(1569))) c->MultipliePoids(51);
  // The two factors combine: «avoir» with an «à» object already attached keeps 40 % of 40 %, or
  // about 16 % of the weight.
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

// ---- Relation 179: the personal pronoun of category 108 beside a verb ----------------------------

namespace {

// Adds trait 2166 to the refusal that PondereLui makes, and the two callers test it before the
// co-occurrence check, which is then not run.
bool RefuseVerbeDeClitique(SArbre* tete) { return tete->ATrait2671Ou1281() || tete->ATrait(2166); }

}  // namespace

bool RegleClitique108ApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (RefuseVerbeDeClitique(tete) || !RegleCoocApresPronom108(c, tete, dependant)) return false;
  // The weighing also gives the verdict, so it comes after the refusals.
  return PondereClitiqueSelonVerbe(c, tete, dependant);
}

bool RegleClitique108AvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (RefuseVerbeDeClitique(tete) || dependant->EstCasse2ApresDeterminant() ||
      !RegleCoocAvantPronom108(c, tete, dependant) || !c->VerifiePronomCliticDeVerbe(tete, dependant))
    return false;
  // Before the verb, the weight changes only once all checks have passed, and a verb with trait
  // 3731 escapes it.
  if (!tete->ATrait(3731)) c->MultipliePoids(102);
  return true;
}
