// Veto tests of the other node categories: complements, dates, prepositional
// and adverbial groups, clauses, stressed pronouns and nouns before the head.
#include "analyse/controles.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_vetos_paires.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

using veto::EstTeteExclue;
using veto::MotDeCategorie;

namespace {

// Judges whether a dependent d may attach to a head h under co-occurrence kind k: true keeps the
// pair, false vetoes it. Tests sort on k first or very early, then on words, categories, traits
// and agreement of the two nodes. They also act on the shared context, mostly by lowering its
// weight, now and then by propagating a trait or setting the result category, so a call has
// effects beyond its answer. Reductions multiply together, and the weight may already be lowered
// when a later condition refuses the pair.
bool DebutOuApresSeparateur(SArbre* n) { return n->EstDebutOuApresSeparateur(true); }

}  // namespace

// Context, dependent and kind play no part here: the sole ground for a veto is a head that
// coordinates the same verb.
bool VetoCoocSaufVerbesRepetes(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t) {
  return !h->EstCoordinationDeMemeVerbe();
}

// Kind 2 is treated as a direct object when d's word has category 68 and then meets the same two
// conditions as kind 1. Any other kind 2 pair reaches the last line and is refused there, since k
// is not 8.
bool VetoCoocNoeud378(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 1 || (k == 2 && MotDeCategorie(d, 68)))
    return !c->ExclutObjetDirectCooc(h, d) && h->SansSujetInverseNominal();
  return k == 8 && d->EstNoeud378AvecComplement419Cooc2617();
}

// Kinds 0 and 6 skip the quantity check: 0 is refused by the last line anyway, 6 is accepted
// without it. Kinds 1, 8 and 14 have to pass it first.
bool VetoCoocNoeud379Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // The call takes the dependent before the head, the reverse of this function's own order.
  if (k != 0 && k != 6 && !c->VerifieCoocQuantifie(d, h, k)) return false;
  if (k == 1) return !c->EvalueComplementDeMesure(h, d) && !h->DonneDependantDroite(51);
  return k == 6 || k == 8 || k == 14;
}

// With a left dependent 182, trait 1419 is enough; failing that, the left dependent 122 has to
// qualify by category 71 or 69, or by the trait 1064 test with number 1. Without a 182, d must be
// introduced by word 1447.
bool VetoCoocNoeud379Avant(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 0) return false;
  if (!d->DonneDependantGauche(182)) {
    if (!EstMotDuNoeud(d->DonneIntroducteur(), 1447)) return false;
  } else if (!d->ATrait(1419)) {
    SArbre* det = d->DonneDependantGauche(122);
    if (!det || !(MotDeCategorie(det, 71) || MotDeCategorie(det, 69) || ArbreEstDeterminantTrait1064EtNombre(det, 1)))
      return false;
  }
  // This veto stands before the scaling, so the pair it refuses does not cost the context any
  // weight.
  if (h->ATrait(2658) && h->DonneNombreLex() == 1) return false;
  c->MultipliePoids(108);
  return true;
}

bool VetoCoocGroupeNominalApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  switch (k) {
    case 1:
      return d->ATraitSyntaxique(11);
    case 2:
    case 9:
      return !EstTeteExclue(h);
    case 6:
      // Equal positions mean that the right dependent 100 touches d. The weight then falls to
      // three quarters, truncated: 101 gives 303 / 4 = 75. The line below may still refuse the
      // pair.
      if (SArbre* x = h->DonneDependantDroite(100); x && x->DonneFin() == d->DonneDebut())
        c->poids = static_cast<std::uint8_t>(c->poids * 3 / 4);
      return !c->ExclutComplementDeParticipe(h, d);
    default:
      return false;
  }
}

// True means exclude, the opposite of the veto tests, hence the negation in
// VetoCoocGroupeNominalApres. A left dependent 122 on d lifts the exclusion.
bool ContexteAnalyse::ExclutComplementDeParticipe(SArbre* h, SArbre* d) {
  if (h->DonneCategorie() != 208 && !h->EstVerbe()) return false;
  if (d->DonneDependantGauche(122)) return false;
  // A coordination is excluded whatever its word; any other node needs a word of category 45, so
  // one without a word is not excluded.
  return d->EstCoordination() || (d->mot && d->mot->EstCategorie(45, false));
}

