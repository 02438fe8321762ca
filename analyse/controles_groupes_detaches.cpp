// Checks of detached noun groups: a noun group that cannot stand in
// apostrophe or set off by commas, a designation completed by its own
// complement («succursale de Lyon»), and the detached group with a complement.
// A true answer of an Est…Refusee / EstNomNon… test refuses.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_appositions_juxtaposees.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_groupes_detaches.h"
#include "analyse/coordonnant.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

// Another reading over the node's head word passes the word test F.
template <class F>
bool Autre(SArbre* n, F) {
  // The callback has no room for state, so F is rebuilt from its type alone. This needs a lambda
  // without captures; a plain function passed here would become a null pointer, which is why the
  // callers wrap named tests in lambdas.
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return F{}(m); }, nullptr);
}

// The dependant of the relation on either side.
SArbre* Dependant(SArbre* n, std::uint16_t r) {
  // The right side wins when both sides have the relation.
  SArbre* d = n->DonneDependantDroite(r);
  return d ? d : n->DonneDependantGauche(r);
}

bool AdjectifAppreciatif151(SArbre* n) {
  SArbre* a = n->DonneDependantGauche(151);
  return a && n->EstAdjectifAppreciatifLie(a, true);
}

// P's epithet (right dependant 150) has a left dependant 32 and X starts
// where that dependant ends (or P is a kind-1 coordination), X also reads as
// a probable adjective or a participle, and X's determiner of category 63
// stands right before it.
bool EstDeterminantIndefiniAvantEpithete(SArbre* p, SArbre* x) {
  SArbre* e = p->DonneDependantDroite(150);
  SArbre* d32 = e ? e->DonneDependantGauche(32) : nullptr;
  // Without an epithet, or without its left dependant 32, the answer is false. A kind-1
  // coordination waives only the position of X; the reading and determiner tests below still
  // apply.
  if (!d32 || !(x->DonneDebut() == d32->DonneFin() || p->EstCoordinationGenre1())) return false;
  if (!Autre(x, [](Mot* m) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) || m->EstCategorie(208); }))
    return false;
  SArbre* dt = x->DonneDependantGauche(122);
  return ACategorieDeMot(dt, 63) && dt->EstImmediatementAvant(x, false);
}

}  // namespace

// The steps form a cascade: step 1 refuses a noun without dependants of its own, step 2 can only
// accept, and from step 3 on the first step that fits the noun settles the answer. Their order
// therefore matters: a noun of words 1299 or 1300 never reaches step 4, even with trait 1125.
bool EstDesignationCompletee(SArbre* n) {
  const bool c193 = ACategorieDeMot(n, 193);
  const bool succursale = EstMotDuNoeud(n, 1300) || EstMotDuNoeud(n, 1299);
  // 1.
  if (!(n->ATrait(1185) || c193 || succursale) || n->EstSansDependantPropre(true)) return false;
  // 2.
  if (!c193 && n->DependantsTousParmiCodes(true, {92})) {
    SArbre* d = n->DonneDependantDroite(92);
    SArbre* det = d ? d->DonneDependantGauche(122) : nullptr;
    if (d && EstCategorieDansGroupe(d->DonneCategorie(), 635) && det && det->ATrait(1066)) return true;
  }
  // 3.
  if (succursale) {
    // The dependant 40 counts only when no other relation is present; otherwise the noun must have
    // nothing but dependants 209.
    SArbre* d40 = n->DependantsTousParmiCodes(true, {40}) ? n->DonneDependantDroite(40) : nullptr;
    if (!d40) return n->DependantsTousParmiCodes(true, {209});
    return d40->AInfoFlexion(1674) || (d40->mot && d40->MotCommenceParMajuscule());
  }
  // 4.
  if (n->ATrait(1125) || c193) {
    // A dependant 45 completes the noun from either side, while a dependant 40 must stand on the
    // right and have flexion 1674.
    if (!n->DependantsTousParmiCodes(true, {45, 40})) return false;
    if (Dependant(n, 45)) return true;
    SArbre* d40 = n->DonneDependantDroite(40);
    return d40 && d40->AInfoFlexion(1674);
  }
  // 5.
  if (n->ATrait(1186)) {
    // Only nouns let in by trait 1185 come this far, since steps 3 and 4 return for the words 1299
    // and 1300 and for category 193.
    if (n->DependantsTousParmiCodes(true, {45})) return true;
    SArbre* d = n->DonneDependantGauche(151);
    return n->DependantsTousParmiCodes(true, {151}) && d && EstCategorieDansGroupe(d->DonneCategorie(), 637);
  }
  // 6.
  if (!EstMotDuNoeud(n, 1319)) return true;
  // Word 1319 is the exception to the line above, where any dependant is enough: it needs an
  // epithet of trait 996 or dependants 209, with no other relation beside them.
  if (n->DependantsTousParmiCodes(true, {150})) {
    SArbre* e = n->DonneDependantDroite(150);
    if (e && e->ATrait(996)) return true;
  }
  return n->DependantsTousParmiCodes(true, {209});
}

