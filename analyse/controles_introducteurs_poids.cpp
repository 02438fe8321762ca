// Checks of introducers and the groups they introduce (relations 244, 245,
// 248, 249): the infinitive after its preposition, a verbal complement by
// «à»/«de» far from its verb, a coordination under an introducer,
// «cent»/«mille» after «entre», dates, fixed expressions that no «à»/«de»
// introduces, the category of an introduced adjective, and the number after
// its preposition that is rather the determiner of the noun after it.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_profil_auteur.h"
#include "reglages/services_reglages.h"

// True when the number n is better read as the determiner of the noun after it. n has to stand
// alone, with a same-span reading as a probable determiner, and a probable noun has to follow;
// both genders must share a bit unless the noun has trait 2028, or trait 2029 under one of the two
// author profiles.
bool ContexteAnalyse::EstDeterminantSuiviDeNomAccorde(SArbre* p, SArbre* n) {
  if (n->EstCoordination() || n->nbLiens > 0 || !n->mot ||
      !n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstDeterminantProbable(m); }, nullptr))
    return false;
  Mot* w = n->TrouveMotSuivant(EstNomProbableSaufOrigine1A5);
  if (!w) return false;
  if (!(w->DonneGenre() & n->DonneGenreLex()) &&
      !(w->ATrait(2028) ||
        (w->ATrait(2029) && (EstRegionQuebecCanada(contextePerso) || EstHabiletePasMaxEtOptionSansBit2(contextePerso)))))
    return false;
  // The range test below concerns an introducer of category 5 or word 1461 before a number of
  // group 582; elsewhere gender agreement is enough.
  if ((!ACategorieDeMot(p, 5) && !EstMotDuNoeud(p, 1461)) || !EstCategorieDansGroupe(n->DonneCategorie(), 582))
    return true;
  Mot* nombre = p->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(71) || m->EstCategorie(69); });
  if (!nombre) return true;
  // The same number on both sides of p, as in «deux à deux», lowers the weight unless n is word
  // 1385 and the genders differ. Two different numbers, as in «deux à trois», return false with
  // the weight unchanged.
  if (nombre->DonneNoLexie() == n->mot->DonneNoLexie()) {
    if (EstMotDuNoeud(n, 1385) && n->DonneGenreLex() != nombre->DonneGenre()) return true;
    MultipliePoids(108);
  }
  return false;
}

// The weight is scaled on each call, even when the answer is false, so calling this twice for one
// link would count the penalty twice.
bool ContexteAnalyse::PenaliseComplementVerbalLoin(SArbre* verbe, SArbre* complement) {
  MultipliePoids(108);
  return !verbe->TermineLaPhrase(this) && complement->DonneEtatPositionDebutAnalex() >= 4;
}

// True says that the number is one of the two words, not that it was penalised: at the end of the
// sentence, or with syntactic trait 20, the weight stays whole.
bool ContexteAnalyse::PenaliseCentOuMille(SArbre* nombre) {
  if (!EstMotDuNoeud(nombre, 1373) && !EstMotDuNoeud(nombre, 1367)) return false;
  if (!nombre->TermineLaPhrase(this) && !nombre->ATraitSyntaxique(20)) DivisePoidsParDeux();
  return true;
}

// False comes from one path: a coordination that has a dependant 248 and for which
// EstSansCoordinationOuvert holds. That path leaves the weight alone; other coordinations pass at
// a reduced weight.
bool ContexteAnalyse::PenaliseCoordinationIntroduite(SArbre* groupe, SArbre* introducteur) {
  if (!groupe->EstCoordination()) return true;
  if (groupe->DonneDependant(248)) return !groupe->EstSansCoordinationOuvert();
  MultipliePoids(115);
  const std::uint16_t c = introducteur->DonneCategorie();
  // Second scaling by 115, on top of the first, for introducers of category 5, 6 or 11 when no
  // co-occurrence flag of the mask is set.
  if ((c == 5 || c == 6 || c == 11) && !groupe->ACoocDrapeau(0x7fff)) MultipliePoids(115);
  return true;
}

