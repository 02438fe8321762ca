// Co-occurrence veto tests of complements after their head: the groups of
// categories 419 and 421 (objects, complements, attributes of the object)
// and 427, the complement of category 345, the participial group 468 and
// the infinitive groups of categories 423, 424, 425 and 430, the
// prepositional groups (633).
#include "analyse/predicats_appositions_reprises.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"

namespace {

// Vetoes or keeps complements that follow their head, by ordered checks that go from fixed
// expressions and particular verbs to a last decision on the kind k. On the way the checks lower
// the context's weight, block traits or set the result category, so the place of an early return
// also decides which of these effects occur. VetoCoocNoeud427 builds on the verdict of
// VetoCoocNoeud419, and several small predicates serve as callbacks for searches among the head's
// dependents. Moving a check can therefore change the weight even where the verdict stays the
// same.
bool EstNom45AvecTrait2529(SArbre* n) { return ACategorieDeMot(n, 45) && n->ATrait(2529); }

bool EstNoeud510OrdinalOuSeul(SArbre* n) {
  if (n->DonneCategorie() != 510) return false;
  // Trait 2529 settles the matter alone: the value must be 128 and the reading not doubtful. A
  // node that has the trait with another value never gets to the tests of the next line.
  if (n->ATrait(2529)) return !ArbreEstLectureDouteuse(n) && n->DonneValeurTraitOctet(2529) == 128;
  // Category 75 is enough even for a doubtful reading; the other route requires one that is not
  // doubtful.
  return ACategorieDeMot(n, 75) || (n->EstSeulOuOrdinal() && !ArbreEstLectureDouteuse(n));
}

// The word alone does not suffice: the same word under a node category other than 41 does not
// match.
bool EstAdverbeInterrogatifOu(SArbre* n) { return EstMotDuNoeud(n, MotFixeOuAdvInterr) && n->DonneCategorie() == 41; }

// Fixes the third argument to null, which gives the two-node form that the search over right
// dependents calls.
bool EstIntroduitPar8AvecCela(SArbre* n, SArbre* o) { return ArbrePrepositionAvecCelaOuCeci(n, o, nullptr); }

// Heuristic of ours: the impersonal passive of a verb taking a «que» clause, with no real subject yet, whose
// indirect object carries a relative opening on «que» («Il est rappelé aux usagers que la consommation est
// interdite»): that «que» rather opens the verb's clause, its real subject.
bool EstQueDuPassifImpersonnel(SArbre* h, SArbre* d) {
  // Dependent 298 or 299 ends the heuristic, because the place of the real subject is then already
  // filled.
  if (!h->ATraitSyntaxique(1) || !h->EstSujetIlImpersonnel(false, false) || h->DonneCoocsSelon(1, 2481, 0) <= 0 ||
      h->DonneDependant(298) || h->DonneDependant(299))
    return false;
  SArbre* relative = d->DonneDependantDroite(271);
  SArbre* que = relative ? relative->DonneDependantGauche(81) : nullptr;
  // Equal start positions require «que» to open the relative; one further inside does not count.
  // The relative needs no null test of its own, since que is null whenever it is.
  return que && que->mot && EstCategPronomRelatifQue(que->mot) && que->DonneDebut() == relative->DonneDebut();
}

}  // namespace

// The receiver is the attribute and y the verb that provides the subject. A subject of category
// 121, 122 or 120 refuses at once, before the attribute is looked at; after that the word itself,
// its left dependent 151 or its own category 75 can each be enough.
bool SArbre::EstSeulOuOrdinalSansSujetDemonstratif(SArbre* y) {
  SArbre* s = y->DonneDependant(295);
  if (ACategorieDeMot(s, 121) || ACategorieDeMot(s, 122) || ACategorieDeMot(s, 120)) return false;
  if (EstMotDuNoeud(this, MotFixeSeulN)) return true;
  if (SArbre* e = DonneDependantGauche(151);
      e && (EstMotDuNoeud(e, 223) || EstMotDuNoeud(e, 1366) || EstMotDuNoeud(e, 66) || EstMotDuNoeud(e, 247) ||
            EstMotDuNoeud(e, 192) || ACategorieDeMot(e, 75) || ACategorieDeMot(e, 73)))
    return true;
  return ACategorieDeMot(this, 75);
}

