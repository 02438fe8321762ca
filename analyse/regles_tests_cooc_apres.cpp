// Co-occurrence rule tests of dependants standing after the verbal head:
// objects and attributes («mange la souris», «est content»), prepositional
// and infinitive complements («parle à Marie», «veut manger»), clauses,
// adverbs and numbers.
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"

namespace {

bool EstMotNo(SArbre* n, int numero) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(numero)); }
std::uint16_t CategorieMot(SArbre* n) { return n && n->mot ? n->mot->DonneCategorie() : 0; }

// «consister» halves a complement that is not right after its word unless
// every right dependant is of relation 64.
void PondereConsister(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  static constexpr std::uint16_t k64[] = {64};
  if (EstMotNo(h, 1609) && !(h->mot && d->DonneDebut() == h->mot->DonneFin()) &&
      !h->DependantsDroiteTousParmi(false, nullptr, nullptr, false, 1, k64))
    c->DivisePoidsParDeux();
}

// The chain of the head's last right dependants holds a node that the special pair check refuses.
bool AChaineDroitePairesSpeciales(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return h->ChercheDansDependantsDroiteCtxAvec(
      [](ContexteAnalyse* ctx, SArbre* n, SArbre* o) { return VerifiePairesSpeciales(ctx, n, o, true); }, c, d, true);
}

// A dependant with paired marks costs 70 % after «être», 90 % after another verb.
void PondereMarquesApresVerbe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!d->EstSansMarquesAppariees()) c->MultipliePoids(EstMotNo(h, 1671) ? 70 : 115);
}

// A number or year written with exactly four digits.
bool EstNombreDeQuatreCaracteres(Mot* m) {
  const std::u16string_view t = m->DonneTexte().Vue();
  if (t.size() != 4) return false;
  for (char16_t ch : t)
    if (ch < u'0' || ch > u'9') return false;
  return true;
}

}  // namespace

// ---- The base check alone, or with one condition ------------------------------------------------

bool RegleCoocSimple(ContexteAnalyse* c, SArbre* h, SArbre* d) { return VerifiePaireAvecVerbe(c, h, d); }

bool RegleCoocApresAdverbe35(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return VerifiePaireAvecVerbe(c, h, d) && c->VerifieAdverbeModifieur(h, d, false, true);
}

bool RegleCoocApresAdverbeComparatif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return VerifiePaireAvecVerbe(c, h, d) && c->VerifieAdverbeDeDegre(h, d, false);
}

bool RegleCoocApresAdverbeInterrogatif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return !d->ATrait(1003) && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresAdjectifAdverbial(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return VerifiePaireAvecVerbe(c, h, d) && d->EstSansMarquesAppariees();
}

