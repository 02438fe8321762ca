// Veto tests of adjectival groups: attributes of the subject or of the
// object, matched against the verb's attribute classes.
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_attributs_objet.h"
#include "analyse/veto_cooc_outils.h"

using veto::MotDeCategorie;

namespace {

bool EstMotBienAdverbe(SArbre* n) { return EstMotDuNoeud(n, 305); }
bool EstCategPronomRelatifLequel142(Mot* m) { return m->DonneCategorie() == 142; }
bool EstNoeud435(SArbre* n) { return n->DonneCategorie() == 435; }
bool EstNoeud286(SArbre* n) { return n->DonneCategorie() == 286; }

}  // namespace

// A false result is the veto. A word of category 51 must pass the strict attribute test before the
// subject pronoun check gives the answer; VerifieCoocAdjectival, by contrast, also weighs the
// pair.
bool VetoCoocGroupeAdjectivalAvant(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 2) return false;
  if (MotDeCategorie(d, 51) && !c->VerifieAdjectifAttribut(h, d, true)) return false;
  return c->VerifieRepriseParPronomSujet(h, d);
}

bool VetoCoocGroupeAdjectivalApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  return c->VerifieCoocAdjectival(h, d, k);
}

// Refusals come first, then the weighting by right-hand dependants, then the choice by k: 2 runs
// the tests of an attribute of the subject, 9 those of an attribute of the object, 1 and 8 pass
// for word 181 alone under a head with trait 3527, and other values end in a veto.
bool ContexteAnalyse::VerifieCoocAdjectival(SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->DonneDependantGauche(203) && !h->DonneDependant(26) &&
      (MotDeCategorie(d->DonneDependantGauche(25), 21) || d->DonneDependantGauche(26)))
    return false;
  // Without info 1641 or a left dependant 242, a word so flagged needs a left dependant 25 that
  // carries trait 991; having no dependant 25 at all is refused too.
  if (d->MotADrapeauMorpho4(false) && !d->AInfoFlexion(1641) && !d->DonneDependantGauche(242)) {
    SArbre* x = d->DonneDependantGauche(25);
    if (!x || !x->ATrait(991)) return false;
  }
  if (h->EstLieAvecAutreLecture(d) || h->EstGroupeCateg631EtGenreBit2EtProprieteEtAutres(d)) return false;
  SArbre* s = h->DonneDependant(295);
  // The verb hanging on the right under 297 blocks the attribute when it starts at or after the
  // end of the head's word: a head ending at 10 and a verb starting at 11 give a veto. Dependants
  // without a word are let through.
  if (k == 2 && h->ATraitSerie2499(false) && s) {
    SArbre* r = h->DonneDependantDroite(297);
    if (r && r->EstVerbe() && r->mot && h->mot && r->mot->DonneDebut() >= h->mot->DonneFin()) return false;
  }
  // The two tests on trait 99 add up: a head that has it needs a d that has it as well, and that d
  // then needs a dependant 295 of category 122.
  if (h->ATraitSyntaxique(99) && !(d->DonneCategorie() == 208 && d->ATraitSyntaxique(99) && k == 2)) return false;
  if (d->ATraitSyntaxique(99) && !(s && MotDeCategorie(s, 122))) return false;
  if (EstTourVoirPire(h, d)) return false;
  PondereCoocSelonDependantsDroits(h, d, k);
  switch (k) {
    case 1:
    case 8:
      return EstMotDuNoeud(d, 181) && h->ATrait(3527);
    case 2:
      // The exclusions stand before PondereAttributAdjectival because that call changes the weight
      // as well as answering; short-circuiting keeps an excluded attribute from being weighed
      // there.
      if (d->EstAttributExclu(h, s) || d->DonneDependantGauche(33) || !PondereAttributAdjectival(d, h, s)) return false;
      return !MotDeCategorie(d, 51) || VerifieAdjectifAttribut(h, d, true);
    case 9:
      return VerifieAttributDeLObjet(d, h, s);
    default:
      return false;
  }
}