bool SArbre::EstManiereAvecComplement() {
  if (DonneCategorie() != 390 || !EstMotDuNoeud(this, 1061)) return false;
  SArbre* r = DonneDependantDroite(271);
  if (r && r->DonneCategorie() == 480) return true;
  // The variable is reused for a second chance: a dependent 271 of another category than 480 does
  // not end the test, a dependent 94 of category 423 can still satisfy it.
  r = DonneDependantDroite(94);
  return r && r->DonneCategorie() == 423;
}

bool VetoCoocNoeud419(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // 1.
  if (h->EstCeEtreASonTour()) return false;
  // 2.
  if (!veto::GenreParmi(k, {1, 3, 6, 7, 8, 10})) return false;
  // An excluded head bars kinds 8 and 10 alone; 1, 3, 6 and 7 continue.
  if ((k == 8 || k == 10) && veto::EstTeteExclue(h)) return false;
  // 3.
  if (h->ChercheDansDependantsDroite(ArbreEstNoeud369QuoiFinal, false)) return false;
  // 4.
  if (k != 7) return true;
  // 5. The attribute of the object.
  if (h->EstConditionEtConditionEtAutres(d)) return false;
  // The halving comes before the vetoes that follow, so it remains in the context even if one of
  // them refuses the pair.
  if (h->TesteNoyauDroit(EstNom45AvecTrait2529)) c->DivisePoidsParDeux();
  if (EstMotDuNoeud(h, MotFixeEtreV)) {
    bool fige = false;
    if (SArbre* a = h->DonneDependantDroiteEtIndicateurs(50, &fige, nullptr)) {
      // A fixed dependent, or one that is not of category 510, accepts the pair on the spot and
      // thereby skips the factor 44 below.
      if (fige || a->DonneCategorie() != 510) return true;
      // A free attribute of category 510 must pass the test on «seul» and ordinals, or else d must
      // have a dependent 81.
      if (!a->EstSeulOuOrdinalSansSujetDemonstratif(h) && !d->DonneDependant(81)) return false;
    }
  } else if (h->TesteNoyauDroit(EstNoeud510OrdinalOuSeul) && d->EstSansMarquesAppariees()) {
    // Paired marks on d lift this veto, which concerns heads other than être.
    return false;
  }
  if (h->EstCEstDireAvecObjet(d)) c->MultipliePoids(44);
  return true;
}

bool VetoCoocNoeud427(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // A refusal by this first test is not final: if the head's category is also in group 642, the
  // second test still gets its turn.
  if (EstCategorieDansGroupe(h->DonneCategorie(), 647) && VetoCoocVerbeApres(c, h, d, k)) return true;
  if (EstCategorieDansGroupe(h->DonneCategorie(), 642) && VetoCoocNoeud419(c, h, d, k)) {
    // The reduction belongs to the second route alone; a pair accepted by the first keeps the
    // weight that test left.
    c->MultipliePoids(108);
    return true;
  }
  return false;
}

bool VetoCoocNoeud345(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 4) return false;
  // The reductions below are reserved for avoir; every other head accepts kind 4 as it is.
  if (!EstMotDuNoeud(h, MotFixeAvoir)) return true;
  if (d->EstObjetAvecComplementDeNom(h)) {
    // Returning here keeps the halving and the factor 96 from adding up on one pair.
    c->DivisePoidsParDeux();
    return true;
  }
  if (h->ACoocDrapeauPrincipal(2) && !h->DonneDependantGauche(81) && !h->DonneDependantDroiteCoocOuFige())
    c->MultipliePoids(96);
  return true;
}