bool AEpitheteTrait1263(SArbre* n) {
  SArbre* e = n->DonneDependantDroite(150);
  // Dependants on the right other than 150 and 321 make the answer false before the epithet's
  // other readings are searched.
  return e && n->DependantsDroiteTousParmiCodes(false, {150, 321}) &&
         Autre(e, [](Mot* m) { return m->ATrait(1263); });
}

bool SArbre::EstMajusculeTrait1112() { return ATrait(1112) && mot && MotCommenceParMajuscule(); }

// This test also writes: a word of category 69 that passes has the context's weight multiplied by
// 96, so asking twice lowers it twice. Other categories pass without cost, and another reading of
// category 100 refuses without touching the weight.
bool EstNombreAvecComplement117(ContexteAnalyse* c, SArbre* n) {
  if (!n->DonneDependantDroite(117)) return false;
  if (!ACategorieDeMot(n, 69)) return true;
  if (n->mot->AAutreLectureDeCategorie(100)) return false;
  c->MultipliePoids(96);
  return true;
}

bool EstIntroduitParTrait1410(SArbre* n) {
  SArbre* i = n->DonneDependantGauche(244);
  return i && i->ATrait(1410);
}

bool EstLuireDevantNom(SArbre* v, SArbre* x) {
  // The gender is a mask, so a noun of gender 3 passes and one of gender 2 fails. Only a
  // determiner whose number is exactly 2 refuses; a missing determiner does not.
  if (!EstMotDuNoeud(v, 1713) || v->MotDrapeau25() || !(x->DonneGenreLex() & 1)) return false;
  SArbre* det = x->DonneDependantGauche(122);
  if (det && det->DonneNombreLex() == 2) return false;
  return !x->mot || !x->mot->TrouveMotAGauche(EstMotAvoirEtCategAuxiliaire206, false, false);
}

// Any step that answers true refuses the noun, and a step that fails only passes on to the next.
// The exception in step 3 is narrow: word 930 escapes that step only with number 2 and a dependant
// of its own, and steps 4 to 6 may still refuse it.
bool ContexteAnalyse::EstNomNonApostrophable(SArbre* n) {
  // 1.
  if (AdjectifAppreciatif151(n)) return true;
  // 2.
  if ((n->mot && n->mot->EstAbreviation(false)) || EstMotDuNoeud(n, 1168) || n->ATrait(2011) || n->ATrait(2012))
    return true;
  // 3.
  if (Autre(n, [](Mot* m) { return EstMotEtreV(m); }) &&
      (!EstMotDuNoeud(n, 930) || n->DonneNombreLex() != 2 || n->EstSansDependantPropre(true)))
    return true;
  // 4.
  if (Autre(n, [](Mot* m) { return m->EstMotFixe(1826) || (m->EstMotFixe(33) && m->EstCategorie(51)); }) ||
      (n->mot && n->mot->AAutreLectureDeCategorie(76)))
    return true;
  // 5.
  if ((Autre(n, [](Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1717); }) &&
       n->DonneDependantGauche(215)) ||
      n->DonneDependantGauche(199) || n->EstNomAvecDependant215(false) || EstDesignationCompletee(n) ||
      AnalyseGroupeQuantifieSimple(this, n, true, false) || n->EstNomAvecComplementAdjacent(false) ||
      AEpitheteTrait1263(n))
    return true;
  // 6.
  return Autre(n, [](Mot* m) { return m->ATrait(3845); });
}

