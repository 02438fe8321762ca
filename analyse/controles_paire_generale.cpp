// The general pair check of complements attached to a verbal head, and the
// circumstantial-complement check it rests on.
#include "analex/predicats_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_ponctuation_limites.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"

namespace {

// Decides whether a dependent may be attached to a verbal head, and at what cost.
// VerifiePaireGenerale runs the verb check first, then VerifieComplementCirconstanciel, then its
// own rules on completed clauses, introducers and particular words. A refusal returns false at
// once; a doubtful pair stays admitted but has the context's weight scaled, and several rules may
// scale it in one call. Factors applied before a later refusal are not undone here, so the order
// of the rules matters for the weight as well as for the answer.
bool EstSeparateurSaufDeuxPoints(ContexteAnalyse* c, Mot* m) {
  return DonneEstSeparateurMemorise(c, m) && !EstCategDeuxPoints(m);
}

// «un», or a node with an «un» reading on its span.
bool EstMotUnOuLectureUn(SArbre* n) {
  return EstMotDuNoeud(n, 1385) ||
         n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1385); }, nullptr);
}

bool EstADroiteOuAGauche(Mot* m) {
  return m->EstMotFixe(277) || m->EstMotFixe(276) || m->EstMotFixe(566) || m->EstMotFixe(565);
}

// Word 187 is left out, so an adverb standing before it does not pay the price set for adverbs
// before a participle or adjective.
bool EstParticipeOuAdjectifSaufPossible(Mot* m) {
  return (m->EstCategorie(208) || m->EstCategorie(51)) && !m->EstMotFixe(187);
}

// Gender and number must equal 1 exactly, so a form whose value is 3, with more than one bit set,
// does not match. The verb reading in mode 32 must cover the same span as the adjective.
bool EstAdjectifMasculinSingulierEtVerbe32(SArbre* n) {
  return ACategorieDeMot(n, 51) && n->DonneGenreLex() == 1 && n->DonneNombreLex() == 1 && n->FinitAvecSonMot(false) &&
         n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesEgal32(m); }, nullptr);
}

// A complement of the check may not follow a completed clause among the head's last right dependents.
bool EstPropositionCompleteDansDroite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Walks down the chain of last right dependents: the head's last one, then that one's last one,
  // and so on. It ends with false when there is no further dependent or when fige comes back set.
  for (SArbre* n = tete; n;) {
    bool fige = false;
    SArbre* dernier = n->DonneDernierDependantDroite(&fige);
    if (!dernier || fige) return false;
    // A coordination is not itself tested as a clause, but the walk still goes down through it.
    if (!dernier->EstCoordination() && c->EstPropositionComplete(dernier, dependant)) return true;
    n = dernier;
  }
  return false;
}

// The last right dependent of the head (or recursively of that one) has no right 42 while the
// place adverb has a side or distance complement.
bool EstSuiviDeLocalisationDansDroite(SArbre* tete, SArbre* adverbe) {
  SArbre* r27 = adverbe->DonneDependantDroite(27);
  const bool localise = (r27 && (EstMotDuNoeud(r27, 277) || EstMotDuNoeud(r27, 276) || EstMotDuNoeud(r27, 407) ||
                                 EstMotDuNoeud(r27, 371))) ||
                        adverbe->DonneDependantDroite(183);
  if (!localise) return false;
  // Starts below the head, so the head's own right 42 is not looked at, and a head without right
  // dependents gives false. The first node in the chain lacking a right 42 settles the answer.
  for (SArbre* n = tete->DonneDernierDependantDroite(); n; n = n->DonneDernierDependantDroite()) {
    if (!n->DonneDependantDroite(42)) return true;
  }
  return false;
}

}  // namespace

// Serves both the complements here and the adverbs placed after a verb: in each case a
// circumstantial complement added to such a duration costs factor 96.
bool SArbre::EstEtreAvecDureeEnAnsOuMois() {
  SArbre* r292 = DonneDependantDroite(292);
  return EstMotDuNoeud(this, 1671) && r292 && ArbreEstAnOuMoisAvecDeterminantNumeral(r292) && ACoocDrapeau(4);
}

// Returns true on both paths; the effect is on the weight alone. The two cases exclude each other,
// so a right 225 with an unmarked dependent costs 96 and the 115 is then not looked at.
bool ContexteAnalyse::PenaliseComplementSelonDroite(SArbre* tete, SArbre* dependant) {
  if (dependant->EstSansMarquesAppariees() && tete->DonneDependantDroite(225))
    MultipliePoids(96);
  else if (tete->ChercheDansDependantsDroite(EstAdjectifMasculinSingulierEtVerbe32, true))
    MultipliePoids(115);
  return true;
}

