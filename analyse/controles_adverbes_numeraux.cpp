// Checks of «non» and «si» as adverbs, of the relation-87 group, of the
// complement of a numeral, of a determiner before a special noun and of a
// relative attached to a subject. True accepts, except for the Refuse…
// tests, whose true refuses.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_complements_mots.h"
#include "analyse/regles_tests_complements_reprises.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"

// The traits to block are set after the last possible refusal, so a refused adverb leaves
// traitsABloquer as it was.
bool ContexteAnalyse::VerifieAdverbeNonOuSi(SArbre* adverbe, SArbre* tete) {
  if (!adverbe->ATrait(3679) && !EstMotDuNoeud(adverbe, 387) && !EstMotDuNoeud(adverbe, 420)) return false;
  // This branch is for an adverb that ends at or before the start of its head. A null head, or one
  // that starts earlier, goes to the other branch, where the adverb must stand as an independent
  // statement or carry the syntactic trait 24.
  if (tete && tete->mot && adverbe->mot && tete->mot->DonneDebut() >= adverbe->mot->DonneFin()) {
    // The order matters: PropageTrait is tried only when the adverb is neither at the start of the
    // sentence nor after a separator.
    if (!EstEnDebutDePhrase(adverbe, this) && !adverbe->EstDebutOuApresSeparateur(true) &&
        !PropageTrait(this, 72, adverbe))
      return false;
  } else if (!adverbe->EstEnonceIndependantVariante(this) && !adverbe->ATraitSyntaxique(24)) {
    return false;
  }
  if (EstMotDuNoeud(adverbe, 420)) {
    if (adverbe->DonneCategorie() != 554) return false;
    traitsABloquer.Mets(MasqueTrait(18), true);
  }
  if (adverbe->DonneCategorie() == 21 || adverbe->DonneCategorie() == 30) traitsABloquer.Mets(MasqueTrait(7), true);
  return true;
}

// Without a left dependent 32, the group is judged by how it begins. pondere switches the weight
// changes only; the answer does not depend on it.
bool ContexteAnalyse::VerifieGroupeRelation87(SArbre* groupe, bool pondere) {
  if (groupe->DonneDependantDroite(25)) return false;
  if (groupe->DonneDependantGauche(32)) {
    if (pondere) MultipliePoids(108);
    return true;
  }
  // A group that begins with something other than its own word is decided here without any
  // weighing and without the position test below.
  if (!groupe->DebuteAvecSonMot(false))
    return groupe->DonneCategorie() == 472 || groupe->DonneCategorie() == 363 || groupe->EstAvecAussiOuSi();
  if (!ArbreEstDebutOuApresVirgule(groupe) && !groupe->EstDebutOuApresSeparateur(false)) return false;
  if (pondere) MultipliePoids(96);
  return true;
}

void ContexteAnalyse::PenaliseComplementDeNumeral(SArbre* numeral, SArbre* complement) {
  if (EstNumeralOrdinal(numeral)) {
    SArbre* epithete = complement->DonneDependantGauche(151);
    // An ordinal followed by an ordinal, or by a complement whose left 151 is one, is left without
    // penalty. An ordinal with another complement goes on to the penalties like a cardinal.
    if (EstNumeralOrdinal(complement) || (epithete && EstNumeralOrdinal(epithete))) return;
  }
  // This factor is cumulative: it stays applied whichever exit is taken below, including the one
  // that returns without a further penalty.
  if (!complement->EstSansMarquesAppariees() || ACategorieDeMot(complement, 68) ||
      complement->EstTrait1082OuConditionEtJourDuMoisEtAutres2())
    MultipliePoids(96);
  SArbre* det = complement->DonneDependantGauche(122);
  if (complement->ATrait(1175) && det && det->ATrait(1066) && ArbreEstJourDuMois(numeral)) return;
  auto numerique = [](SArbre* n) { return ACategorieDeMot(n, 71) || ACategorieDeMot(n, 69); };
  // One numeric word (71 or 69), in the complement or in its determiner, is enough to get the
  // halving instead of the 108.
  if (!numerique(complement) && !numerique(det)) {
    MultipliePoids(108);
    return;
  }
  DivisePoidsParDeux();
}