bool RegleCoocApresCategorie249(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return EstMotNo(d, 382) && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie358(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return !d->ATraitSyntaxique(20) && !d->ATraitSyntaxique(21) && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie427(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return VerifiePaireAvecVerbe(c, h, d) && VerifiePaireEtMarque(c, h, d);
}

bool RegleCoocApresLocution(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!EstMotNo(h, 1646)) {
    if (EstMotNo(h, 1725) && h->ATraitSyntaxique(2)) return false;
    c->MultipliePoids(108);
  }
  return VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie293(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return d->type == 45 && d->DonneDependant(196) && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie375(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return d->EstSansMarquesAppariees() && !h->ASujetInverseNominal() && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie461(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return !h->ASujetInverseNominal() && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie453(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return !h->SontEtreAuParticipe(d) && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie637(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (d->DonneCategorie() == 73) c->MultipliePoids(108);
  if (d->DonneCategorie() == 74) c->MultipliePoids(51);
  return VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie366(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return (d->DonneCategorie() != 366 || EstGroupe366AvecDependant91(d)) && VerifiePaireAvecVerbe(c, h, d) &&
         d->EstSansMarquesAppariees();
}

bool RegleCoocApresCategorie362(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (h->DonneDependant(179)) return false;
  if (h->EstDebutOuApresSeparateur(true) && h->TesteNoyauDroit(ArbreEstCategDeuxPoints) && d->TermineLaPhrase(c) &&
      d->ATraitSyntaxique(51) && d->ATraitSyntaxique(52) && d->TesteNoyauDroit(ArbreEstCategNoeudGuillemet) &&
      d->TesteNoyauGauche(ArbreEstCategNoeudGuillemet))
    return false;
  return VerifiePaireAvecVerbe(c, h, d);
}

// ---- Prepositional groups ---------------------------------------------------------------------

bool RegleCoocApresCategorie633(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1.
  if (d->DonneCategorie() != 428 && AChaineDroitePairesSpeciales(c, h, d)) return false;
  if (!VerifiePaireAvecVerbe(c, h, d)) return false;
  // 2-3.
  if (d->ATraitSyntaxique(16) || VerifieDependantNonPonctue(c, h, d) || ATrait3729AvecDependantTrait3732(h, d))
    c->DivisePoidsParDeux();
  PondereConsister(c, h, d);
  // 4. «avoir» with a participle in the group that does not agree with it.
  if (EstMotNo(h, 1569)) {
    SArbre* p = d->DonneDependantDroite(150);
    if (p && CategorieMot(p) == 208 && p->DebuteAvecSonMot(false) &&
        (!(p->DonneGenreLex() & d->DonneGenreLex()) || !(p->DonneNombreLex() & DonneNombreMotVariable(d))))
      c->MultipliePoids(108);
  }
  // 5.
  if (h->TrouveDansDependantsDroite(EstParticipeAvecCooc2539, true, false)) c->MultipliePoids(108);
  return true;
}

bool RegleCoocApresCategorie635(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (c->RefuseSelonDependant138(h, d)) return false;
  SArbre* o = h->DonneDependantDroite(81);
  if (!VerifiePaireAvecVerbe(c, h, d) || EstFoisQuantifie(d) ||
      (d->DonneCategorie() != 345 && c->EvalueComplementDeTemps(h, d)))
    return false;
  if (d->ATraitSyntaxique(16) || VerifieDependantNonPonctue(c, h, d)) c->DivisePoidsParDeux();
  if (o) {
    if (EstMotNo(h, 1774) && o->ATrait(4061)) return false;
    if ((EstMotNo(o, 1270) || EstMotNo(o, 1091)) && EstMotNo(h, 1679) && d->EstPronomIndefini131SansAutreDependant())
      c->BloqueTrait(7);
  }
  PondereConsister(c, h, d);
  return c->VerifieComplementApresVerbe(h, d);
}

bool RegleCoocApresCategorie636(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  PondereMarquesApresVerbe(c, h, d);
  if (SArbre* n = d->DonneDependant(31); n && EstMotNo(n, 270) && !d->DonneDependant(26)) c->MultipliePoids(96);
  return c->VerifieComplementNominalApres(h, d, false) && VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie404(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (ArbreEstMoisSansAutreDependant(d) && !EstMotNo(h, 1585)) return false;
  if (h->EstSemaineQuantifiee(d)) return false;
  return VerifiePaireAvecVerbe(c, h, d);
}

// ---- Infinitive clauses and verbs -------------------------------------------------------------

bool RegleCoocApresCategorie419(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!d->EstSansMarquesAppariees() || h->EstInfinitifAvecDependant268(d) || h->ASujetInverseNominal()) return false;
  if (VerifieDependantNonPonctue(c, h, d)) c->DivisePoidsParDeux();
  return !h->EstAvoirAvecDependantSpecial() && VerifiePaireAvecVerbe(c, h, d) && VerifiePaireEtMarque(c, h, d);
}

bool RegleCoocApresCategorie423(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!VerifiePaireAvecVerbe(c, h, d) || h->ASujetInverseNominal()) return false;
  const bool est424 = d->DonneCategorie() == 424;
  if (!est424) {
    if (h->PrecedeDirectementAvecTrait(h->DonneNoyauDroit(false), d, 2532)) c->MultipliePoids(115);
    if (VerifieDependantNonPonctue(c, h, d)) c->DivisePoidsParDeux();
  }
  auto est423 = [](SArbre* n) { return n->DonneCategorie() == 423; };
  return (!est424 || !h->ChercheDansDependantsDroite(est423, false)) && !h->EstInfinitifAvecDependant268(d) &&
         VerifiePaireEtMarque(c, h, d);
}

bool RegleCoocApresCategorie435(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  PondereMarquesApresVerbe(c, h, d);
  return !h->ASujetInverseNominal() && VerifiePaireAvecVerbe(c, h, d) && VerifiePaireEtMarque(c, h, d);
}

bool RegleCoocApresVerbe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1-3.
  if (h->EstParticipeSansAuxiliaire() && !h->EstSansDependantPropre(false)) return false;
  if (d->ATraitSyntaxique(7) && !h->ATraitSyntaxique(8)) {
    SArbre* o = d->DonneDependant(81);
    if (CategorieMot(o) == 131) c->BloqueTrait(7);
  }
  if ((h->DonneTraitsVerbaux() & 8) && (d->DonneTraitsVerbaux() & 16) && h->FinitAvecSonMot(false)) {
    SArbre* g = d->DonneNoyauGauche();
    if (g && g->mot && g->mot->EstCategorie108Ou146A150() && g->MotDrapeauMorpho4()) c->MultipliePoids(108);
  }
  // 4-5.
  if (!VerifiePaireAvecVerbe(c, h, d) || h->DonneDependant(179) || h->EstInfinitifAvecDependant268(d)) return false;
  if (d->DonneTraitsVerbaux() == 32 || ArbreEstConditionEtCoocDrapeauEtCondition(d) || d->EstInfinitifNonIntroduit() ||
      ArbreEstProprositionInfinitiveCoordonnee(d) || c->EvalueSansChangerPoids(d, false))
    return true;
  // 6-7. An infinitive, with its negation.
  if (!d->EstVerbeInfinitifSansMarques()) return false;
  if (SArbre* n = d->DonneDependant(26); n && !d->DonneDependant(203)) {
    SArbre* a = d->DonneAuxiliaire();
    if (!EstMotNo(n, 368) || !a || !n->mot || !a->mot || n->mot->DonneDebut() < a->mot->DonneFin() ||
        !(h->ATraitSyntaxique(8) || PropageTrait(c, 91, h)))
      return false;
  }
  // 8-9.
  if (SArbre* n = d->DonneDependant(312); n && n->DonneDebut() == d->DonneDebut()) {
    if (!EstMotNo(h, 1680) || !h->ATraitSyntaxique(4)) return false;
  }
  return VerifiePaireEtMarque(c, h, d) && !d->EstTrait381AvantGroupeNominal();
}

// ---- Clauses --------------------------------------------------------------------------------

namespace {

// Heuristic of ours: a clause whose «que» stands right after the noun of a complement of the verb that names the
// matter it is about («écrire pour la facture que…», «au sujet de la facture que…», «appeler pour la lettre
// que…»: «pour» or a preposition of trait 4980), and whose verb then lacks the direct object it awaits, is the
// relative on that noun rather than the verb's completive («Je vous écris pour la facture que nous avons
// reçue.», «… au sujet de la facture n° 18 que…»). After an object the noun is the addressee of a completive («Je dis à la fille que nous avons
// mangé.»); after the time, place or means of the saying («annoncer pendant la réunion que…», «apprendre par la
// radio que…») the clause's verb is as often used without an object.
// A noun, or the number of a noun labelled by «numéro», «n°» («la facture n° 18»).
bool EstNomOuSonNumero(Mot* m) {
  if (m->EstCategorie(45)) return true;
  return m->EstCategorie(69) &&
         m->TrouveMotAGauche([](Mot* g) { return g->EstCategorie(45) && (g->ATrait(4094) || g->ATrait(1120)); },
                             false, false);
}

bool EstCompletiveApresAntecedent(SArbre* h, SArbre* d) {
  SArbre* que = d->DonneDependantGauche(103);
  if (!que || !d->ACoocDrapeauPrincipal(2) || d->ACoocDrapeau(2) || d->DonneDependant(81)) return false;
  if (!que->TrouveMotPrecedent(EstNomOuSonNumero)) return false;
  return h->TrouveDependantDroiteAvecDonneeEtRelation(
             [](SArbre* n, void* q, std::uint16_t r) {
               SArbre* introducteur = n->DonneDependantGauche(244);
               return n->DonneFin() == static_cast<SArbre*>(q)->DonneDebut() && r != 81 && r != 84 && r != 85 &&
                      (EstMotNo(introducteur, MotFixePourPrep) ||
                       (introducteur && introducteur->mot &&
                        introducteur->mot->ATrait(kTraitPrepositionDuSujetTraite)));
             },
             que, false) != nullptr;
}

// Heuristic of ours: «être» after a noun subject or «ce» takes a «que» clause
// for its attribute («le problème est que personne ne répond», «c'est que je
// suis fatigué»).
bool EstEtreAvecSujetNominal(SArbre* h) {
  SArbre* sujet = h->DonneDependantGauche(295);
  return h->mot && h->mot->EstMotFixe(MotFixeEtreV) && sujet && sujet->mot &&
         (sujet->mot->EstCategorie(45) || sujet->mot->EstCategorie(122)) && !h->DonneDependantDroite(50);
}

// «avoir peur que…», «avoir envie que…»: «avoir» and its bare noun take a «que» clause as they take «de» + infinitive.
// The typed «avoir» only: one proposed for another word («Il est temps que…» read «Il ait temps») is no locution;
// the clause right after the noun («avoir peur du noir depuis qu'…» is no «avoir peur que»).
bool EstAvoirAvecNomNu(SArbre* h, SArbre* d) {
  SArbre* nom = NomNuDAvoir(h);
  return nom && h->mot->DonneOrigine() == 0 && nom->DonneFin() == d->DonneDebut();
}

}  // namespace

bool RegleCoocApresCategorie468(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (d->EstCEstAvecSujetCe(true) || h->ASujetInverseNominal()) return false;
  // Heuristic of ours: after «à peine», «tout juste», the clause is the immediate action
  // («À peine est-il arrivé qu'il repart»), not the verb's own.
  if (SArbre* adverbe = h->DonneDependant(64); adverbe && (EstMotDuNoeud(adverbe, 281) || EstMotDuNoeud(adverbe, 437)))
    return false;
  if (h->EstNegationPortantSur(d)) {
    if (h->TrouveMotPrecedent(EstCategConjonctionDeSubordinationQue)) PropageTrait(c, 46, h);
  } else if (!h->ATrait(2587) && !EstEtreAvecSujetNominal(h) && !EstSePouvoir(h) && !EstAvoirAvecNomNu(h, d) &&
             !EstParticipeDeSentiment(h)) {
    bool drapeau2 = false;
    SArbre* o = h->DonneDependantDroiteEtIndicateurs(81, nullptr, &drapeau2);
    if (!(EstMotNo(h, 1569) || EstMotNo(h, 1643)) || !o || !drapeau2 || !o->ATrait(2587)) return false;
  }
  if (h->PrecedeDirectementAvecTrait(h->DonneNoyauDroit(false), d, 2481)) c->MultipliePoids(121);
  if (CategorieMot(d) == 205 && EstMotNo(d->DonneDependant(52), 1569) &&
      (DonneNombreMotVariable(d) != 1 || d->DonneGenreLex() != 1) &&
      h->ChercheDansDependantsDroiteAvec(ArbreEstNominalAccordeAvec, d, false))
    c->DivisePoidsParDeux();
  if (EstCompletiveApresAntecedent(h, d)) c->MultipliePoids(96);
  return VerifiePaireAvecVerbe(c, h, d);
}

// ---- Noun groups, pronoun groups and numbers --------------------------------------------------

bool RegleCoocApresCategorie632(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1.
  if (c->RefuseComplementApresVerbe(h, d) || !c->PondereComplementApresVerbe(h, d) || !VerifiePaireAvecVerbe(c, h, d))
    return false;
  // 2. «ne … pas» read as the noun «pas».
  if (EstMotNo(d, 1169) && h->DonneDependantGauche(203) && !h->DonneDependant(26) && !h->DonneDependant(268)) {
    SArbre* t = d->DonneDependantGauche(122);
    if (t && t->DonneCategorie() == 63) return false;
  }
  // 3. A coordination of three clauses or more takes no object.
  if (h->EstCoordination()) {
    auto* coordination = static_cast<Coordonnant*>(h);
    if (coordination->APlusDeDeuxMembres() && !coordination->TesteMembres(ArbreSansDependantVerbal)) return false;
  }
  // 4. «ont plein de»: «plein» read as an adjective after «avoir».
  if (h->EstAvoirTroisiemePersonnePluriel() && d->mot && (EstMotNo(d, 184) || AAutreLectureMotFixe(d->mot, 184))) {
    if (SArbre* t = d->DonneDependantGauche(122)) {
      bool f = false;
      bool juge = true;
      if (!t->EstDeterminant1068SingulierSaufDrapeauMorpho2()) {
        if (!t->ATrait(1066) || (t->mot && t->MotDrapeauMorpho2())) juge = false;
        f = true;
      }
      if (juge && h->EstImmediatementAvant(t, false) && t->EstImmediatementAvant(d, false) &&
          h->DebuteAvecSonMot(true) && ((f && CommenceLaPhrase(h)) || (!f && h->EstDebutOuApresSeparateur(true))))
        return false;
    }
  }
  // Heuristic of ours: a bare hour closing the sentence is no object of
  // «avoir» after a name opening it that reads as a common noun too: that is
  // a notice with «à» typed «a» («Réunion a 9 h.»).
  if (EstMotDuNoeud(h, MotFixeAvoir) && ACategorieDeMot(d, 90) && d->EstSansDependantPropre(false) &&
      d->TermineLaPhrase(c) && h->mot)
    if (Mot* nom = h->mot->TrouveMotAGauche([](Mot*) { return true; }, false, true);
        nom && nom->EstEnDebutDePhrase(false) && nom->TrouveLectureDeCategorie(68, false) &&
        nom->TrouveLectureDeCategorie(45, false))
      return false;
  // 5-6. The result category: an attribute of «être», or the head's own.
  SArbre* attribut = nullptr;
  if (c->DonneAttributAccordable(h, d, &attribut)) {
    c->MultipliePoids(76);
    c->categorieResultat = attribut->DonneCategorie() == 51 ? 241 : 242;
  }
  static constexpr std::uint16_t k122[] = {122};
  SArbre* r312 = h->DonneDependantDroite(312);
  if (r312 && r312->mot && r312->mot->DonneFin() == d->DonneDebut() && EstCardinalDifferentDeUn(d) &&
      d->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k122) &&
      d->EstDeterminantTrait1066MemeNombre(2)) {
    c->MultipliePoids(108);
  } else {
    c->categorieResultat = h->DonneCategorie();
  }
  // 7. «il y a» with a counted complement.
  if (h->EstIlYA(h->DonneDependantGauche(295))) {
    SArbre* r69 = h->DonneDependantDroite(69);
    if (r69 && d->DonneCategorie() == 455 && d->DonneNombreLex() == r69->DonneNombreLex()) return false;
  }
  // 8. «numéro à» followed by a number.
  if (CategorieMot(d) == 89) {
    Mot* a = d->TrouveMotSuivant(EstCategPrepositionA);
    if (a && a->TrouveMotADroite(EstCategNombre69, false, false)) return false;
  }
  return true;
}

bool RegleCoocApresCategorie641(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (h->EstEtrePassifAvecAgent(d)) return true;
  if (!d->EstSansMarquesAppariees()) return false;
  if (d->mot && d->MotDrapeauMorpho4() && d->DonnePersonne() == 4 && d->mot->AAutreLectureDeCategorie(113))
    return false;
  return c->VerifieParticuleApresVerbe(h, d) && VerifiePaireAvecVerbe(c, h, d);
}

// ---- Pronouns after the verb: imperatives and inverted subjects ------------------------------

bool RegleCoocApresPronomEn(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return VerifiePaireAvecVerbe(c, h, d) && !h->ChercheDansDescendantsDroite(ArbreNiClitiqueNiMoiToiNousVous, false) &&
         c->VerifieImperatifAvecClitique(h, d);
}

bool RegleCoocApresPronomLe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!VerifiePaireAvecVerbe(c, h, d) || h->ChercheDansDescendantsDroite(ArbreNiMoiToiNousVousNiGuillemet, false))
    return false;
  if (d->DonneNombreLex() == 1 && d->DonneGenreLex() == 1 && !d->MotADrapeauMorpho4(true) &&
      d->TrouveMotSuivant(EstMotToutSingulier))
    c->MultipliePoids(108);
  return c->VerifieImperatifAvecClitique(h, d);
}

bool RegleCoocApresPronomLui(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  static constexpr std::uint16_t k148[] = {148};
  return !h->ATrait(2671) && VerifiePaireAvecVerbe(c, h, d) && h->DependantsDroiteTousDeCategories(1, k148) &&
         c->VerifieImperatifAvecClitique(h, d);
}

bool RegleCoocApresPronom108(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  static constexpr std::uint16_t k148[] = {148};
  return VerifiePaireAvecVerbe(c, h, d) && d->EstPronomMoiToiNousVous() && h->EstPersonneCompatibleClitique(d) &&
         h->DependantsDroiteTousDeCategories(1, k148) && c->VerifieImperatifAvecClitique(h, d);
}

bool RegleCoocApresPronomY(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return VerifiePaireAvecVerbe(c, h, d) && !h->ChercheDansDescendantsDroite(ArbreNiLeLuiNiMoiToiNousVous, false) &&
         c->VerifieImperatifAvecClitique(h, d);
}

bool RegleCoocApresPronomCe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (h->ACoocDrapeau(1) || h->ATraitSyntaxiqueParmi3(2, 76, 108) || !VerifiePaireAvecVerbe(c, h, d)) return false;
  return (EstMotNo(h, 1671) || h->EstMotSemblerOuPouvoirOuDevoirV()) && !h->DonneDependant(152) &&
         c->VerifiePronomSujetApresVerbe(h, d);
}

bool RegleCoocApresPronom112(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!d->EstSansMarquesAppariees()) return false;
  // After a verb with a clitic pronoun before it, the stressed pronoun
  // repeats that clitic or the subject («Ils se sont trompés eux-mêmes»,
  // «Il le fait lui-même»): it is not a second object.
  for (int i = 0; i < h->nbLiens; ++i) {
    const LienArbre& l = h->liens[i];
    if ((l.indicateurs & kLienAGauche) && l.dependant->mot && EstPronomPersonnelComplement(l.dependant->mot))
      return false;
  }
  if (c->VerifieComplementDuVerbe(h, d, false)) c->DivisePoidsParDeux();
  return VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresPronomInterrogatif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (EstMotNo(h, 1699) && (h->DonneTraitsVerbaux() & 1) && (h->DonneTempsCompose() & 1) && (h->DonnePersonne() & 4) &&
      h->DonneNombreLex() == 1) {
    SArbre* l = h->DonneDependantGauche(203);
    const std::uint16_t cd = d->DonneCategorie();
    if (l && l->mot && l->MotDrapeauMorpho2() && l->EstImmediatementAvant(h, false) &&
        (cd == 127 || cd == 141 || cd == 144) && h->EstImmediatementAvant(d, false))
      return false;
  }
  return VerifiePaireAvecVerbe(c, h, d) && !h->ATraitSyntaxique(16) && PropageTrait(c, 6, h);
}