// Confronts the adjective's class (traits 981 to 986 and 990) with the head's (2499 and 2509 to
// 2513). The subject paths pass strict as true, ExclutAttributDeLObjet passes false, and the same
// pair can get opposite answers. An adjective with none of these class traits is accepted unless
// an earlier special case refuses it.
bool ContexteAnalyse::VerifieAdjectifAttribut(SArbre* h, SArbre* a, bool strict) {
  if (a->ATrait(980)) return false;
  if (EstMotDuNoeud(a, 187)) return !a->DebuteAvecSonMot(false) || !h->ChercheDansDependantsDroite(EstNoeud286, false);
  if ((EstMotDuNoeud(a, 236) || EstMotDuNoeud(a, 237)) && a->mot && a->DonneDebut() == a->mot->DonneDebut() &&
      h->TesteNoyauDroit(EstMotBienAdverbe))
    return false;
  // For these three classes a complement on the right, or one of the other contexts listed,
  // settles the matter before the head's class is looked at.
  if (ATrait981Ou982Ou990(a)) {
    if (a->DonneDependantDroite(89) || a->DonneDependantDroite(91) ||
        (ArbreSansVoisinCompatible(a) && a->TermineLaPhrase(this)) ||
        (a->AInfoFlexion(1547) && (a->DonneDependantDroite(17) || a->DonneDependantDroite(208))))
      return true;
    // Trait 990 is decided wholly inside this block, so such an adjective does not reach the class
    // tests below. The last way to acceptance also propagates trait 104 to the head, which happens
    // in strict mode alone.
    if (a->ATrait(990)) {
      if (!strict) return false;
      if (a->AccepteComplementPronominalSelonTraits(a, h)) return true;
      if (CommenceLaPhrase(h) || !h->TrouveMotPrecedent(EstCategPronomRelatifLequel142)) return false;
      PropageTrait(this, 104, h);
      return true;
    }
  }
  const bool classe2499ou2511 = h->ATrait(2511) || h->ATrait(2499);
  // With a head of trait 2509 the non-strict call succeeds; with 2499 or 2511 the strict one does.
  // A head having both kinds of trait therefore accepts either way.
  if (a->ATrait(985) || a->ATrait(981)) {
    if (h->ATrait(2509) && !strict) return true;
    if (!classe2499ou2511) return strict && a->ATrait(3537) && EstMotDuNoeud(h, 1679);
    return strict;
  }
  // Traits 986 and 982 take precedence over 983: an adjective with both 986 and 983 skips the
  // 2512/2513 test and is judged by the last three lines, as is one with 984.
  if (!a->ATrait(986) && !a->ATrait(982)) {
    if (a->ATrait(983)) {
      if (!strict) return false;
      return h->ATrait(2512) || h->ATrait(2513);
    }
    if (!a->ATrait(984)) return true;
  }
  if (h->ATrait(2510) && !strict) return true;
  if (!classe2499ou2511) return false;
  return strict;
}

// Tells a passive participle from an adjective after «être»: the word must be of category 208 and
// also have a reading of category 205, and no dependant, trait or coordination may point to the
// adjectival use.
bool SArbre::EstParticipePassifDeEtre(SArbre* h, SArbre*) {
  if (!EstMotDuNoeud(h, 1671) || h->ATraitSyntaxique(37)) return false;
  if (!MotDeCategorie(this, 208) || !mot->AAutreLectureDeCategorie(205)) return false;
  if (ATrait(2671) || ATrait(4402) || DonneDependantGauche(32) || DonneDependantGauche(242) ||
      DonneDependantDroite(324))
    return false;
  if (Coordonnant* coord = coord::EnCoordination(this)) {
    // Ours: nor is a participle coordinated with a complement (354, «en
    // colère et déçu»), whose group no passive form can span.
    if (DonneCategorie() == 51 || DonneCategorie() == 746 || DonneCategorie() == 354) return false;
    if (coord->ChercheUnMembre([](SArbre* m) { return MotDeCategorie(m, 51) && m->ATrait(2011); })) return false;
  }
  return !EstGroupeCateg631EtDependantGauche25EtCategNoeudLieAdverbe29() && !ATraitSyntaxique(99);
}