// True refuses. A numeral of category 75 is weighed and accepted before the other tests are looked
// at.
bool ContexteAnalyse::RefuseComplement49(SArbre* nombre, SArbre* complement) {
  if (ACategorieDeMot(nombre, 75)) {
    MultipliePoids(96);
    return false;
  }
  if (nombre->TrouveMotPrecedent(EstCategNom45EtInfoFlexion1711)) return true;
  if (Mot* m = complement->mot; m && (m->EstCategorie(119) || m->EstCategorie(120) || m->EstCategorie(129) ||
                                      m->EstCategorie(110) || m->EstCategorie(124)))
    return true;
  // The cardinal's own complement (relation 98, result 258) is not a
  // relation-49 one; that rule's weight and category are not this rule's.
  EtatContexteAnalyse etat;
  // The rule is run only for its answer. The state must be restored before either return, or the
  // changes made by the trial would stay in the context.
  SauveEtat(&etat);
  const bool cardinal = RegleComplementDuCardinal(this, nombre, complement);
  RestaureEtat(etat);
  if (cardinal) return true;
  return complement->DonneDependantGauche(199) || complement->EstNomDeMesure() || complement->ATrait(1336);
}

// True refuses. The tests up to the agreement apply to every noun; what follows them concerns word
// 863 alone.
bool ContexteAnalyse::RefuseDeterminantDeNomSpecial(SArbre* nom, SArbre* determinant) {
  if (nom->ATrait(1247) || nom->DonneDependantGauche(317) || nom->DonneDependant(199)) return true;
  // Departure: our lexicon tells the class of few nouns; one it does not
  // class may be a mass noun («de l'air», «de la peinture»), as «du» takes
  // any noun, but not after a noun, whose complement it is («le montant de la
  // facture»). A person, an animal or a place stays refused.
  if (!nom->EstAutonymeOuTrait1069() && !nom->ATrait(1189) && !nom->ATrait(4169) &&
      !(nom->mot && nom->mot->EstDrapeau8()) && !nom->AInfoFlexion(1721) &&
      (nom->AInfoFlexionNominaleCourante() || determinant->TrouveMotPrecedent(EstCategNom45)))
    return true;
  SArbre* epithete = nom->DonneDependantGauche(151);
  if (epithete && (epithete->ATrait(992) || epithete->ATrait(993))) return true;
  // Both calls report a mismatch, so either one being true refuses the determiner.
  if (EvalueAccordAdjectifNom(nom, determinant) || nom->EstNombreIncompatibleAvecVariante(determinant)) return true;
  if (!EstMotDuNoeud(nom, 863)) return false;
  SArbre* jour = nom->DonneDependantGauche(215);
  if (!jour) return false;
  const std::int64_t valeur = DonneValeurNumerale(jour);
  // The refused sequence is determiner, number, noun, each touching the next. A number of 1 or 31
  // between them refuses, while 0 or 32 does not, and neither does a number separated from the
  // noun by another word.
  return valeur >= 1 && valeur <= 31 && determinant->EstImmediatementAvant(jour, false) &&
         jour->EstImmediatementAvant(nom, false);
}

// The category of the clause chooses the rule. The subject is tested first, so a rule is not run
// for a subject its clause does not admit.
bool ContexteAnalyse::VerifieRelativeDuSujet(SArbre* sujet, SArbre* proposition) {
  const typCateg s = sujet->DonneCategorie();
  const bool sujetAdmis = s == 120 || s == 333 || s == 510 || EstCategorieDansGroupe(s, 582);
  switch (proposition->DonneCategorie()) {
    case 481:
    case 482:
      // The subject is narrower here than in the other cases: category 120 and group 582 do not
      // open this rule by themselves.
      return (s == 510 || s == 333) && RegleComplementProposition481(this, sujet, proposition);
    case 483:
    case 484:
      return sujetAdmis && RegleComplement483(this, sujet, proposition);
    case 454:
    case 480:
    case 488:
    case 492:
      return sujetAdmis && RegleComplementNominal(this, sujet, proposition);
    case 485:
      return sujetAdmis && RegleComplement485(this, sujet, proposition);
    default:
      return false;
  }
}

// ---- Groups introduced by «entre» and «en» -----------------------------------------------