bool RegleCoocApresPronom113(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1-2.
  if (h->ACoocDrapeau(1) || !c->PondereJeInverse(h, d)) return false;
  // The lexicon also files the «-même» pronouns (112) and the stressed «lui»,
  // «eux» as subjects («Lui viendra»): they are never inverted ones («Dis-lui»
  // is an imperative and its object).
  if (d->mot && (d->mot->AAutreLectureDeCategorie(112) || d->mot->DonneChaine().Vue() == u"lui" ||
                 d->mot->DonneChaine().Vue() == u"eux"))
    return false;
  const bool nous = ArbreEstMotNousPronPers1411OuNsPronPers1412(d);
  if ((nous || ArbreEstMotVousPronPers1415OuVsPronPers1416(d)) && !d->MotDrapeauMorpho4() &&
      d->TrouveMotSuivant(EstMotMeme) && h->ChercheDependantGaucheSelon(nous ? ArbreMotEstNous : ArbreMotEstVous, true))
    return false;
  // 3-4.
  if (!c->VerifiePronomSujetApresVerbe(h, d) || !c->MarqueClitiqueReflechi(h, d) || h->ATraitSyntaxique(108))
    return false;
  if (h->ATraitSyntaxique(76) && !EstCategorieDansGroupe(d->DonneCategorie(), 632)) {
    if (!h->DonneDependantGauche(70)) return false;
    c->EnleveTrait(76);
  }
  // 5-6.
  SArbre* attribut = nullptr;
  if (c->DonneAttributAccordable(h, d, &attribut)) {
    c->categorieResultat = attribut->DonneCategorie() == 51 ? 241 : 242;
    return true;
  }
  // Nothing in our lexicon gives a verb the interrogative trait 12 before
  // its inverted clitic: a pronoun joined to the verb by a hyphen
  // («fait-il», «allez-vous») brings it to the new node.
  if (!PropageTrait(c, 12, h)) {
    if (!d->MotADrapeauMorpho4(true)) return false;
    c->AjouteTrait(12);
  }
  c->categorieResultat = h->DonneCategorie();
  return true;
}