bool VetoCoocNoeud468Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // The value is used in two ways: & 1 asks for one bit among others, == 2 for that value alone.
  // With 3 the first succeeds and the second fails.
  const std::uint8_t modes = d->DonneTraitsVerbaux();
  // 1.
  if ((k == 1 || k == 8) && h->EstRegionQuebecAvecAttributPlat()) c->DivisePoidsParDeux();
  if (k == 8 && (modes & 1) && EstMotDuNoeud(h->DonneDependantDroite(50), MotFixeBienAdj) &&
      h->EstMotSemblerEtDependantGauche295EtIlMasculinSingulier())
    return false;
  // 2.
  if (EstMotDuNoeud(h, MotFixeAviser) && k == 4 && h->ATraitSyntaxique(1) && modes == 2 &&
      ArbreEstIlMasculinSingulier(h->DonneDependantGauche(295)))
    return false;
  // 3.
  if (k == 1) return !(EstMotDuNoeud(h, MotFixeAvoir) && h->mot->EstOrigineEntre1Et5(true));
  // 4.
  if (k == 2) {
    if (h->ATrait(2658) && h->EstSujetIlImpersonnel(false, false) && !h->ATrait(2654)) return false;
    SArbre* s = h->DonneDependantDroite(295);
    // All these conditions must hold together for the veto, down to a subject to the right of être
    // that ends exactly where d begins. A word between the two lifts it, and s is checked for null
    // before it is read.
    return !(EstMotDuNoeud(h, MotFixeEtreV) && !h->EstFormeComposee() && h->DonneTraitsVerbaux() == 1 &&
             h->DonneTempsCompose() == 1 && h->DonnePersonne() == 4 && h->DonneNombreLex() == 1 && s &&
             ACategorieDeMot(s, 122) && s->MotADrapeauMorpho4(false) && s->DonneFin() == d->DonneDebut());
  }
  // 5.
  if (!veto::GenreParmi(k, {3, 4, 6, 8})) return false;
  // The excluded head matters for kind 8 alone, while the check on être and the passive applies to
  // all four kinds left.
  if ((veto::EstTeteExclue(h) && k == 8) || !c->VerifieEtreOuPassifCooc(h, d, k)) return false;
  if (SArbre* r = h->DonneNoyauDroit(); r && h->PrecedeDirectementAvecTrait(r, d, 2481) && !h->EstLienFigeVers(r)) {
    SArbre* s = h->DonneDependantGauche(295);
    // The single exemption from the veto on a right core directly before d: faire with cela or ça
    // as subject, a right dependent 57, and bit 1 among d's modes.
    if (!(EstMotDuNoeud(h, MotFixeFaireV) && s && s->EstMotCelaOuPronomDemonstratifCa() &&
          h->DonneDependantDroite(57) && (modes & 1)))
      return false;
  }
  // Kinds 3, 6 and 8 are accepted here; the conditions on convenir and parler bear on kind 4.
  if (k != 4) return true;
  if (!c->VerifieConvenirAvecEtre(h)) return false;
  // With parler, any one of three signs is enough to refuse: trait 2, a suitable preposition «de»
  // to the right, or a dependent that is «en» or a neutral demonstrative.
  if (EstMotDuNoeud(h, MotFixeParler) &&
      (h->ATraitSyntaxique(2) || h->mot->TrouveMotADroite(EstCategPrepositionDeSaufOrigine1A5, false, false) ||
       h->ADependantSelon(
           [](SArbre* n) { return ArbreEstCategPronomPersonnelEn(n) || ArbreEstPronomDemonstratifNeutre(n); }, false)))
    return false;
  return true;
}