// Flattened: the pair checks of this file make one frame.
[[gnu::flatten]] bool ContexteAnalyse::VerifiePaireGenerale(SArbre* tete, SArbre* dependant, bool sansCooc) {
  // 1. The last member of a coordinated head, with nothing after it.
  if (tete->EstCoordination()) {
    // The cast relies on the EstCoordination test just above.
    auto* co = static_cast<Coordonnant*>(tete);
    // Indices start at 0: with three members, this applies when the current one is 2. The
    // attachment then survives only if the pair passes the verb check and relation 295 is found
    // distributed over the members.
    if (co->IndiceMembreCourant == co->NbMembres - 1 && !co->ADependantApresDernierMembre(false) &&
        (!VerifiePaireAvecVerbe(this, tete, dependant) || !co->TrouveRelDistribuaySurMembres(295)))
      return false;
  }
  // 2.
  if (!VerifiePaireAvecVerbe(this, tete, dependant) || !VerifieComplementCirconstanciel(tete, dependant)) return false;
  // 3. After a completed clause, only a noun attribute's own complement.
  if (EstPropositionCompleteDansDroite(this, tete, dependant)) {
    SArbre* attribut = tete->DonneDependantDroite(50);
    SArbre* premier = nullptr;
    // The attribute must be of category 45, end exactly where the dependent starts (an end of 12
    // needs a start of 12), and have 150 as its exclusive right dependent. The value written to
    // premier is not used afterwards.
    if (!attribut || attribut->DonneCategorie() != 45 || attribut->DonneFin() != dependant->DonneDebut() ||
        !attribut->DonneDependantDroiteExclusif(150, &premier, false))
      return false;
  }
  // 4.
  if (tete->EstEtreDAccord(dependant)) return false;
  if (dependant->DonneCategorie() == 468 && tete->EstCEstAvecAttributDetermine()) return false;
  // 5. The introducer.
  if (SArbre* intro = dependant->DonneIntroducteur()) {
    // A coordinated dependent escapes this refusal.
    if (intro->ATrait(1260) && !dependant->EstCoordination()) return false;
    if (EstMotDuNoeud(intro, 1464) && tete->FinitAvecSonMot(false) &&
        (tete->DonneCoocsSelon(10, 2525, 1) || tete->DonneCoocsSelon(7, 2525, 1)))
      MultipliePoids(96);
    // Here the dependent's word also reads as 1321, without category 724 on the node. An
    // introducer of category 5 or 6 refuses it, and so does a following reading of category 53.
    // What remains needs an introducer with information 1677 or the word 1466.
    if (dependant->mot && AAutreLectureMotFixe(dependant->mot, 1321) && !ACategorieDeMot(dependant, 724)) {
      if (ACategorieDeMot(intro, 6) || ACategorieDeMot(intro, 5)) return false;
      if (dependant->FinitAvecSonMot(false) && dependant->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(53); }))
        return false;
      if (!intro->AInfoFlexion(1677) && !EstMotDuNoeud(intro, 1466)) return false;
    }
  }
  // 6. Co-occurrence kinds 6 and 7 already attached.
  const std::uint16_t cat = dependant->DonneCategorie();
  // The mask 0xC0 selects bits 6 and 7, one for each kind, so either alone (0x40 or 0x80) is
  // enough. A caller that sets sansCooc avoids this price, as do the listed categories and a 2658
  // head with introducer 1466.
  if (!sansCooc && (marquesCoocs[0] & 0xC0) && cat != 35 && cat != 389 && cat != 390 && cat != 404 && cat != 406 &&
      !(tete->ATrait(2658) && dependant->IntroducteurEstMot(1466)))
    MultipliePoids(96);
  // 7. «comme».
  if (cat == 35 && EstMotDuNoeud(dependant, 313) && !dependant->TermineLaPhrase(this) &&
      !dependant->TrouveMotSuivantPourContexte(this, EstSeparateurSaufDeuxPoints))
    MultipliePoids(108);
  // 8. «plus».
  if ((EstMotDuNoeud(dependant, 262) || EstMotDuNoeud(dependant, 386)) && tete->DonneDependantGauche(203) &&
      !tete->DonneDependant(26)) {
    // The next word decides between refusal and a mild price: a category 170 reading there
    // refuses, otherwise the pair stays at factor 108.
    if (dependant->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(170); })) return false;
    MultipliePoids(108);
  }
  // 9. «où».
  if (EstMotDuNoeud(dependant, 391) && dependant->mot && dependant->mot->EstOrigineEntre1Et5(true)) {
    if (dependant->DonneDependantDroite(147)) return false;
    // At the end of the sentence the word keeps its full weight.
    if (!dependant->TermineLaPhrase(this)) MultipliePoids(96);
  }
  return true;
}