// As in the apostrophe test, one true step refuses. In step 4 the lambda that always answers true
// asks only whether another reading exists, so a noun of trait 1302 is refused as soon as it has
// one. The context serves only the quantified group analysis of step 7.
bool EstNomNonDetachable(ContexteAnalyse* c, SArbre* n) {
  // 1.
  if (ArbreEstTrait1247OuTrait1127EtTrait1177(n) ||
      ((n->ATrait(1206) || n->ATrait(1207)) && (n->ATrait(1127) || n->ATrait(1247)) && n->DonneDependantDroite(209)))
    return true;
  // 2.
  if (AdjectifAppreciatif151(n)) return true;
  // 3. (a coordination asked member by member: the plain answer, without the
  // complement the group shares)
  if ((n->SArbre::FinitAvecSonMot(false) && !n->ATrait(372) && !n->DonneDependantGauche(151)) || ArbreEstLectureDouteuse(n) ||
      ArbreATraitNominal1128(n) ||
      Autre(n, [](Mot* m) { return EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse(m); }) ||
      n->DonneDependantGauche(199))
    return true;
  // 4.
  if (EstMotDuNoeud(n, 899) || EstMotDuNoeud(n, 1303) || EstMotDuNoeud(n, 925) || EstMotDuNoeud(n, 1078) || EstMotDuNoeud(n, 1079) ||
      Autre(n, [](Mot* m) { return EstMotEtreV(m); }) ||
      (n->ATrait(1302) && Autre(n, [](Mot*) { return true; })) || AEpitheteTrait1263(n))
    return true;
  // 5.
  if (n->mot && n->mot->AAutreLectureDeCategorie(15) && n->DependantsTousParmiCodes(true, {94})) {
    SArbre* d = Dependant(n, 94);
    // Paired marks around the complement lift this refusal, as they do in step 6; the later steps
    // still apply.
    if (d && (d->DonneCategorie() == 423 || d->DonneCategorie() == 692) && d->EstSansMarquesAppariees()) return true;
  }
  // 6.
  if (Autre(n, [](Mot* m) { return EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse(m); }) &&
      n->DependantsTousParmiCodes(false, {92, 322, 321})) {
    SArbre* d = n->DonneDependantDroite(92);
    if (d && d->EstSansMarquesAppariees()) {
      // The two tests need different readings: a group 635 complement needs another reading
      // without trait 1247, and one of category 404 needs another reading with trait 1127.
      if (EstCategorieDansGroupe(d->DonneCategorie(), 635) && Autre(n, [](Mot* m) { return !m->ATrait(1247); }))
        return true;
      if (d->DonneCategorie() == 404 && Autre(n, [](Mot* m) { return m->ATrait(1127); })) return true;
    }
  }
  // 7.
  return EstDesignationCompletee(n) || AnalyseGroupeQuantifieSimple(c, n, true, false) || n->AInfoFlexion(1664) ||
         n->EstNomAvecComplementAdjacent(false);
}

bool ContexteAnalyse::EstAppositionIsoleeRefusee(SArbre* h, SArbre*) {
  if (EstMotDuNoeud(h, 1233) || h->DonneDependantDroite(147)) return true;
  if (h->DonneCategorie() == 369 && ACategorieDeMot(h, 145)) return true;
  if ((ACategorieDeMot(h, 109) && h->MotDrapeauMorpho4()) || EstNomPropreAvecTrait1218(h)) return true;
  // Asked only for categories of group 582, because the complement test may lower the weight. A
  // head it lets through still has to pass the last test.
  if (EstCategorieDansGroupe(h->DonneCategorie(), 582) && !EstNombreAvecComplement117(this, h)) return true;
  return ArbreEstAnOuMoisAvecDeterminantNumeral(h);
}