// The pair check of complements; its preposition-group tests are those of
// that check.
bool ContexteAnalyse::VerifieGroupeCirconstanciel(SArbre* h, SArbre* d, bool penalise) {
  return VerifiePaireCommune(this, h, d, penalise);
}

bool VetoCoocGroupeNominalAvant(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 6 || d->EstVousDePolitesse(h)) return false;
  if (d->IntroducteurEstMot(1466) && !d->ATraitSyntaxique(11) && h->DonneDependantGauche(295)) return false;
  if (!c->VerifieGroupeCirconstanciel(h, d, false)) return false;
  // For word 1671 the verdict is the result of the propagation itself. It comes last so that no
  // trait is propagated for a pair already refused, and other heads never trigger it.
  return !EstMotDuNoeud(h, 1671) || PropageTrait(c, 76, h);
}

bool VetoCoocNoeud433(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 6 || k == 7) {
    SArbre* noyau = h->DonneNoyauDroit();
    if (noyau && MotDeCategorie(noyau, 51) && noyau->ATrait(2528) && d->IntroducteurEstMot(1466))
      c->poids = static_cast<std::uint8_t>(c->poids * 3 / 4);
    SArbre* sujet = h->DonneDependantGauche(295);
    if (EstMotDuNoeud(h, 1671) && MotDeCategorie(sujet, 121) && MotDeCategorie(sujet, 122) &&
        MotDeCategorie(sujet, 120) && d->IntroducteurEstMot(1468))
      PropageTrait(c, 8, h);
    // Kinds 6 and 7 pass whatever happened above: unlike in VetoCoocGroupeNominalAvant, the result
    // of PropageTrait is not consulted.
    return true;
  }
  return k == 9 && (d->IntroducteurEstMot(587) || d->IntroducteurEstMot(583));
}

bool VetoCoocGroupe637(ContexteAnalyse*, SArbre*, SArbre* d, std::uint16_t k) {
  if (k != 2 && k != 9) return false;
  if (MotDeCategorie(d, 70)) {
    const std::int64_t v = DonneValeurNumerale(d);
    // Just the values 1 to 5 start the search for a preceding word: with 3 a match vetoes the
    // pair, with 6 it passes without a search.
    if (v >= 1 && v <= 5 && d->TrouveMotPrecedent(EstMotSecondaire)) return false;
  }
  return true;
}

bool VetoCoocGroupe641(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // This penalty precedes the sorting by kind, so it also applies to pairs refused further down. A
  // left dependent 203 on the head cancels it, provided the head has no dependent 26.
  if (d->mot && d->mot->AAutreLectureDeCategorie(113) && !d->DonneDependantDroite(271) &&
      h->DonneDependantDroite(268) && !(h->DonneDependantGauche(203) && !h->DonneDependant(26)))
    c->MultipliePoids(25);
  if (ArbreEstMotNousPronPers1397OuNsPronPers1399(d) || ArbreEstMotVousPronPers1404OuVsPronPers1406(d)) {
    // The flag decides which tests a nous or vous meets. When it is set, kinds 0 and 2 are refused
    // and the others go straight to the switch; the test on subject and object concerns unflagged
    // pronouns alone.
    if (d->MotADrapeauMorpho4(false)) {
      if (k == 0 || k == 2) return false;
    } else if (k <= 2 && h->ASujetEtObjetNousVous(d) && !h->DonneDependantDroite(268)) {
      if (d->DonneDependantDroite(147)) return false;
      // Two separate grounds: a form of avoir or être whose pronoun does not end the sentence, or
      // a head of any kind with more than 5 words to its right. Five words pass, six do not.
      if ((EstMotAvoirOuEtre(h) && !d->TermineLaPhrase(c)) || h->DonneNbMotsADroite() > 5) return false;
    }
  }
  switch (k) {
    case 1:
      if (c->ExclutObjetDirectCooc(h, d)) return false;
      if (EstMotDuNoeud(h, 1569) && h->mot->EstOrigineEntre1Et5(true)) {
        if (!h->DonneDependantGauche(295)) return false;
        c->DivisePoidsParDeux();
      }
      return h->SansSujetInverseNominal();
    case 2:
    case 8:
      return !EstTeteExclue(h);
    // Kind 0 is the one kind that leaves the switch; it is judged below.
    case 0:
      break;
    default:
      return false;
  }
  if (d->DonneCategorie() == 109 && d->EstSansDependantPropre(false)) {
    if (h->EstEtrePassifAvecAgent(d)) {
      // The agent of a passive gets result category 296 and returns before the halving below.
      c->categorieResultat = 296;
      return true;
    }
    if (d->DonnePersonne() != 4) return false;
    if (d->DonneGenreLex() == 2) {
      if (d->MotADrapeauMorpho4(false)) return false;
      c->MultipliePoids(12);
    }
  }
  // Kind 0 pairs that get this far are halved, and halved again when dependent 31 is word 302: a
  // weight of 100 becomes 50, then 25.
  c->DivisePoidsParDeux();
  if (SArbre* x = d->DonneDependant(31); EstMotDuNoeud(x, 302)) c->DivisePoidsParDeux();
  return true;
}

