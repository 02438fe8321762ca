// The verb-complement checks: whether a complement may attach to a verb group
// and at what weight, by the verb's mode, its subject and the complement's
// place. They write only the parser's rule state (weight, trait sets); the
// node tests only read.
#include "analyse/controles_complement_de_verbe.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/preverifications_services.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"

namespace {

bool EstMotDeCategorie(SArbre* n, typCateg c) { return n && n->mot && n->mot->DonneCategorie() == c; }

// A verb without a left core gives false, since EstMotDeCategorie accepts a null node.
bool NoyauGaucheDeCategorie(SArbre* n, typCateg c) { return EstMotDeCategorie(n->DonneNoyauGauche(), c); }

bool EstNomProbableMasculin(Mot* m, void*) { return EstNomProbableEtGenreBit1SaufOrigine1A5(m); }
bool EstNomProbableFeminin(Mot* m, void*) { return EstNomProbableEtGenreBit2SaufOrigine1A5(m); }
bool EstCategorie170(Mot* m) { return m->EstCategorie(170); }

}  // namespace

bool EstVerbeTrait2681SansCooc2(SArbre* n) { return n && n->EstVerbe() && n->ATrait(2681) && !n->ACoocDrapeau(2); }

bool SArbre::EstComparatifOuIciDevantVerbe(SArbre* y) {
  // The verbal traits must equal 16 exactly, so a verb that carries another mode bit as well does
  // not match.
  return y && y->DonneTraitsVerbaux() == 16 &&
         (DonneCategorie() == 36 || DonneCategorie() == 37 || EstMotDuNoeud(this, MotFixeIci));
}

// True accepts the pair at once, with no change of weight; false only means that the caller must
// go on testing. `o` may be null and is written in the last case alone, so the caller has to set
// it to false beforehand.
bool ContexteAnalyse::VerifiePaireIntroduite(SArbre* d, SArbre* h, bool* o) {
  if (d->ATraitSyntaxique(11) || d->ATraitSyntaxique(16)) return true;
  if (EstMotDuNoeud(d, MotFixeAinsi) || d->ATrait(1053) || d->ATrait(1010) || d->EstConjonctionDeCoordination() ||
      (d->ATrait(422) && (!h->ACoocDrapeau(1) || h->ATraitSyntaxique(12))))
    return true;
  if (d->DonneCategorie() == 1 || d->DonneCategorie() == 35) return true;
  if (d->EstComparatifOuIciDevantVerbe(h)) return true;
  if (h->ATraitSyntaxique(2) || d->EstAutreLectureMotFixeEtCategNoeud390EtDependantsTousParmiEtAutres() ||
      d->EstMotPireAdjEtCategNoeud396EtDependantsTousParmiEtAutres() || d->TrouveMotPrecedent(&EstCategorie170))
    return true;
  if (d->EstCategNoeud510EtDependantDroite42EtTrait1342EtAutres()) {
    if (o) *o = true;
    return true;
  }
  return false;
}

