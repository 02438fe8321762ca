// Weights of adverbs and adverbial complements of the verb: an adverb after
// «avoir»/«faire» or before an attribute, a comparative adverb, a complement
// of category 338 or 375, a cooc-made complement of the verb, an incidental
// element of relation 56; the refusals of negated complements (500), of
// sentence-initial conjunctions of a clause (254), of locution introducers and
// of adverbial complements of relation 62.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"

// Adjusts the weight of candidate attachments around a verb or group head, and rejects some
// outright. Factors are fractions of 128, so calls that lower the weight compound in whatever
// order the tests fire. Return values run in two directions: true from a Refuse function rejects
// the pair, while false from a Verifie method does. The bool Penalise methods return true on every
// path, so their only effect is on the weight held by the context. Several tests also read
// marquesCoocs, which must be filled before they run.
bool ContexteAnalyse::PenaliseAdverbeApresVerbe(SArbre* verbe, SArbre* adverbe) {
  if (adverbe->EstSansDependantPropre(false) &&
      verbe->ChercheDependantDroiteParTest(ArbreEstConditionOuCategAdjectif51EtTrait1000OuCategAdjectif51EtTrait1005,
                                           false))
    MultipliePoids(76);
  // The second factor needs the adverb to start exactly where the verb's own word ends, whatever
  // the verb's dependants cover. Both apply to an adjacent adverb: 128 becomes 108, then 108 × 115
  // >> 7 = 97.
  if (EstMotDuNoeud(verbe, 1569) || ArbreEstMotFaireVOuRefaire(verbe)) {
    MultipliePoids(108);
    if (verbe->mot && adverbe->DonneDebut() == verbe->mot->DonneFin()) MultipliePoids(115);
  }
  if (EstMotDuNoeud(verbe->DonneNoyauDroit(), 271) && !verbe->DonneDependant(203)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::PenaliseAdverbeComparatif(SArbre* verbe, SArbre* adverbe) {
  if (marquesCoocs[0] & 0x40) DivisePoidsParDeux();
  if (ArbreEstComplementAdverbialPlace(verbe, adverbe)) DivisePoidsParQuatre();
  // This stacks on the two divisions above: with all three, 128 falls to 64, 16 and then 12. Trait
  // 422 exempts the adverb, and so does a verb whose modes are exactly 16.
  if ((adverbe->ATrait(1053) || adverbe->ATrait(1010)) && adverbe->EstSansMarquesAppariees() &&
      verbe->DonneTraitsVerbaux() != 16 && !adverbe->ATrait(422))
    MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::PenaliseComplement338(SArbre* complement) {
  if (complement->DonneCategorie() == 338 && !complement->TermineLaPhrase(this)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::PenaliseComplementCooc(SArbre* complement, SArbre* verbe) {
  // An early return of true here leaves the weight untouched; the halving at the end needs every
  // one of these guards to pass.
  if (!verbe->ATrait(2658) || !verbe->ACoocDrapeauPrincipal(4) || verbe->ACoocDrapeau(2)) return true;
  if (!verbe->DonneCoocsSelon(2, 2613, 1) || !complement->ATraitSyntaxique(21)) return true;
  SArbre* g = nullptr;
  // The count of one makes g the sole left dependant, so the test on g speaks for everything to
  // the left of the complement's word.
  if (!complement->DonneDependantGaucheExclusif(152, &g, false) || !g ||
      complement->DonneNbDependantsGauche(false) != 1)
    return true;
  if (g->ATraitSyntaxique(21) && EstCategorieDansGroupe(g->DonneCategorie(), 631)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::PenaliseProposition375(SArbre* proposition) {
  if (proposition->DonneCategorie() == 375 && proposition->DonneTempsCompose() == 4) MultipliePoids(89);
  return true;
}

namespace {
bool EstNomPropreTrait1415(Mot* m, void*) { return m->EstCategorie(68) && m->ATrait(1415); }
}  // namespace

// Each test refuses on its own, and a pair that matches none is accepted. The signs go by fixed
// pairs: a head word of category 179 refuses a group 267 but lets a group 264 go on to the later
// tests.
bool ContexteAnalyse::RefuseInsertionEntreSignes(SArbre* tete, SArbre* incise) {
  const std::uint16_t d = incise->DonneCategorie();
  Mot* m = tete->mot;
  // An opening sign does not take the closing group of another kind of sign.
  if (m && EstCategorieDansGroupe(tete->DonneCategorie(), 628) && m->EstSigneOuvrant() &&
      ((m->EstCategorie(179) && d == 267) || (m->EstCategorie(178) && d == 264) ||
       (m->EstCategorie(177) && d == 266) || (m->EstCategorie(189) && d == 265)))
    return true;
  // Two nodes of category 68 are refused only when the head opens the sentence and the insertion
  // closes it; the same pair inside a longer sentence passes.
  if (d == 267 && ACategorieDeMot(tete, 68) && ACategorieDeMot(incise, 68) &&
      (VerifieAuxiliaireEtParticipe(tete, incise, false) ||
       (tete->AInfoFlexion(1524) && incise->AAutreLectureMemeEtendue(EstNomPropreTrait1415, nullptr))) &&
      CommenceLaPhrase(tete) && incise->TermineLaPhrase(this))
    return true;
  if (ACategorieDeMot(tete, 184) && d == 268) return true;
  const std::uint16_t h = tete->DonneCategorie();
  return (h == 100 || h == 69) && EstMotDuNoeud(incise, MotFixeCeDet) && incise->DependantsTousParmiCodes(true, {221, 222}) &&
         incise->mot->DonneEtatCasse() == 2;
}

void ContexteAnalyse::PenaliseIncise56(SArbre* tete, SArbre* incise) {
  if (incise->TermineLaPhrase(this) && incise->DonneCategorie() == 268 && incise->DonneDependant(82))
    DivisePoidsParDeux();
  // Independent of the halving above, so both may apply: 128 becomes 64, then 57.
  if (tete->DonneCategorie() == 184) MultipliePoids(115);
}

void PenaliseGroupeAdverbial(ContexteAnalyse* c, SArbre* tete, SArbre* element) {
  Mot* m = element->mot;
  // Introducer and head choose which other reading of the word counts. Under introducer 5,
  // category 12 always counts but 13 only with head 419; under introducer 6, category 14 always
  // counts but 15 only with head 423. A match takes 128 down to 51.
  if (SArbre* i = tete->DonneIntroducteur(); i && m && element->EstSansMarquesAppariees()) {
    const std::uint16_t h = tete->DonneCategorie();
    if ((i->DonneCategorie() == 6 &&
         (m->AAutreLectureDeCategorie(14) || (h == 423 && m->AAutreLectureDeCategorie(15)))) ||
        (i->DonneCategorie() == 5 &&
         (m->AAutreLectureDeCategorie(12) || (h == 419 && m->AAutreLectureDeCategorie(13)))))
      c->MultipliePoids(51);
  }
  const bool conjonction =
      EstCategorieDansGroupe(element->DonneCategorie(), 590) && element->EstConjonctionDeCoordination();
  if (!element->ATraitSyntaxique(20) && !conjonction && !EstMotDuNoeud(element, 268) && !EstMotDuNoeud(element, 269))
    c->MultipliePoids(108);
  // (The weight of a sentence-initial adverb waits for its word test.)
  if (tete->DonneCategorie() == 502) c->MultipliePoids(96);
}

// Only the last return can refuse; the earlier branches lower the weight at most and accept. A
// head of categories 69 or 71 keeps its full weight when a comma (184) comes before the modifier.
bool ContexteAnalyse::VerifieAdjectifOuAdverbeDePronom(SArbre* tete, SArbre* modifieur) {
  const std::uint16_t h = tete->DonneCategorie();
  if (h == 69 || h == 71) {
    if (!modifieur->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(184); })) DivisePoidsParDeux();
    return true;
  }
  if (ACategorieDeMot(tete, 124) || h == 493 || h == 455) {
    DivisePoidsParQuatre();
    return true;
  }
  // A head of category 129 is saved by trait 377, or by trait 378 if the node extends beyond its
  // own word.
  return !(ACategorieDeMot(tete, 129) && !tete->ATrait(377) && (!tete->ATrait(378) || tete->FinitAvecSonMot(false)));
}

bool ContexteAnalyse::VerifieConjonctionApresVerbe(SArbre* verbe, SArbre* conjonction) {
  // (The checks of a coordinated verb, whose shared-subject test is not
  // written yet, are left out.)
  if (CommenceLaPhrase(conjonction) &&
      verbe->ChercheDansDescendantsDroite([](SArbre* n) { return n->DonneCategorie() == 341; }, false))
    MultipliePoids(51);
  // Targets «que» after a third person singular of «être». The comparisons are equalities, so a
  // form whose mode or person value carries additional bits does not match.
  if (EstMotDuNoeud(conjonction, 480) && EstMotDuNoeud(verbe, 1671) && verbe->DonneTraitsVerbaux() == 1 &&
      verbe->DonneTempsCompose() == 1 && verbe->DonnePersonne() == 4 && verbe->DonneNombreLex() == 1) {
    SArbre* il = verbe->DonneDependantGauche(295);
    SArbre* attribut = verbe->DonneDependantDroite(50);
    if (EstMotDuNoeud(il, 1408) && il->DonneNombreLex() == 1 && il->DonneGenreLex() == 1 &&
        verbe->TrouveDependantGaucheSelonEtIndicateur([](SArbre* n) { return ACategorieDeMot(n, 150); }, nullptr,
                                                      false) &&
        attribut && attribut->DonneCategorie() == 510 && attribut->DonneDependantGauche(122))
      DivisePoidsParDeux();
  }
  // Word 481 alone can lead to a refusal: one dependant under these three relations with both
  // paired marks and syntactic trait 26 is enough.
  if (!EstMotDuNoeud(conjonction, 481)) return true;
  for (std::uint16_t r : {142, 147, 152}) {
    SArbre* d = verbe->DonneDependant(r);
    if (d && !d->EstSansMarquesAppariees() && d->ATraitSyntaxique(26)) return false;
  }
  return true;
}

bool ContexteAnalyse::RefuseComplement500(SArbre* verbe, SArbre* complement) {
  if (marquesCoocs[0] & 0x40) return true;
  SArbre* r21 = complement->DonneDependant(21);
  if (CommenceLaPhrase(complement) && ACategorieDeMot(r21, 175)) return true;
  if (!VerifiePaireCommune(this, verbe, complement, true)) return true;
  // A pair that passed the common check is still refused when the word's origin is 1 to 5 and its
  // span has a probable adjective reading.
  return complement->mot && complement->mot->EstOrigineEntre1Et5(false) &&
         complement->AAutreLectureMemeEtendue(
             [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr);
}

namespace {
// Along the chain of last right dependants (parenthetical links 321, 322
// skipped), one hangs under relation 39: a vocative closes the group.
bool FinitParApostrophe(SArbre* n) {
  while (n) {
    SArbre* suivant = nullptr;
    // Scanning from the end and stopping at the first link without kLienADroite relies on right
    // links being stored after left ones. With right links 62, 39, 321 in that order, 321 is
    // skipped and 39 answers true.
    for (int i = n->nbLiens - 1; i >= 0 && (n->liens[i].indicateurs & kLienADroite); --i) {
      const LienArbre& l = n->liens[i];
      if (l.relation == 321 || l.relation == 322) continue;
      if (l.relation == 39) return true;
      suivant = l.dependant;
      break;
    }
    // Stays null when no right link remains to follow, which ends the walk with false.
    n = suivant;
  }
  return false;
}
}  // namespace

bool ContexteAnalyse::RefuseComplementAdverbial62(SArbre* verbe, SArbre* complement) {
  // Any mark refuses here, whereas RefuseComplement500 looks at bit 0x40 alone.
  if (marquesCoocs[0]) return true;
  if (complement->DonneCategorie() == 435 && complement->IntroducteurEstMot(1461)) return true;
  if (complement->IntroducteurEstMot(1468)) {
    SArbre* negation = complement->DonneDependantDroite(26);
    // The verb's negation is consulted only if the complement has none, so a complement negated by
    // another word than 359 hides it.
    if (!negation) negation = verbe->DonneDependantGauche(26);
    if (EstMotDuNoeud(negation, 359)) return true;
  }
  if (FinitParApostrophe(complement)) return true;
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  if ((modes == 16 || modes == 32) && !VerifiePaireEtMarque(this, verbe, complement)) return true;
  if (complement->EstCEstAvecSujetCe(true)) return true;
  return complement->DonneCategorie() == 468 && complement->ATraitSyntaxique(23);
}

bool RefuseIntroducteurDeLocution(ContexteAnalyse* c, SArbre* groupe, SArbre* introducteur) {
  // An introducer of category 35 is judged by this branch alone: word 287 without dependants,
  // after a comma, in a group that ends the sentence.
  if (introducteur->DonneCategorie() == 35)
    return !(EstMotDuNoeud(introducteur, 287) && introducteur->EstSansDependantPropre(false) &&
             introducteur->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(184); }) &&
             !introducteur->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(170); }) &&
             groupe->TermineLaPhrase(c));
  return !(introducteur->ATrait(1061) && !introducteur->ATrait(1247) && groupe->EstSansMarquesAppariees() &&
           (!EstCategorieDansGroupe(groupe->DonneCategorie(), 582) || introducteur->DonneCategorie() != 154) &&
           !ArbreEstPronomIndefiniTrait1445(groupe));
}

bool RefuseConjonctionDeProposition(ContexteAnalyse* c, SArbre* proposition, SArbre* conjonction) {
  // The conjunction must open the sentence and the clause must end it; otherwise the pair is
  // refused before any finer test.
  if (!CommenceLaPhrase(conjonction) || !proposition->TermineLaPhrase(c)) return true;
  // Category 695 skips these refusals and goes straight to the final test on cardinals.
  if (conjonction->DonneCategorie() != 695) {
    if (proposition->DonneCategorie() == 151 && !EstEnFinDePhrase(proposition, c) &&
        proposition->DonneEtatPositionFin() != 41)
      return true;
    if (proposition->DonneDependantGauche(317) || EstMotDuNoeud(proposition, 1233) ||
        ArbreEstPronomIndefiniTrait1445(proposition) ||
        conjonction->EstCategNom45EtDebutDePhraseEtDependantGauche151SaufDetermine())
      return true;
  }
  // Departure: read as «refuse unless both are cardinals», the last test let no presentative attach at all; two
  // cardinals side by side are what it keeps apart.
  return ACategorieDeMot(proposition, 71) && ACategorieDeMot(conjonction->DonneNoyauDroit(), 71);
}