bool VetoCoocNoeud392(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe() || d->EstVousDePolitesse(h)) return false;
  // A participle without auxiliary is settled here by kind, so none of the reductions below
  // touches it.
  if (h->EstParticipeSansAuxiliaire()) return k == 3 || k == 6 || k == 14;
  if (k == 6 || k == 14) return true;
  if (k != 3) return false;
  if (d->ATraitSyntaxique(11) || d->ATraitSyntaxique(16) || MotDeCategorie(d, 100)) return true;
  if (c->AccepteSiSansMotSuivant(d, false)) {
    c->MultipliePoids(51);
  } else {
    if (h->ATrait(3492)) return true;
    c->MultipliePoids(d->AInfoFlexion(1645) ? 89 : 64);
  }
  // The two factors of 89 never meet: the one above requires inflection 1645, this one its
  // absence. A d without 1645 can thus get 51 then 89, or 64 then 89.
  if (MotDeCategorie(d, 68) && d->AInfoFlexion(1677) && !d->AInfoFlexion(1645)) c->MultipliePoids(89);
  return true;
}

bool VetoCoocNoeud355(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 0) return false;
  if (h->ATraitSyntaxique(8) || h->ATraitSyntaxique(7)) return true;
  // Starting the sentence or following a separator costs less: a weight of 128 becomes 108 there
  // and 70 elsewhere. The product is computed before the division to limit the loss by truncation.
  c->poids = static_cast<std::uint8_t>(DebutOuApresSeparateur(d) ? c->poids * 27 / 32 : c->poids * 35 / 64);
  return true;
}

bool VetoCoocNoeud403(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  switch (k) {
    case 4:
      c->MultipliePoids(d->AInfoFlexion(1677) ? 51 : 76);
      return true;
    case 6:
      // Paired marks on d, or a place at the start or after a separator, keep most of the weight;
      // a plain d in mid-sentence gets the heavy factor 38.
      c->MultipliePoids(!d->EstSansMarquesAppariees() || DebutOuApresSeparateur(d) ? 108 : 38);
      return true;
    case 8:
      c->DivisePoidsParDeux();
      return !h->EstParticipeSansAuxiliaire();
    default:
      return false;
  }
}

bool VetoCoocNoeud407(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (d->EstVousDePolitesse(h)) return false;
  // m holds when d has neither trait 11 nor trait 16. Such a d is refused for kinds 2, 8 and 9,
  // and loses weight or is refused for kinds 4 and 6.
  const bool m = !d->ATraitSyntaxique(11) && !d->ATraitSyntaxique(16);
  if (EstMotAvoirOuEtre(h) && (k == 6 || (k == 4 && m))) return false;
  switch (k) {
    case 2:
    case 8:
    case 9:
      return !m && !(h->EstParticipeSansAuxiliaire() && k == 8);
    case 4:
      if (!m) return true;
      // Without either trait, kind 4 is possible just at the start or after a separator.
      if (!DebutOuApresSeparateur(d)) return false;
      c->MultipliePoids(EvalueTrait3722AvecComplement(c, d, h) ? 51 : 76);
      return true;
    case 6:
      if (EstMotDuNoeud(h, 1815)) return false;
      if (!m) return true;
      c->MultipliePoids(
          !d->EstSansMarquesAppariees() || DebutOuApresSeparateur(d) || h->ATraitSyntaxique(2) || h->ATrait(2637) ? 108
                                                                                                                  : 38);
      return true;
    default:
      return false;
  }
}