// H is the head and X the group proposed for it; the first step that answers true refuses. The
// steps are independent, except that step 10 can let a head of category 113 go on to the
// coordination tests of step 12.
bool ContexteAnalyse::EstAppositionIndirecteRefusee(SArbre* h, SArbre* x) {
  // 1.
  if (x->DonneDependantDroite(43) || x->DonneDependantDroite(156)) return true;
  // 2.
  if ((x->DonneCategorie() == 302 || x->DonneCategorie() == 305) && !EstNomDetachableEnApposition(x, true)) return true;
  // 3.
  SArbre* e = x->DonneDependantDroite(150);
  if (e && e->EstEnonceIndependant(this)) return true;
  // 4.
  if (x->mot && x->mot->EstOrigineEntre1Et6(false) && x->mot->AAutreLectureDeCategorie(151)) return true;
  // 5.
  if (SArbre* d92 = x->DonneDependantDroite(92)) {
    SArbre* i = d92->DonneDependantGauche(244);
    if (i && i->mot && i->mot->AAutreLectureDeCategorie(155)) return true;
  }
  // 6.
  if (x->ATrait(1177) && h->ATrait(1177) && !h->EstDetermine()) return true;
  // 7.
  const std::uint16_t ch = h->DonneCategorie();
  // The dependant 134 alone does not refuse; the head must also be of one of these categories.
  if (x->DonneDependantDroite(134) &&
      (ch == 112 || ch == 301 || ch == 369 || EstCategorieDansGroupe(ch, 641)))
    return true;
  // 8.
  if (x->EstCoordination() && h->EstCoordinationGenre1()) return true;
  // 9.
  if (ACategorieDeMot(h, 113) && Autre(x, [](Mot* m) { return m->EstMotFixe(1826); })) return true;
  // 10.
  if (ch == 113) {
    // All conditions must hold together. The numbers are masks that need a common bit: 3 and 2
    // agree, 1 and 2 do not.
    const bool admis =
        EstMotDuNoeud(h, 1409) && x->AInfoFlexion(1645) && (h->DonneNombreSem() & x->DonneNombreSem()) &&
        !x->ADependantSelon(
            [](SArbre* d) {
              // The mask 9 keeps bits 1 and 8: a value of 8 or 3 disqualifies the determiner, a
              // value of 4 or 2 does not.
              return ACategorieDeMot(d, 53) && d->ATrait(1072) && (d->DonneValeurTraitEntier(442) & 9);
            },
            true);
    if (!admis) return true;
  }
  // 11.
  if (ch == 100 && ((!CommenceLaPhrase(h) && !x->ATrait(1349)) || EstNomDeLieuAdmis(h, true))) return true;
  // 12.
  if (x->EstCoordination()) {
    // The cast is valid only because the node was just tested as a coordination. The two blocks
    // mirror each other: X's first simple member is compared with H, then H's last one with X.
    SArbre* p = static_cast<Coordonnant*>(x)->DonnePremierMembreSimple();
    if (p && h->ATrait(372) && p->ATrait(372)) return true;
  }
  if (h->EstCoordination()) {
    SArbre* d = static_cast<Coordonnant*>(h)->DonneDernierMembreSimple();
    if (d && x->ATrait(372) && d->ATrait(372)) return true;
  }
  // 13.
  return false;
}