bool ContexteAnalyse::PenaliseEntreCoordination(SArbre* complement) {
  // A node that is not a coordination is searched through all its links, depth first, and the
  // first true answer stops the search. A coordination ends the descent: its own links are not
  // visited.
  if (!complement->EstCoordination()) {
    for (std::uint8_t i = 0; i < complement->nbLiens; ++i)
      if (PenaliseEntreCoordination(complement->liens[i].dependant)) return true;
    return false;
  }
  if (complement->EstCoordinationGenre8()) {
    MultipliePoids(89);
    return true;
  }
  // Genre 4 is reported without touching the weight, unlike genre 8 above. A coordination of
  // another genre answers false, and the search goes on with the next link of the caller.
  return complement->EstCoordinationGenre4();
}

// False refuses, and comes from two places only, both for a determiner of trait 1066 with gender 1
// or number 2. All other paths accept, with or without a change of weight.
bool ContexteAnalyse::VerifieEnDevantDeterminant(SArbre* groupe, SArbre* determinant, SArbre* preposition) {
  if (EstMotDuNoeud(groupe, 1516)) {
    MultipliePoids(108);
    return true;
  }
  if (!determinant) {
    if (ACategorieDeMot(groupe, 45) &&
        groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(68) && m->DonneInfoFlexion(1560); },
                                         nullptr))
      DivisePoidsParDeux();
    return true;
  }
  if (!determinant->ATrait(1066)) return true;
  // The modes are compared for equality: a reading that has 32 together with other modes does not
  // count.
  const bool verbe32 = groupe->AAutreLectureMemeEtendue(
      [](Mot* m, void*) { return (m->EstCategorie(151) || m->EstCategorie(206)) && m->DonneModes() == 32; }, nullptr);
  if (determinant->DonneGenreLex() == 1 || determinant->DonneNombreLex() == 2) {
    if (!preposition->EstImmediatementAvant(determinant, false)) return false;
    if (!verbe32) {
      // This multiplies the weight by 27/32, rounded down: 100 gives 2700 >> 5 = 84. The product
      // is computed in unsigned int, and even 255 gives 215, so the cast back to eight bits loses
      // nothing.
      poids = static_cast<std::uint8_t>((poids * 27u) >> 5);
      return true;
    }
    MultipliePoids(89);
    // With the verb reading present, the noun and its determiner must share a number bit; the
    // weight has already been changed when this refuses.
    return (groupe->DonneNombreLex() & determinant->DonneNombreLex()) != 0;
  }
  if (groupe->EstNomAvecComplementDeLieu()) return true;
  // The two reductions add up: a group with the verb reading gets this factor and then the halving
  // as well.
  if (verbe32) MultipliePoids(12);
  DivisePoidsParDeux();
  return true;
}

namespace {
bool ADependantDroiteCoordination(SArbre* n) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    // Links to the left are skipped, so a coordinated determiner placed before the noun does not
    // count.
    if ((l.indicateurs & kLienADroite) && l.dependant && l.dependant->EstCoordination()) return true;
  }
  return false;
}
bool EstConjonction157Ou164(Mot* m) { return m->EstCategorie(157) || m->EstCategorie(164); }
}  // namespace

bool ContexteAnalyse::VerifieEntreDevantGroupe(SArbre* groupe, SArbre* preposition, SArbre* determinant) {
  // A plural or closed group: «entre» takes it as it is.
  const bool variable = !groupe->EstSegmentDePhrase(false);
  // One reason is enough to accept the group here, and the branch can then only change the weight.
  // The refusals are in the other branch, for a group that shows neither plural nor coordination.
  if (!EstMotDuNoeud(preposition, 1447) || groupe->EstCoordination() || groupe->EstPronomDistributif() ||
      (variable && ((groupe->DonneNombreSem(false) & 2) || (determinant && (determinant->DonneNombreLex() & 2)))) ||
      ADependantDroiteCoordination(groupe)) {
    if (determinant && determinant->EstCoordinationGenre4() && ArbreEstDebutOuApresVirgule(preposition) &&
        static_cast<Coordonnant*>(determinant)->TesteMembres(ArbreEstNumerique))
      MultipliePoids(108);
  } else {
    if (groupe->EstAutonymeOuNonVariable(false) || groupe->TrouveMotPrecedent(EstConjonction157Ou164)) return false;
    // This code accepts the group before its determiner and number are looked at, so it must stay
    // above the next test.
    if (groupe->AInfoFlexion(CalculeCodeCompose(581, 1454))) return true;
    if ((determinant && !determinant->EstDeterminantPluriel()) || groupe->DonneNombreLex() == 1) return false;
  }
  if (groupe->EstCoordination()) {
    auto* coord = static_cast<Coordonnant*>(groupe);
    SArbre* r = coord->TrouveRelDistribuay(271);
    // The penalty waits until the current member is the last one: with three members, the index
    // must be 2. Earlier members are let through unweighed.
    if (r && coord->IndiceMembreCourant == coord->NbMembres - 1 && r->DonneNombreLex() == 1) {
      if (coord->EstCoordinationGenre8()) {
        SArbre* membre = coord->DonneDernierMembreSimple();
        if (!membre) return true;
        // For genre 8 the penalty also needs a last member with a singular determiner or one that
        // passes the trait 1072 test; otherwise the group is accepted at its present weight.
        if (!ArbreADeterminantSingulierOuUn(membre) && !ArbreEstTrait1072Espace(membre->DonneDependantGauche(122)))
          return true;
      }
      MultipliePoids(96);
    }
  }
  return true;
}