bool ContexteAnalyse::VerifieIntroducteurDeVerbe(SArbre* verbe, SArbre* introducteur) {
  // Equality, not a mask test: a verb carrying 16 together with another verbal trait is rejected.
  if (verbe->DonneTraitsVerbaux() != 16 || verbe->DonneDependantDroite(11) || verbe->DonneDependantDroite(275))
    return false;
  if (!EstMotDuNoeud(verbe, 1671) && EstIntroduitParDependant25(introducteur)) return false;
  // Four ways to be admitted: trait 2525; trait 2526 with compound tense 16; word 1461 without a
  // right dependant 25; or category 154.
  if (!introducteur->ATrait(2525) && !(introducteur->ATrait(2526) && verbe->DonneTempsCompose() == 16) &&
      (!EstMotDuNoeud(introducteur, 1461) || introducteur->DonneDependantDroite(25)) &&
      introducteur->DonneCategorie() != 154)
    return false;
  // Word 1447 needs a coordination, either the verb itself or a node among its right descendants;
  // other admitted introducers stop here.
  if (!EstMotDuNoeud(introducteur, 1447) || verbe->EstCoordination()) return true;
  return verbe->ChercheDansDescendantsDroite([](SArbre* n) { return n->EstCoordination(); }, false);
}

// ---- Introduced groups: fixed expressions and the introducers they admit -----------------------

bool ContexteAnalyse::EstComplementIntroduitRefuse(SArbre* nom, SArbre* p) {
  const bool de = p->DonneCategorie() == 6, a = p->DonneCategorie() == 5;
  Mot* m = nom->mot;
  if (!m) return false;
  if (de && nom->EstNouveauDevantNom(p)) return true;
  // The expression is refused when it stands apart at an edge of the sentence: p opens the
  // sentence and the group closes it or precedes a comma, or the group closes the sentence and a
  // comma precedes p.
  if (m->EstMotFixe(726) && nom->DependantsTousParmiCodes(false, {92}) && p->EstImmediatementAvant(nom, false) &&
      ((CommenceLaPhrase(p) && ArbreEstFinOuAvantVirgule(this, nom)) ||
       (nom->TermineLaPhrase(this) && ArbreEstMotPrecedentCategVirgule(p))))
    return true;
  // The refusal depends on the context before p: without an earlier word of trait 1009, or word
  // 262 or 382, these two nouns go on to the later tests.
  if (de && (m->EstMotFixe(816) || m->EstMotFixe(1089)) && nom->DebuteAvecSonMot(false) &&
      p->TrouveMotPrecedent([](Mot* w) { return w->ATrait(1009) || w->EstMotFixe(262) || w->EstMotFixe(382); }))
    return true;
  if (p->EstImmediatementAvant(nom, false) &&
      nom->AAutreLectureMemeEtendue([](Mot* w, void*) { return w->EstMotFixe(294); }, nullptr))
    return true;
  if (a) {
    if (m->CommenceParMajuscule() && m->AAutreLectureDeCategorie(68)) return true;
    if (m->EstMotFixe(942) || (m->EstMotFixe(1102) && nom->EstSansDependantPropre(false))) return true;
    if (m->EstMotFixe(927) && nom->DonneNombreLex() == 1 && p->EstImmediatementAvant(nom, false)) return true;
    if (m->EstMotFixe(1113) &&
        nom->AAutreLectureMemeEtendue([](Mot* w, void*) { return EstNomFemininOuNomPropre1811(w); }, nullptr))
      return true;
  }
  // Applies to introducers other than category 6, so it cannot move into the block above, which
  // covers category 5 alone.
  if (m->EstMotFixe(1183) && nom->EstSansDependantPropre(false) && nom->DonneNombreLex() == 1 && !de) return true;
  if (!nom->EstSansMarquesAppariees()) return true;
  if (m->EstMotFixe(1023) || m->EstMotFixe(1277) || nom->AInfoFlexion(1711) || ArbreEstMotMidiOuMinuit(nom) ||
      nom->DonneDependantGauche(317) || nom->DonneDependant(199) || nom->EstNomAvecDependant215(false))
    return true;
  if (nom->AAutreLectureMemeEtendue([](Mot* w, void*) { return w->EstMotFixe(1520); }, nullptr)) return true;
  if (SArbre* e = nom->DonneDependantGauche(151)) {
    if (EstMotDuNoeud(e, 32) && e->DonneDependantGauche(32)) return true;
    if (ACategorieDeMot(e, 51) && (EstMotDuNoeud(e, 46) || EstMotDuNoeud(e, 70))) return true;
  }
  // (The «en» that follows an undetermined noun, the «été» of an origin 1-5
  // introducer and the «est» of a fixed construction are not judged yet.)
  return false;
}