// Here h is the verb, d the complement and e the subject, which may be null. The tests run from
// outright acceptance to weighting, and false refuses the attachment. Without `penalise` the
// function returns before the weights and also before the last refusal, so the flag can change the
// answer as well as the weight.
bool ContexteAnalyse::VerifiePaireVerbeComplement(SArbre* h, SArbre* d, SArbre* e, bool penalise, bool* apresVirgule) {
  // An indefinite pronoun group right before a verb that also reads as a noun of its gender.
  const std::uint16_t cd = d->DonneCategorie();
  if (EstMotDeCategorie(d, 133) && (cd == 436 || cd == 390 || cd == 406) &&
      (d->DonneDependantGauche(244) || d->DonneDependantGauche(245) || d->DonneDependantGauche(249)) &&
      d->EstImmediatementAvant(h, false)) {
    const std::uint8_t genre = d->DonneGenreLex();
    // A masculine plural group is refused without looking at the verb; a masculine group of
    // another number, or a feminine one, needs a noun reading of the verb in the same gender. A
    // group with both gender bits (3) matches neither side and goes on.
    if ((genre == 1 && (d->DonneNombreLex() == 2 || h->AAutreLectureMemeEtendue(&EstNomProbableMasculin, nullptr))) ||
        (genre == 2 && h->AAutreLectureMemeEtendue(&EstNomProbableFeminin, nullptr)))
      return false;
  }
  if (VerifiePaireIntroduite(d, h, apresVirgule)) return true;
  if (cd == 383) {
    if (!d->EstCoordination() && penalise) DivisePoidsParDeux();
    return true;
  }
  if (d->EstVerbe() && d->DonneTraitsVerbaux() == 32) {
    // Only an infinitive-like group (traits exactly 32) with nothing attached loses weight, down
    // to a quarter; one with dependants passes at full weight.
    if (d->EstSansDependantPropre(false) && penalise) DivisePoidsParQuatre();
    return true;
  }
  if (EstCategorieDansGroupe(cd, 631) || !penalise) return true;
  // From here on the weights multiply: 115/128 followed by the 96/128 of the next test leaves
  // about 67 %.
  MultipliePoids(115);
  if (e && e->DonneCategorie() == 127 && e->DonneDebut() == h->DonneDebut() &&
      (EstMotDeCategorie(d, 45) || d->ChercheDependantDroiteSelon([](SArbre* n) { return EstMotDeCategorie(n, 45); }, false)))
    MultipliePoids(96);
  if (h->DonneNombreLex() & 2) {
    SArbre* introducteur = d->DonneDependantGauche(244);
    if (introducteur && introducteur->DonneCategorie() == 174 && introducteur->DonneDependantDroite(170) &&
        introducteur->AAutreLectureMemeEtendue([](Mot* autre, void*) { return EstConjonctionQueLecture(autre); },
                                               nullptr))
      DivisePoidsParDeux();
  }
  // The test on the right dependants also holds when there are none; `premier` is then null and
  // the bare «être» is halved.
  if (EstMotDuNoeud(d, MotFixeEtreV) && d->DependantsDroiteTousParmiCodes(false, {64})) {
    SArbre* premier = d->DonneDependantDroite(64);
    if (!premier || (premier->DonneCategorie() == 35 && !premier->ATrait(420))) DivisePoidsParDeux();
  }
  if (EstCategorieDansGroupe(cd, 611) && !CommenceLaPhrase(d)) {
    SArbre* introducteur = d->DonneIntroducteur();
    if (introducteur && introducteur->DonneValeurTraitOctet(421) > 108) MultipliePoids(115);
  }
  SArbre* noyau = h->DonneNoyauGauche();
  // The complement ends exactly where the verb's left core starts, so the two words touch. This
  // refusal comes last, after the weights above have been applied.
  if (noyau && noyau->DonneDebut() == d->DonneFin() && d->EstMotLendemainEtTrait1107EtSansDependantPropreEtAutres(noyau))
    return false;
  return true;
}

void ContexteAnalyse::PenaliseApresFormeVerbale(SArbre* x, bool penalise) {
  Mot* forme = x->TrouveMotPrecedent(&EstFormeVerbale);
  if (!forme || !penalise) return;
  DivisePoidsParDeux();
  // After a form of «faire» the two halvings add up, leaving a quarter of the weight.
  if (forme->EstMotFixe(MotFixeFaireV) && x->EstNomTrait2058OuVieDeterminee()) DivisePoidsParDeux();
}