namespace {
bool EstPrepositionPlein(const SArbre* preposition) {
  return preposition->DonneCategorie() == 4 && preposition->mot && preposition->mot->DonneLemme().Vue() == u"plein";
}
// The preposition «plein» before the determiner «de»: it takes a determined
// group only («plein les poches»), «plein de» is the determiner of quantity.
bool EstPleinDevantDe(const SArbre* preposition, const SArbre* det) {
  return EstPrepositionPlein(preposition) && det && det->mot && det->mot->DonneLemme().Vue() == u"de";
}
}  // namespace

// The refusals come first and the weighing after, so a group refused by «plein» is turned away
// before any weight is touched. Words 1447 and 1445 each have their own check, and the rest
// applies to a group that passed it.
bool ContexteAnalyse::VerifieGroupeIntroduitParPreposition(SArbre* groupe, SArbre* preposition) {
  SArbre* det = groupe->DonneDependantGauche(122);
  if (EstPleinDevantDe(preposition, det)) return false;
  // «plein» as a preposition takes a noun group («plein les poches»), never a
  // clause: «il y en a plein qui partent» is the pronoun and its relative.
  if (EstPrepositionPlein(preposition) && groupe->EstVerbe()) return false;
  if (EstMotDuNoeud(preposition, 1447)) {
    if (!VerifieEntreDevantGroupe(groupe, preposition, det)) return false;
  } else if (EstMotDuNoeud(preposition, 1445) && !VerifieEnDevantDeterminant(groupe, det, preposition)) {
    return false;
  }
  if (EstMotDuNoeud(preposition, 1466) && (groupe->DonneCategorie() == 285 || groupe->DonneCategorie() == 439) && det &&
      det->ATrait(1066) && det->DonneNombreLex() == 1 && det->DonneGenreLex() == 1 &&
      EstMotDuNoeud(groupe->DonneDependantGauche(20), 382)) {
    // Each value is compared with exactly 2, and the weight is halved once even if both match. The
    // return that follows skips the later adjustments for this construction.
    if (groupe->DonneGenreLex() == 2 || groupe->DonneNombreLex() == 2) DivisePoidsParDeux();
    return true;
  }
  if (!det) return true;
  SArbre* epithete = groupe->DonneDependantDroite(150);
  // The factor applies only when all five conditions hold; the last one asks for an epithet that
  // goes on after its own word, so a bare one is left alone.
  if (epithete && groupe->AdmetRegimeAvec(preposition, true, 5, 2616) && !groupe->EstLienFigeVers(epithete) &&
      !epithete->AInfoFlexion(1641) && !epithete->FinitAvecSonMot(false))
    MultipliePoids(115);
  if (preposition->DonneCategorie() == 4 &&
      preposition->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr)) {
    // x is the piece that would directly follow the preposition: the left 127 of a determiner of
    // category 254, or the determiner itself when it is of category 6. It stays null for other
    // determiners, and the weight is then kept.
    SArbre* x = nullptr;
    if (det->DonneCategorie() == 254 && det->DonneDependantGauche(127))
      x = det->DonneDependantGauche(127);
    else if (det->DonneCategorie() == 6)
      x = det;
    // The two must touch, the end of the preposition being the start of x. The shift divides the
    // weight by four and rounds down: 100 becomes 25, and a weight under 4 becomes 0.
    if (x && preposition->mot && preposition->mot->DonneFin() == x->DonneDebut())
      poids = static_cast<std::uint8_t>(poids >> 2);
  }
  return true;
}