bool VetoCoocNoeud423(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // 1.
  if ((k == 2 || k == 8) && veto::EstTeteExclue(h)) return false;
  // 2.
  if (SArbre* r = h->DonneNoyauDroit();
      r && (k == 4 || k == 7 || k == 8) && h->PrecedeDirectementAvecTrait(r, d, 2532) && !h->EstLienFigeVers(r))
    return false;
  // 3.
  if ((k == 7 || k == 8) && d->ATraitSyntaxique(4) && d->EstIlYA() && h->ATrait(2658) &&
      h->EstSujetIlImpersonnel(true, true) && !h->ATrait(2654) && h->AAttributAdjectif51Trait2509())
    return false;
  // 4.
  if ((k == 1 || k == 7 || k == 8) && h->EstRegionQuebecAvecAttributPlat()) c->DivisePoidsParDeux();
  // 5.
  if (h->EstCeEtreASonTour()) return false;
  // 6. The passive participle of a verb whose «de» + infinitive is its
  // complement takes it as that, never as a real subject («il est fatigué
  // de travailler», «il est prié de venir»).
  if (k == 8 && h->ATraitSyntaxique(1) && h->DonneCoocsSelon(4, 2532, 0)) return false;
  // Having survived vetoes 1 to 6, these kinds have no further condition. Kinds 2, 4 and 7 each
  // have their own below, and the rest are refused.
  if (k == 1 || k == 3 || k == 6 || k == 8) return true;
  if (k == 2) {
    // 7.
    if (d->DonneCategorie() == 424 || h->EstEtreAvecMieux65()) return false;
    SArbre* t = h->TrouveDansDependantsDroite(ArbreEstTempsAvecDeterminant1066Singulier, false, false);
    // A time noun among the head's right dependents vetoes the pair only if it starts exactly
    // where d ends.
    return !(t && t->DonneDebut() == d->DonneFin());
  }
  // 8.
  if (k == 4) return c->VerifieConvenirAvecEtre(h);
  if (k != 7) return false;
  // 9. The attribute of the object.
  SArbre* o = h->DonneDependantDroite(81);
  // Covers «cela fait plaisir de…»: with a bare «plaisir» as object, the infinitive is not taken
  // as attribute of the object. A subject «il» needs co-occurrence flag 8 on the head as well;
  // cela or ça does not.
  if (SArbre* s = h->DonneDependant(295);
      s && EstMotDuNoeud(h, MotFixeFaireV) && EstMotDuNoeud(o, MotFixePlaisir) && !o->EstDetermine() &&
      (s->EstMotCelaOuPronomDemonstratifCa() || (ArbreEstIlMasculinSingulier(s) && h->ACoocDrapeau(8))))
    return false;
  if (h->ATrait(2658) && h->EstSujetIlImpersonnel(false, false) && !h->ATrait(2654)) {
    // This reduction and the veto below are independent, so the weight may drop before the pair is
    // refused.
    if (h->AAttributAdjectif51Trait2509()) c->MultipliePoids(108);
    if (EstMotDuNoeud(h, MotFixeEtreV) && EstMotDuNoeud(h->DonneDependantDroite(57), MotFixeMieuxAdvCompar) &&
        (d->ATrait(2656) || d->ATrait(2670) || (EstMotDuNoeud(d, MotFixeFaireV) && d->DonneDependantDroite(50))))
      return false;
  }
  return true;
}

// Checks 2 to 5 run for every kind that passes the first, so their effects on weight and blocked
// traits stay even when the kind is refused at the end.
bool VetoCoocGroupe633Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  const typCateg cd = d->DonneCategorie();
  // 1.
  if (EstMotDuNoeud(h, MotFixeEtreV) && k != 6 && cd == 396) return false;
  // 2.
  if (!EstMotDuNoeud(h, MotFixeFier) && !EstMotDuNoeud(h, MotFixeCorrespondre) && cd == 390 &&
      d->EstNomDeNombreAvecDeterminant())
    c->MultipliePoids(44);
  // 3.
  if ((k == 3 || k == 6) && ACategorieDeMot(d, 69) &&
      d->EstProprieteEtValeurNumeriqueSup1449SaufValeurNumeriqueSup2100() && h->DonneCoocsSelon(3, 3741, 1))
    c->MultipliePoids(96);
  // 4.
  if (((h->ATrait(4090) && ACategorieDeMot(d, 131)) || ACategorieDeMot(d, 132)) && cd == 390 &&
      d->DependantsTousParmiCodes(false, {245}))
    c->traitsABloquer.Mets(MasqueTrait(7), true);
  // 5.
  c->PondereCeRelatif(d, h);
  // 6.
  if (k == 1) return d->ATraitSyntaxique(11);
  // 7.
  if (k == 3) {
    if (EstMotDuNoeud(h, MotFixeProceder) && h->ATraitSyntaxique(1)) return false;
    // A match weakens the pair without refusing it, and the penalty of the next line is applied on
    // top.
    if (EstQueDuPassifImpersonnel(h, d)) c->MultipliePoids(96);
    c->PenaliseObjetIndirectCooc(d);
    return true;
  }
  // 8.
  if (k == 6 || k == 14) {
    if (!c->AccepteSiSansMotSuivant(d, false) && h->DonneCoocsSelon(3, 2539, 1)) c->MultipliePoids(115);
    // Independent of the factor above: a pair that meets both conditions is scaled by 115 and then
    // by 108.
    if (d->EstManiereAvecComplement()) c->MultipliePoids(108);
    return true;
  }
  // Kinds other than 1, 3, 6 and 14 end here.
  return false;
}