// `virgule`: the complement came after a comma (the place check's out flag).
bool ContexteAnalyse::PenalisePaireVerbeGroupe(SArbre* h, SArbre* d, bool virgule) {
  if (d->EstConjonctionDeCoordination()) {
    MultipliePoids(117);
    return true;
  }
  if (h->EstSemblerBonPourPronom(d)) return true;
  // The third case of the detached group (an «être» in mode 2 with «aussi»/«si» and an agreeing subject
  // pronoun after it) waits for its «aussi»/«si» test, which answers false.
  const bool detache = CommenceLaPhrase(d) || ((d->ATraitSyntaxique(11) || d->ATraitSyntaxique(16)) &&
                                               ArbreEstMotPrecedentCategVirgule(d));
  if (detache) {
    // A detached group keeps its full weight unless every one of these conditions holds; a comma
    // already noted by the pair check is enough to spare it.
    if (!virgule && !h->ATrait(2637) && d->DonneCategorie() != 35 && d->DonneCategorie() != 36 &&
        d->EstSansMarquesAppariees() && !d->ATraitSyntaxique(11) && !d->ATraitSyntaxique(16)) {
      // The first case that matches decides: 115/128 (about 90 %), 108/128 (84 %) or 76/128 (59
      // %). A verb with mode bit 8 that reaches the last case loses nothing.
      if (h->ATraitSyntaxique(2))
        MultipliePoids(115);
      else if (EvalueComplementPrepositionnel(d, true, false, nullptr, false) || d->EstComplementDeLieuPrepositionnel(true, false))
        MultipliePoids(108);
      else if (!(h->DonneTraitsVerbaux() & 8))
        MultipliePoids(76);
    }
  } else if (d->DonneCategorie() != 279 || !EstComplementDeVerbe279(this, h, d)) {
    // A group that is not detached always pays: 108/128 in general, 89/128 for a category 279 that
    // passes its own test. That second kind is also refused outright after certain words.
    MultipliePoids(108);
  } else {
    if (d->TrouveMotPrecedent(&EstMotAvant279)) return false;
    MultipliePoids(89);
  }
  if (EstMotDuNoeud(h, MotFixeVoilaV) && ArbreEstVerbePersonneEtNombreSelonReglage(h)) MultipliePoids(96);
  return true;
}

// The order of the tests matters. A complement tied to the verb is accepted first, then the
// exclamative «que» settles its own case, then the pair check may refuse, and only afterwards does
// the verb's mode choose the weighting. `penalise` governs the weights set here.
bool ContexteAnalyse::VerifieComplementDeVerbe(SArbre* verbe, SArbre* complement, bool penalise) {
  if (complement->EstComplementLieAuVerbe(verbe)) return true;
  SArbre* sujet = verbe->DonneDependant(295);
  // With an exclamative «que» on the left, nothing further down is consulted: the complement must
  // be an independent utterance and the sentence must end as an exclamation. The weight is lowered
  // before that last test, so it stays lowered on a refusal.
  if (EstMotDuNoeud(verbe->DonneDependantGauche(70), MotFixeQueAdvExclam)) {
    if (!complement->EstEnonceIndependant(this)) return false;
    if (penalise) MultipliePoids(102);
    return FinitParExclamation();
  }
  // Must start false: the pair check can be skipped, and when it runs it only ever sets the flag
  // to true.
  bool apresVirgule = false;
  // Category 235 is refused before the pair check runs, so that refusal leaves the weight alone.
  if (complement->EstSansMarquesAppariees() && !NoyauGaucheDeCategorie(verbe, 184) &&
      (complement->DonneCategorie() == 235 ||
       !VerifiePaireVerbeComplement(verbe, complement, sujet, penalise, &apresVirgule)))
    return false;
  if (complement->ATraitSyntaxique(26)) PenaliseApresFormeVerbale(complement, penalise);
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  if (EstModeVerbalPersonnel(verbe)) {
    if (sujet) {
      // The subject starts at or after the end of the verb, so it is inverted; this costs a
      // quarter unless the verb has syntactic trait 11 or 12.
      if (penalise && sujet->DonneDebutMot() >= verbe->DonneFinMot() && !verbe->ATraitSyntaxique(12) &&
          !verbe->ATraitSyntaxique(11))
        MultipliePoids(96);
      return true;
    }
    // Runs whatever `penalise` says, so a call without penalties can still write to the parser's
    // state.
    PropageTrait(this, 74, verbe);
    if (penalise && !verbe->AAuxiliaireSelon()) return PenalisePaireVerbeGroupe(verbe, complement, apresVirgule);
    return true;
  }
  // Past the personal modes, only verbs with mode bit 8 or 16 can take the complement.
  if (!(modes & 8) && !(modes & 16)) return false;
  if (verbe->AAuxiliaireSelon()) return true;
  if (complement->EstConjonctionDeCoordination()) {
    if (penalise) MultipliePoids(117);
    return true;
  }
  if (complement->EstComparatifOuIciDevantVerbe(verbe) || complement->ATraitSyntaxique(11) ||
      EstInfinitifIntroduit(complement, verbe))
    return true;
  if (!penalise) return true;
  MultipliePoids(108);
  if (complement->EstSansMarquesAppariees() && !NoyauGaucheDeCategorie(verbe, 184)) {
    const bool verbal2681 = EstVerbeTrait2681SansCooc2(complement) ||
                            complement->ChercheDependantDroiteSelon(&EstVerbeTrait2681SansCooc2, false);
    // Combined with the 108/128 above, 51 leaves about 34 % and 76 about 50 %. The heavier penalty
    // needs the modes to equal 16 exactly; a verb that also has bit 8 gets the lighter one.
    MultipliePoids(modes == 16 && verbal2681 ? 51 : 76);
  }
  return true;
}