// Refuses by returning false and otherwise scales the weight, so a true answer does not mean the
// pair came through at full weight. It runs before the other rules of the general check, whose
// factors then add to these.
bool ContexteAnalyse::VerifieComplementCirconstanciel(SArbre* tete, SArbre* dependant) {
  const std::uint16_t cat = dependant->DonneCategorie();
  // 1-2.
  if ((cat == 279 || cat == 435 || EstCategorieDansGroupe(cat, 619)) &&
      tete->ChercheDansDependantsDroiteAvec(EstAdverbeComparatifFinal, dependant, false))
    return false;
  if (dependant->EstInfinitifAvecDependant268(tete)) return false;
  // 3.
  SArbre* intro = dependant->DonneIntroducteur();
  if (intro) {
    // The count 2 passed with this table is its length; both must change together.
    static constexpr std::uint16_t k244245[] = {244, 245};
    // Refuses a second «un» after one already in the head's right nucleus, provided the dependent
    // has nothing under it but 244 and 245.
    if ((EstMotDuNoeud(intro, 1461) || ACategorieDeMot(intro, 5)) && EstMotDuNoeud(dependant, 1385) &&
        dependant->DependantsTousParmi(false, nullptr, nullptr, false, 2, k244245) &&
        tete->TesteNoyauDroit(EstMotUnOuLectureUn))
      return false;
    if (EstMotDuNoeud(intro, 1445) && EstMotDuNoeud(dependant, 1516) && !tete->ATraitSyntaxique(8))
      DivisePoidsParDeux();
  }
  // 4-5.
  if (!EstMotDuNoeud(tete, 1671) && EstIntroduitParDependant25(dependant)) return false;
  // After «suivre», category 154 refuses outright, and contre or pour is admitted only if the head
  // has a dependent 81. Trait 420 only lowers the weight.
  if (intro && ArbreEstSuivreConjugueSingulier(tete)) {
    if (ACategorieDeMot(intro, 154)) return false;
    if (ArbreEstMotContreOuPourPrep(intro) && !tete->DonneDependant(81)) return false;
    if (intro->ATrait(420)) MultipliePoids(96);
  }
  // 6.
  PenaliseComplementSelonDroite(tete, dependant);
  // 7.
  if (EstComplementCirconstanciel(dependant, tete, false) && tete->EstEtreAvecDureeEnAnsOuMois()) MultipliePoids(96);
  // 8.
  if (EstMotDuNoeud(dependant, 398) && DonneReglageRegion(contextePerso) == 2 && !tete->ATrait(2681))
    MultipliePoids(89);
  // 9. A place adverb.
  if (cat == 286) {
    // This factor adds to the ones below: an adverb hit by both pays 108 and then a quarter or 96.
    if (EstSuiviDeLocalisationDansDroite(tete, dependant)) MultipliePoids(108);
    static constexpr std::uint16_t k131[] = {131};
    if (dependant->DependantsTousParmi(false, nullptr, nullptr, false, 1, k131)) {
      // The following participle or adjective is looked for first, so a side word such as 277
      // leads to refusal only when no such reading follows the adverb.
      if (Mot* suivant = dependant->TrouveMotSuivant(EstParticipeOuAdjectifSaufPossible)) {
        if (EstNonNulSansFormeCompatible(suivant))
          DivisePoidsParQuatre();
        else
          MultipliePoids(96);
      } else if (dependant->TrouveMotSuivant(EstADroiteOuAGauche)) {
        return false;
      }
    }
  }
  // 10.
  if ((EstMotDuNoeud(tete, 1812) || EstMotDuNoeud(tete, 1630)) &&
      (dependant->ATraitSyntaxique(11) || dependant->ATraitSyntaxique(16)))
    MultipliePoids(51);
  // 11. Right after a verb of opinion or of a «que» clause, «si» introduces
  // the verb's indirect question, not a condition: only where the verb takes
  // one («je sais si tu viens»), not «il acceptera si tu viens».
  if (SArbre* r102 = dependant->DonneDependantGauche(102); r102 && !EstMotDuNoeud(r102, 463)) {
    SArbre* noyau = tete->DonneNoyauDroit();
    const bool teteOpinion = EstMotDuNoeud(tete, 1624) || EstMotDuNoeud(tete, 1812) || EstMotDuNoeud(tete, 1754) ||
                             (noyau && noyau->EstVerbe() && noyau->DonneCoocsSelon(1, 2481, 1));
    // Tested apart from opinion because both are required: a verb of opinion that lacks
    // co-occurrence 2619 keeps the conditional reading of «si».
    const bool interrogationPossible = noyau && noyau->EstVerbe() && noyau->DonneCoocsSelon(1, 2619, 1);
    // The word must also read as category 35 and start exactly where the head ends. A dependent 81
    // already on the head lifts the refusal.
    if (teteOpinion && interrogationPossible && r102->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(35); }, nullptr) &&
        r102->DonneDebut() == tete->DonneFin() && !dependant->ATraitSyntaxique(21) && !tete->ATraitSyntaxique(20) &&
        !tete->DonneDependant(81))
      return false;
  }
  // 12.
  if (cat == 293) {
    if (!EstCategorieDansGroupe(dependant->type, 636) || !dependant->DonneDependantDroite(196)) return false;
    SArbre* r = tete->DonneDependantDroite(62);
    // Relation 57 is looked at only when there is no right 62. Whichever is found counts only if
    // it ends flush with the head.
    if (!r) r = tete->DonneDependantDroite(57);
    SArbre* r25 = dependant->DonneDependantGauche(25);
    if (r && r->DonneFin() == tete->DonneFin() && r25 && r25->ATrait(3845)) return false;
  }
  return true;
}