// The default answer is a refusal. Only two paths accept: the weighted case in step 1 and the
// undetermined date noun in step 6.
bool ContexteAnalyse::EstAppositionPronominaleRefusee(SArbre* x, SArbre* p) {
  // 1.
  if (!x->EstEnonceIndependant(this)) {
    if (ACategorieDeMot(x, 68) && p->DonneCategorie() == 113) {
      // The sole acceptance of an X that is not an independent utterance. It returns at once, so
      // steps 2 to 6 are not asked.
      MultipliePoids(89);
      return false;
    }
    return true;
  }
  // 2.
  SArbre* d271 = p->DonneDependantDroite(271);
  if (d271 && d271->EstCoordination() && !d271->EstSansMarquesAppariees()) return true;
  // 3.
  if (SArbre* dt = x->DonneDependantGauche(122)) {
    // Position matters only for this test: X must start at or after the end of P's word. The
    // determiner tests that follow apply wherever X stands.
    if (p->mot && x->DonneDebut() >= p->mot->DonneFin() && (dt->DonneDependant(132) || EstMotDuNoeud(dt, 497)))
      return true;
    if (dt->mot && dt->mot->EstOrigineEntre1Et5(false)) return true;
    if (EstMotDuNoeud(x, 962)) return true;
    if (ACategorieDeMot(x, 51) && x->FinitAvecSonMot(true) && x->ATrait(988) && !x->DonneDependantGauche(20) &&
        (dt->ATrait(1072) || dt->ATrait(1066)))
      return true;
  }
  // 4. (the kind-4 coordination whose members pass the two member tests of
  // EstCoordination4Particuliere is not tested: no Part gives those tests)
  if (x->DonneCategorie() == 513 &&
      ((p->DonneDependantDroite(212) && x->DonneDependantDroite(212)) ||
       (ArbreEstTrait1247OuTrait1127EtTrait1177(x) && !x->DonneDependantDroite(209))))
    return true;
  // 5.
  if (EstMotDuNoeud(x, 1495) || ACategorieDeMot(x, 120) || x->DonneDependantDroite(43) ||
      EstNomPropreAvecTrait1218(x) || EstDeterminantIndefiniAvantEpithete(p, x) || EstCoordinationGenre1OuTrait24(x))
    return true;
  // 6.
  SArbre* e = x->DonneDependantDroite(150);
  // The inner condition is negated because true refuses: an undetermined date noun without the
  // 1177 and negation pair gives !(true), hence false, and is accepted. With that pair, or without
  // the date noun, the group is refused.
  if ((!e || e->EstSansMarquesAppariees()) &&
      ((p->mot && x->DonneDebut() < p->mot->DonneFin()) || x->ATraitSyntaxique(21)))
    return !(x->EstNomNonDetermineDate() && !ArbreATraits1177EtNegation(x));
  // 7.
  return true;
}

// A detached group carried by its participle (150) or its complement (92).
bool ContexteAnalyse::VerifieGroupeDetacheAvecComplement(SArbre* n, bool a) {
  SArbre* e = n->DonneDependantDroite(150);
  // Departure: after «une fois» (a), an adjective carries the group as a
  // participle does («une fois le dossier complet»). So, without it, does
  // the participle proposed for an infinitive typed in its place, which the
  // spelling search did not guess («Le travail terminer, nous irons au
  // parc»).
  const bool participeDInfinitifTape = e && e->mot && e->mot->EstParticipePourInfinitifTape();
  // Without `a`, only category 208 counts, and a word of origin 1 to 6 is excluded unless it is
  // the participle proposed for a typed infinitive. With `a`, the origin is not looked at and
  // category 51 is enough.
  const bool participe = e && (e->DonneCategorie() == 208 || (a && ACategorieDeMot(e, 51))) &&
                         (a || !(e->mot && e->mot->EstOrigineEntre1Et6(false)) || participeDInfinitifTape);
  if (participe) {
    if (!a) MultipliePoids(96);
  } else {
    // `e` is reused so that the closing test measures whichever dependant carries the group.
    e = n->DonneDependantDroite(92);
    if (!e || !EstCategorieDansGroupe(e->DonneCategorie(), 636)) return false;
    // The weight is lowered before the closing conditions are known, so an answer of false may
    // leave it lowered.
    MultipliePoids(a ? 115 : 108);
  }
  // The carrier must reach the end of the group; for category 513, a comma right after the carrier
  // is accepted instead. `a` waives only the independence of the group, and the other refusals
  // hold in both cases.
  return (e->DonneFin() == n->DonneFin() || (n->DonneCategorie() == 513 && ArbreEstMotSuivantCategVirgule(e))) &&
         (a || n->EstEnonceIndependant(this)) && !ArbreEstPronomIndefiniTrait1445(n) &&
         !AnalyseGroupeQuantifieSimple(this, n, true, false) && !ArbreEvalueNomEnApposition(this, n);
}