// Looks one level below the left dependant 151: word 328 as its left dependant 25 is enough, while
// a left dependant 32 counts unless the 151 node is word 180.
bool SArbre::AEpitheteDePlusOuSansPetit() {
  SArbre* e = DonneDependantGauche(151);
  if (!e) return false;
  return EstMotDuNoeud(e->DonneDependantGauche(25), 328) || (e->DonneDependantGauche(32) && !EstMotDuNoeud(e, 180));
}

// A right dependant 25 or 147 is tolerated when a right dependant 170 is there too.
bool SArbre::EstSansIncidentOuAvecConjonction() {
  if (!DonneDependantDroite(25) && !DonneDependantDroite(147)) return true;
  return DonneDependantDroite(170) != nullptr;
}

// The four listed words are admitted at full weight; trait 1257 admits others at half weight, so
// the order of the two tests matters.
bool ContexteAnalyse::EstIntroducteurDeLieuOuButAdmis(SArbre* p, SArbre*) {
  if (EstMotDuNoeud(p, 1461) || EstMotDuNoeud(p, 1454) || EstMotDuNoeud(p, 1466) || EstMotDuNoeud(p, 1474)) return true;
  if (!p->ATrait(1257)) return false;
  DivisePoidsParDeux();
  return true;
}

bool SArbre::EstPronomIndefiniAutre() {
  // Tested first so that these two words stay out even when their category would qualify.
  if (EstMotDuNoeud(this, 769) || EstMotDuNoeud(this, 1505)) return false;
  return ACategorieDeMot(this, 129) || (DonneCategorie() == 510 && ATrait(1421));
}

// The six words of the table qualify without any look at n, which may then be null. With
// avecAutres, further introducers qualify if n also reads as a plausible year.
bool SArbre::EstIntroducteurDeDate(bool avecAutres, SArbre* n, ContexteAnalyse* c) {
  static constexpr NoMotFixe kDates[] = {1445, 1432, 1430, 1442, 1440, 1474};
  for (NoMotFixe f : kDates)
    if (EstMotDuNoeud(this, f)) return true;
  if (!avecAutres) return false;
  if (!ACategorieDeMot(this, 6) && !ACategorieDeMot(this, 14) && !EstMotDuNoeud(this, 1447)) {
    // Word 1466 needs more evidence: n closes the sentence or a word of category 184 follows.
    if (EstMotDuNoeud(this, 1466)) {
      if (!n || (!n->TermineLaPhrase(c) && !n->TrouveMotSuivant([](Mot* w) { return w->EstCategorie(184); })))
        return false;
    } else if (!EstMotDuNoeud(this, 617)) {
      return false;
    }
  }
  if (!n || !n->mot || (!n->mot->EstCategorie(100) && !n->mot->AAutreLectureDeCategorie(100))) return false;
  // At least four characters and a value up to 2099: «1998» passes, «850» is too short and «2100»
  // too large.
  if (n->mot->DonneChaineTexte().Longueur() < 4) return false;
  return DonneValeurNumerale(n) <= 2099;
}

// True means categorieResultat has been set; on false it keeps its former value.
bool ContexteAnalyse::ChoisitCategorieAdjectifIntroduit(SArbre* adjectif, SArbre* p) {
  if (adjectif->EstTrait3506OuMotEnTantQueTelOuMotCommeTel() || ArbreEstNecessaireOuPossibleAvecSi(adjectif, false))
    return false;
  // Decided before the extent and doubt tests, so word 1466 yields 363 even where 220 would be
  // rejected.
  if (EstMotDuNoeud(p, 1466)) {
    categorieResultat = 363;
    return true;
  }
  if (!adjectif->FinitAvecSonMot(false) || ArbreEstLectureDouteuse(adjectif)) return false;
  // Full weight needs both an adjective reading before p and no left dependants other than 25 and
  // 20; missing either one scales the weight by 89, but the category is still given.
  if (!p->TrouveMotPrecedent(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse) ||
      !adjectif->DependantsGaucheTousParmiCodes(false, {25, 20}))
    MultipliePoids(89);
  categorieResultat = 220;
  return true;
}