// ---- The attribute under «être» --------------------------------------------------------------------------

bool SArbre::EstDemonstratifAvecComplement() {
  // A node whose word is not of category 121 passes without any complement; the tests below bind
  // that category alone.
  if (!EstMotDeCategorie(this, 121)) return true;
  if (mot->EstMotFixe(MotFixeCePronDem1392)) return false;
  return DonneDependantDroite(98) || DonneDependantDroite(225) || DonneDependantDroite(150) ||
         (type != 226 && DonneDependantDroite(119));
}

bool SArbre::AdmetAttributSans11(SArbre* autre, bool option) {
  // `autre` must not be null, as it is dereferenced in the last test.
  return EstPresentatifCEst(autre, option) && !DonneDependantDroite(11) && autre->EstPronomOuGroupe632();
}

// Never refuses: it either returns or lowers the weight to 108/128. The attribute categories 488
// and 492 on one side and 454 on the other exclude each other, so the penalty falls at most once
// per call.
void ContexteAnalyse::VerifieAttributDeEtre(SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, MotFixeEtreV)) return;
  SArbre* attribut = dependant->DonneDependantDroite(271);
  if (!attribut || !attribut->EstSansMarquesAppariees() || !dependant->EstDemonstratifAvecComplement()) return;
  const std::uint16_t c = attribut->DonneCategorie();
  // For 492 the bracketed part is always true. For 488 one of its three exceptions must hold; the
  // last wants genders with no bit in common, for instance 1 against 2.
  if ((c == 488 || c == 492) && !EstParticipeAvecComplement(attribut, dependant) &&
      VerifieAttributAccorde(tete, attribut, false) &&
      (c != 488 || !attribut->EstParticipeAvecAvoirEtSujet(dependant) ||
       !dependant->DependantsDroiteTousParmiCodes(false, {271}) ||
       (TesteMotHorsParticipeA(attribut) && !(attribut->DonneGenreLex() & dependant->DonneGenreLex()))))
    MultipliePoids(108);
  if (c != 454) return;
  const std::uint16_t cd = dependant->DonneCategorie();
  SArbre* determinant = dependant->DonneDependantGauche(122);
  // A missing determiner counts as bare; only one with trait 1064 takes the group out of this
  // case, and it may still enter through the categories tested next.
  const bool groupeNu = EstCategorieDansGroupe(cd, 632) && !(determinant && determinant->ATrait(1064));
  if (!groupeNu && !EstCategorieDansGroupe(cd, 641) && cd != 112 && cd != 45) return;
  if (tete->AdmetAttributSans11(dependant, true)) MultipliePoids(108);
}