bool RegleCoocApresPronomPossessif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return VerifiePaireAvecVerbe(c, h, d) && c->PonderePronomPossessif(d);
}

bool RegleCoocApresPronomIndefini133(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return (!d->EstCoordinationEtCoordinationGenre4() || d->EstCoordinationDeuxMembresDernierIndefini()) &&
         VerifiePaireAvecVerbe(c, h, d);
}

bool RegleCoocApresCategorie386(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  const std::uint16_t cat = d->DonneCategorie();
  // 1.
  if (!d->EstSansMarquesAppariees()) return cat == 386 && d->ATraitSyntaxique(23) && VerifiePaireAvecVerbe(c, h, d);
  // 2.
  if (cat == 369 && d->DonneDependantGauche(124) && !(h->ATraitSyntaxique(8) && !h->DonneDependantDroite(268)))
    return false;
  if (cat == 371 && !h->ATraitSyntaxique(8) && !h->ATraitSyntaxique(11)) return false;
  // 3.
  SArbre* t = d->DonneDependantGauche(122);
  SArbre* r119 = d->DonneDependantDroite(119);
  if (CategorieMot(d) == 129 && r119 && r119->DonneCategorie() == 404) {
    if (!c->AjouteTrait65SiSegmentMarque()) return false;
  } else if (cat == 377) {
    const std::uint16_t cm = CategorieMot(d);
    if ((!t && cm != 71 && cm != 69) || (t && !(t->ATrait(1064) && d->ATrait(1419))))
      return VerifiePaireAvecVerbe(c, h, d);
    if (!c->AjouteTrait65SiSegmentMarque()) return false;
  }
  // 4.
  if (cat == 355 && !h->ATraitSyntaxique(8) && !h->ATraitSyntaxique(11) && !h->ATraitSyntaxique(12)) return false;
  if (cat == 100 && (!d->mot || !h->mot || d->mot->DonneDebut() < h->mot->DonneFin() || !h->ATrait(2037) ||
                     !d->EstSansDependantPropre(false) || !EstNombreDeQuatreCaracteres(d->mot)))
    return false;
  return VerifiePaireAvecVerbe(c, h, d);
}