bool VetoCoocGroupe635Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // May be null; each later use tests it first.
  SArbre* o = h->DonneDependantDroite(81);
  const typCateg cd = d->DonneCategorie();
  const bool etre = EstMotDuNoeud(h, MotFixeEtreV);
  // Holds for faire itself, whereas check 3 also lets refaire in.
  const bool faire = EstMotDuNoeud(h, MotFixeFaireV);
  // 1.
  if (d->ATraitSyntaxique(53) && k != 4 && k != 8) return false;
  // 2.
  if (h->ChercheDansDependantsDroiteAvec(EstIntroduitPar8AvecCela, d, false)) {
    // Beside such a dependent just kind 4 survives, at reduced weight, and not for category 411
    // after être.
    if (k != 4) return false;
    c->MultipliePoids(108);
    if (etre && cd == 411) return false;
  } else if (cd == 411 && (k == 2 || k == 9 || etre)) {
    // Without that dependent, category 411 is refused for kinds 2 and 9 after any head, and for
    // all kinds after être.
    return false;
  }
  // 3.
  if (ArbreEstMotFaireVOuRefaire(h)) {
    if (d->EstMotBienAvecDeterminant1066() && k != 1) return false;
    // Concerns an adjective right after «femme», «homme» or «fou». Genders are compared as bit
    // sets, so one shared bit is enough: 3 goes with 1 as well as with 2.
    if (o && o->EstMotFemmeOuHommeOuFouN() && (ACategorieDeMot(d, 109) || ACategorieDeMot(d, 112)) && o->mot &&
        d->DonneDebut() == o->mot->DonneFin() && (o->DonneGenreLex() & d->DonneGenreLex())) {
      SArbre* det = o->DonneDependantGauche(122);
      if (det && det->ATrait(1064)) return false;
    }
  }
  // 4.
  if (etre && d->EstMotMinuitOuMidi() && d->DonneDependantGauche(235)) return false;
  // 5.
  c->categorieResultat = k == 6 && h->EstEtrePassifAvecAgent(d) ? 296 : h->DonneCategorie();
  // 6.
  if (EstMotDuNoeud(h, MotFixeAvoir)) {
    if (d->EstObjetAvecComplementDeNom(h)) {
      // The pair is not accepted yet: it continues through the later checks. Taking this branch
      // also spares it the tests on «l'air».
      c->DivisePoidsParDeux();
    } else if (k == 4) {
      // The same pattern works in opposite directions: «l'air» with a determiner bars kind 4 and
      // is required of kind 2.
      if (h->EstLAirAvecDeterminant(d, false)) return false;
      if (h->ACoocDrapeauPrincipal(2) && !h->DonneDependantGauche(81) && !h->DonneDependantDroiteCoocOuFige())
        c->MultipliePoids(96);
    } else if (k == 2 && !h->EstLAirAvecDeterminant(d, false)) {
      return false;
    }
  }
  // 7. «prendre des nouvelles».
  if (EstMotDuNoeud(h, MotFixePrendre) &&
      (EstMotDuNoeud(d, MotFixeNouvelle) ||
       d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotNouveau(m); }, nullptr)) &&
      d->DonneGenreLex() == 2 && d->DonneNombreLex() == 2 && d->DependantsGaucheTousParmiCodes(true, {249, 122})) {
    SArbre* det = d->DonneDependantGauche(122);
    // A determiner with trait 1066 refuses the pair; with no determiner, or another one, the
    // checks go on.
    if (det && det->ATrait(1066)) return false;
  }
  // 8. «faire sa vie».
  if (faire && (EstMotDuNoeud(d, MotFixeVie) || d->ATrait(1364)) && h->mot && d->DonneDebut() != h->mot->DonneFin() &&
      o && !o->ATrait(2374) && !o->EstCategPronomDemonstratif121Ou120()) {
    SArbre* det = o->DonneDependantGauche(122);
    // The reverse of check 7: here it is a determiner lacking trait 1066 that refuses. An object
    // without determiner passes.
    if (det && !det->ATrait(1066)) return false;
  }
  // 9.
  if (k != 4 && h->VerifieLienAvecAutreNoeud(d, false)) c->MultipliePoids(121);
  // 10.
  if (k == 1) return d->ATraitSyntaxique(11);
  // 11.
  if (k == 2 || k == 8 || k == 9) return !veto::EstTeteExclue(h) && d->EstSansMarquesAppariees();
  // 12.
  if (k == 4) {
    if (d->EstAdjectifCoordonneAvecDeterminantPluriel() && !h->ATrait(2683)) return false;
    if (h->ATrait(4358) && d->ATrait1069Valeur128OuAutonyme() &&
        !h->TrouveRelationsParmi({287, 286, 81, 84, 57, 58, 59, 60, 61, 50, 51, 297}))
      c->MultipliePoids(102);
    // Requires the object to touch d and to have no right dependents but those of code 150.
    if (faire && o && !EstMotDuNoeud(o, MotFixeObjet) && o->mot && d->DonneDebut() == o->mot->DonneFin() &&
        o->DependantsDroiteTousParmiCodes(false, {150})) {
      SArbre* det = o->DonneDependantGauche(122);
      if (det && det->ATrait(1066)) return false;
    }
    return !h->TesteNoyauDroit(EstAdverbeInterrogatifOu) && d->EstSansMarquesAppariees();
  }
  // 13.
  if (k == 6) {
    if (h->ATrait(2658) && h->EstSujetIlImpersonnel(false, false) && etre && d->ADeterminantNonSingulierEtComplement())
      c->DivisePoidsParDeux();
    if (!c->VerifieComplementSelonTrait2658(h, d)) return false;
    // The trait is blocked before the vetoes below are known, so it stays blocked even if one of
    // them refuses the pair.
    if (ACategorieDeMot(d, 131) && d->DependantsTousParmiCodes(false, {249}))
      c->traitsABloquer.Mets(MasqueTrait(7), true);
    // The same condition gave result category 296 in check 5; accepting here exempts the agent
    // from the two vetoes that follow.
    if (h->EstEtrePassifAvecAgent(d)) return true;
    if (etre && h->mot && h->mot->EstOrigineEntre1Et5(true) && d->mot && d->mot->DonneCategorie() == 45 &&
        !d->AInfoFlexion(1677))
      return false;
    return !h->TesteNoyauDroit(EstAdverbeInterrogatifOu);
  }
  // 14.
  return false;
}

bool SArbre::EstAdjectifCoordonneAvecDeterminantPluriel() {
  if (!EstCoordinationGenre4() && !EstCoordinationGenre8()) return false;
  if (!ACategorieDeMot(this, 51) && !ACategorieDeMot(this, 205)) return false;
  SArbre* det = DonneDependantGauche(122);
  return det && det->DonneNombreLex() == 2 && det->ATrait(1064);
}

bool SArbre::ADeterminantNonSingulierEtComplement() {
  SArbre* det = DonneDependantGauche(122);
  // A missing determiner gives false; any number other than 1 qualifies, not just 2.
  if (!det || det->DonneNombreLex() == 1) return false;
  return DonneDependantDroite(150) || DonneDependantGauche(151) || DonneDependantDroite(271);
}