// True means that the attribute is refused. Each test stands alone, so the first that holds
// decides, and the passive participle is ruled out before the others.
bool SArbre::EstAttributExclu(SArbre* h, SArbre* sujet) {
  if (EstParticipePassifDeEtre(h, sujet)) return true;
  if (EstMotDuNoeud(h, 1569) && !EstMotDuNoeud(h->DonneDependant(81), 735)) return true;
  if (h->ASujetInverseNominal()) return true;
  if (ATrait(3836) && !EstMotDuNoeud(h, 1671)) return true;
  if (h->ChercheDansDependantsDroite(EstNoeud435, true)) return true;
  // The subject matters here: an adjective of these classes with its complement 91 is excluded
  // when the subject is the pronoun tested, not when it is a full noun.
  if (h->ATrait(2511) && MotDeCategorie(this, 51) && (ATrait(2511) || ATrait(2510) || ATrait(2509)) &&
      AComplement91SansTrait2532() && (ArbreEstMotIlEtGenreEgal1(sujet) || ArbreEstPronomDemonstratifNeutre(sujet)))
    return true;
  if (ArbreEstMotFaireVOuRefaire(h) && (ATrait(2665) || ATrait(2666))) return true;
  if (EstAutreLectureMotPourPrepEtDependantDroite91EtCategNoeudLie468() &&
      !(EstMotDuNoeud(h, 1671) && sujet && sujet->AInfoFlexion(1645)))
    return true;
  if (ATrait(3533) && h->EstAvoirLAir(this, false)) return true;
  // A marked participle after word 1751 is excluded at once with trait 21. Otherwise it is
  // excluded if the head is a verb with no dependant 81 and no right dependant 57 reported as
  // «fige».
  if (EstMotDuNoeud(h, 1751) && h->DonneCategorie() != 208 && EstParticipePasseMarque()) {
    if (ATraitSyntaxique(21)) return true;
    bool fige = false, marque = false;
    if (!h->EstVerbe() || h->DonneDependant(81) || (h->DonneDependantDroiteEtIndicateurs(57, &fige, &marque) && fige))
      return false;
    return true;
  }
  return false;
}

// Mostly adjusts the weight; the sole refusals concern a subject of category 122 with a head of
// number 2. Reductions accumulate: from 200, trait 21 gives 150, and word 39 can then give 112,
// the division dropping the remainder.
bool ContexteAnalyse::PondereAttributAdjectival(SArbre* d, SArbre* h, SArbre* sujet) {
  if (d->ATraitSyntaxique(21)) poids = static_cast<std::uint8_t>(poids * 3 / 4);
  // A noun ending the head's group that agrees with the adjective competes
  // with it, unless the pair is an attribute of «être» agreeing with its subject.
  if (h->ChercheDansDependantsDroiteCtxAvec(EstNomAccordeAvec, this, d, true) &&
      !(EstMotDuNoeud(h, 1569) && h->EstLAirAvecDeterminant(d, true))) {
    SArbre* s295 = h->DonneDependant(295);
    // Genders are bit masks, so one shared bit is agreement: 3 against 2 gives 2 and agrees, 1
    // against 2 gives 0 and does not.
    const bool accordeAuSujet = EstMotDuNoeud(h, 1671) && MotDeCategorie(d, 51) && !h->ACoocDrapeau(4) &&
                                h->DonneNombreLex() && s295 && (s295->DonneGenreLex() & d->DonneGenreLex());
    if (!accordeAuSujet) MultipliePoids(76);
  }
  if (EstMotDuNoeud(d, 39) && (EstMotDuNoeud(h, 1671) || h->ATrait(2662)))
    poids = static_cast<std::uint8_t>(poids * 3 / 4);
  if (sujet && MotDeCategorie(sujet, 122) && h->DonneNombreLex() == 2) {
    if (sujet->mot->EstOrigineEntre1Et5(true)) return false;
    const std::uint8_t modes = h->DonneTraitsVerbaux();
    const std::uint8_t temps = h->DonneTempsCompose();
    // Bit 4 of the modes suffices alone, while bit 2 needs bit 1 of the compound tense and bit 1
    // needs bit 2. Thus modes 1 with tense 2 passes, and modes 2 with tense 2 is refused.
    if (!((modes & 4) || ((modes & 2) && (temps & 1)) || ((modes & 1) && (temps & 2)))) return false;
    DivisePoidsParDeux();
  }
  if (sujet && MotDeCategorie(sujet, 45) && (MotDeCategorie(d, 51) || MotDeCategorie(d, 208)))
    EvalueAccordAdjectifNom(sujet, d);
  return true;
}