bool VetoCoocNom45(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 6) return true;
  if (k != 0) return false;
  if (d->DonneDependantGauche(317) || EstMotDuNoeud(d, 925) ||
      (EstMotDuNoeud(d, 593) && h->mot && h->mot->AAutreLectureDeCategorie(205)))
    return false;
  // The mood is tested first, so agreement is not computed for a head in a non-personal mood.
  return EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d);
}

bool VetoCoocNoeud468(ContexteAnalyse*, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 0) return false;
  if (h->DonneNombreLex() == 2 && !h->EstAccordableEn(h->DonneTempsCompose(), h->DonneTraitsVerbaux(), 4, 1, 0))
    return false;
  // Covers a second reading of the same extent as «peut-être»: both nodes share a head word number
  // and h's word starts at or after the end of d's. Both words are checked for null before their
  // positions are read.
  if (EstMotDuNoeud(h, 1771) && d->mot && h->mot && d->DonneNoMotTete() == h->DonneNoMotTete() &&
      h->mot->DonneDebut() >= d->mot->DonneFin() &&
      h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotPeutEtre(m); }, nullptr))
    return false;
  if (h->mot && h->mot->EstOrigineEntre1Et5(true)) {
    SArbre* aux = h->DonneAuxiliaire();
    if (aux && aux->mot && aux->mot->EstOrigineEntre1Et5(true) && aux->mot->AAutreLectureDeCategorie(5)) return false;
  }
  if (EstMotAvoirOuEtre(d) && d->DependantsDroiteTousParmiCodes(false, {26})) {
    SArbre* sujet = d->DonneDependant(295);
    // A head of person 4 is examined further only if its word also carries flag 25; other persons
    // need no flag.
    if (sujet && (h->DonnePersonne() != 4 || (h->mot && h->MotDrapeau25()))) {
      // Word 1671 makes h agree with the subject's own number and gender, whereas word 1569 below
      // tries the fixed pair 1, 1.
      if (EstMotDuNoeud(d, 1671) && h->EstAccordableEn(0, 64, 0, sujet->DonneNombreLex(), sujet->DonneGenreLex()))
        return false;
      if (EstMotDuNoeud(d, 1569) && h->EstAccordableEn(0, 64, 0, 1, 1)) return false;
    }
  }
  // Looks for a rival reading as determiner plus noun: d must have a probable noun reading and its
  // left dependent 295 a determiner reading, each over the same extent. At the start of a sentence
  // this is not tried.
  if (!EstEnDebutDePhrase(d) && d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr)) {
    SArbre* s = d->DonneDependantGauche(295);
    if (s && s->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategDeterminant53(m); }, nullptr)) return false;
  }
  return !ArbreEstMotEtreVEtTraitsVerbauxEgal2EtConditionEgal1EtAutres(h) && !h->ATraitSyntaxique(75);
}

bool VetoCoocNoeud460(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstEtreOuModalEtre(false)) return false;
  if (k == 0) return c->VerifieAccordSujetVerbe(h, d);
  return k == 1 &&
         (EstMotDuNoeud(h, 1870) || EstMotDuNoeud(h, 1771) || EstMotDuNoeud(h, 1812) || EstMotDuNoeud(h, 1773));
}

// The inflection test bears on the receiver, while dependent 258 is looked up on h.
bool SArbre::EstInfo1783AvecDependant258Coordonne(SArbre* h) {
  if (!EstInfoFlexion1783EtProprieteEgal1EtAutres()) return false;
  SArbre* x = h->DonneDependant(258);
  return x && x->EstCoordinationSaufCoordinationGenre8OuCoordinationSaufCondition();
}

bool VetoCoocAnnee(ContexteAnalyse*, SArbre* h, SArbre* d, std::uint16_t k) {
  return k == 0 && !h->EstMotComprendreEtTraitsVerbauxEgal1EtConditionEgal8EtAutres() &&
         !d->EstInfo1783AvecDependant258Coordonne(h);
}
