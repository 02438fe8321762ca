/*
 * Decides, rule by rule, whether a candidate head and a candidate dependant may be joined: false
 * rejects the pair, true accepts it. Along the way a test may multiply or halve the weight held by
 * the shared ContexteAnalyse, block a trait, or set categorieResultat. Weight changes accumulate,
 * and one made before a later refusal is not undone here, so the order of checks and weighings
 * matters. Number and gender are read as bit masks: `&` asks for overlap, while `==` demands that
 * exact value. The epithet rules mostly end in shared checks of the context such as
 * VerifieEpithete; the later rules treat incises, list markers and notes, often by their place in
 * the sentence.
 */
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements_pronoms.h"
#include "analyse/controles_epithetes.h"
#include "analyse/controles_incidents.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/reponses_verbe_sujet.h"
#include "constantes/groupes_categories.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

// A null node or a node without a word gives false here and in AInfoFlexionE. The negated form
// `!EstMotE(tete, …)` therefore refuses a head that has no word.
bool EstMotE(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool AInfoFlexionE(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// The relation-366 condition of the relatives after a noun: a right
// dependant 91 of another category than 552 and 468, or of 468 with
// syntactic trait 1 and without traits 53 and 4.
bool ARelative91Admise(SArbre* relative) {
  // Dependants of another category than 366 pass at once, so callers can apply this to every
  // dependant without testing the category first.
  if (relative->DonneCategorie() != 366) return true;
  SArbre* r91 = relative->DonneDependantDroite(91);
  if (!r91) return false;
  const std::uint16_t c = r91->DonneCategorie();
  if (c != 552 && c != 468) return true;
  return c == 468 && r91->ATraitSyntaxique(1) && !r91->ATraitSyntaxique(53) && !r91->ATraitSyntaxique(4);
}

}  // namespace

// ---- Epithets after their noun ----------------------------------------------------------------

bool RegleEpitheteDeGroupeNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // This refusal comes first because the branch below can accept without passing through the
  // checks at the end of the method.
  if (tete->ATraitSyntaxique(53)) return false;
  // A special path for a head that opens the sentence or follows a separator, has neither a left
  // dependant 244 nor a dependant 122, and whose dependant fails EstSansMarquesAppariees. It goes
  // straight to VerifieEpithete and skips the quantified-noun, 390/99 and other-reading checks
  // below.
  if (tete->EstDebutOuApresSeparateur(false) && !tete->DonneDependantGauche(244) && !tete->DonneDependant(122) &&
      !dependant->EstSansMarquesAppariees() && !tete->EstCoordination() && !ArbreEstLectureDouteuse(dependant) &&
      !(dependant->mot && dependant->mot->EstOrigineEntre1Et5(false)) && !tete->EstExpressionDeDate()) {
    // Disagreement only weighs here, it does not refuse. Number masks 1 and 2 give 1 & 2 = 0, so
    // the factor 96 applies; masks 3 and 2 give 2, which counts as agreement. A mismatch in number
    // and gender together still applies the factor once.
    const std::uint8_t nd = dependant->DonneNombreLex(), nt = tete->DonneNombreLex();
    if (!(nd & nt) || !(dependant->DonneGenreLex() & tete->DonneGenreLex())) c->MultipliePoids(96);
    return c->VerifieEpithete(tete, dependant, true);
  }
  // A dependant failing EstSansMarquesAppariees gets past this point only under a coordinated
  // head, and only if it ends the sentence and passes DebuteAvecSonMot.
  if (!dependant->EstSansMarquesAppariees() &&
      !(tete->EstCoordination() && dependant->TermineLaPhrase(c) && dependant->DebuteAvecSonMot(true)))
    return false;
  // An accepted coordination without determiner replaces the quantified-noun check:
  // EstNomQuantifieAdmis is asked only when the first answer is no.
  const bool coordination = c->EstCoordinationSansDeterminant(tete, dependant);
  if (!coordination && !c->EstNomQuantifieAdmis(tete, dependant, true)) return false;
  if (tete->DonneCategorie() == 390 && tete->DonneDependantDroite(99)) return false;
  if (tete->EstLieAvecAutreLecture(dependant)) return false;
  // Coordinated heads (step 5) are weighed by the coordination node.
  return c->VerifieEpithete(tete, dependant, true);
}

bool RegleEpitheteDeGroupe436(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Asked before delegating because the general rule has an early path that returns without making
  // this check.
  if (tete->EstLieAvecAutreLecture(dependant)) return false;
  return RegleEpitheteDeGroupeNominal(c, tete, dependant);
}

bool RegleDernierOuProchain(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The right dependant 141 is mandatory, and the null test must stay ahead of the call on it in
  // the chain. Number is tested as a bit, so a head with mask 1 or 3 passes and one with mask 2
  // does not.
  SArbre* r141 = tete->DonneDependantDroite(141);
  return dependant->EstDernierProchainOuPasse() && (tete->DonneNombreLex() & 1) && r141 &&
         r141->EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison(tete);
}

bool RegleEpitheteNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if (ArbreEstNecessaireOuPossibleAvecSi(dependant, false) || c->RefuseEpitheteDeNomPropre(tete, dependant) ||
      tete->EstLieAvecAutreLecture(dependant))
    return false;
  // Final answer for trait 996: none of the weights below, not even the last two, reaches such a
  // dependant.
  if (dependant->ATrait(996)) return tete->EstComplementDroitSansMarques(dependant);
  // 3.
  const bool sansMarques = dependant->EstSansMarquesAppariees();
  // From here a single cascade: the first branch that matches decides alone, so the order of the
  // branches is part of the rule. Words 53 and 80 are never refused in this branch, only weighed
  // when EstSansMarquesAppariees holds.
  if (EstMotE(dependant, 53) || EstMotE(dependant, 80)) {
    if (sansMarques) c->MultipliePoids(96);
  } else if (tete->EstNomAvecEpitheteNominalisable(dependant) || dependant->EstAdjectifAvecComplement()) {
    c->MultipliePoids(96);
  } else if (EstMotE(dependant, 1679)) {
    // With inflection info 1783 on the head, the answer hangs on the paired marks: refused when
    // EstSansMarquesAppariees holds, halved otherwise. Without 1783 the pair is kept with factor
    // 108.
    if (AInfoFlexionE(tete, 1783)) {
      if (sansMarques) return false;
      c->DivisePoidsParDeux();
    } else {
      c->MultipliePoids(108);
    }
  } else if (dependant->ATrait(1417) || dependant->ATrait(2151)) {
    // Word 105 must touch the head. Ends are exclusive positions: a head ending at 3 accepts a
    // dependant starting at 3 and refuses one starting at 4.
    if (EstMotE(dependant, 105) && tete->DonneFin() != dependant->DonneDebut()) return false;
  } else if (EstMotE(dependant, 1643) && dependant->DonneDependantDroite(98)) {
    static constexpr std::uint16_t kCodes[] = {212, 209};
    // All three conditions are required, and the right dependants of the head may only stand in
    // relations 212 and 209. No weight is applied when they hold.
    if (!dependant->EstEnonceIndependant(c) || !AInfoFlexionE(tete, 1645) ||
        !tete->DependantsDroiteTousParmi(false, nullptr, nullptr, false, 2, kCodes))
      return false;
  } else {
    // `seul` and `accole` are two independent exemptions from the weighing that follows. Both need
    // inflection info on the head: 1645 for the first, 1692 for the second.
    const bool seul = (EstMotE(dependant, 223) || (dependant->mot && dependant->mot->DonneCategorie() == 112)) &&
                      AInfoFlexionE(tete, 1645);
    SArbre* gauche = dependant->DonneNoyauGaucheStrict();
    // Contact alone is not enough: a strict left nucleus whose word has category 184 cancels the
    // exemption, while a missing nucleus or one without a word leaves it standing.
    const bool accole = AInfoFlexionE(tete, 1692) && dependant->DonneDebut() == tete->DonneFin() &&
                        !(gauche && gauche->mot && gauche->mot->DonneCategorie() == 184);
    if (!seul && !accole) {
      // The ordinary case. A head without 1677 and without a right dependant 180 gets factor 115
      // twice; with a 180 the weight is also halved between the two.
      c->MultipliePoids(115);
      if (tete->DonneDependantDroite(180)) c->DivisePoidsParDeux();
      if ((dependant->DonneNombreLex() & 2) && !tete->EstDetermine() && AInfoFlexionE(tete, 1524)) {
        SArbre* r212 = tete->DonneDependantDroite(212);
        // For a dependant carrying number bit 2 after an undetermined head with info 1524, a right
        // dependant 212 sharing any number bit refuses the pair. Masks 3 and 2 share bit 2, so
        // they refuse; masks 1 and 2 share none.
        if (r212 && (r212->DonneNombreLex() & dependant->DonneNombreLex())) return false;
      }
      // The second factor is spared only when the head has info 1677 and no preceding word of
      // category 53 is found.
      if (!AInfoFlexionE(tete, 1677) || tete->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53; }))
        c->MultipliePoids(115);
    }
  }
  // 4-6.
  if (SArbre* r150 = tete->DonneDependantDroite(150); r150 && r150->ATrait(996)) c->MultipliePoids(19);
  // Like the weighing for relation 150 just above, this adds to whatever the cascade did, since
  // the accepted branches all fall through to here.
  if (tete->DonneCategorie() == 523 && !dependant->EstSansDependantPropre(true)) c->MultipliePoids(108);
  return true;
}

bool RegleEpitheteDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: the possessive adjective «leur» never follows its
  // noun; after one it is the pronoun of the verb («le concert leur a plu»).
  if (EstMotDuNoeud(dependant, MotFixeLeurAdj) || EstNomCherDevantPersonne(tete, dependant)) return false;
  // An answer that stands for a «que» clause completes a verb of saying, not
  // a participle that qualifies a noun («Les enfants dit que non»).
  if (ACategorieDeMot(dependant, 208)) {
    // The refusal needs the adverb to be attached as right dependant 64; a participle without one
    // goes on to the normal check.
    SArbre* adverbe = dependant->DonneDependantDroite(64);
    if (adverbe && EstDansListe(adverbe->mot, kListeReponsesElliptiques)) return false;
  }
  // Comes before the halving and the blocked trait, so a refused pair gets neither of them from
  // this method.
  if (!c->VerifieEpithete(tete, dependant, false)) return false;
  if (EstCategorieDansGroupe(tete->DonneCategorie(), 728)) {
    // A head in group 728 has the weight halved, with one exemption that needs all three facts:
    // category 724, no compatible neighbour, and a preceding word of category 53.
    const bool autonyme = tete->DonneCategorie() == 724 && !ArbreAVoisinCompatible(tete) &&
                          tete->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53; });
    if (!autonyme) c->DivisePoidsParDeux();
  }
  c->BloqueTrait(7);
  return true;
}

bool RegleEpitheteDeDate(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Refusal precedes the weighing for hour nouns, so pairs turned away here keep their weight
  // untouched by PenaliseNomHoraireEpithete.
  if (tete->RefuseEpitheteDeNomDeTemps(dependant)) return false;
  c->PenaliseNomHoraireEpithete(tete, dependant);
  return c->VerifieEpithete(tete, dependant, false);
}

bool RegleEpitheteDeTitre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The head must have at least one of the traits 1202, 1206 and 1207; one is enough.
  if (dependant->DonneCategorie() == 323 || ArbreEstNecessaireOuPossibleAvecSi(dependant, false) ||
      !(tete->ATrait(1202) || tete->ATrait(1206) || tete->ATrait(1207)))
    return false;
  return c->VerifieEpithete(tete, dependant, false);
}

bool RegleEpitheteDePremier(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->EstLieAvecAutreLecture(dependant)) return false;
  // Gender is compared for equality, not by bit: a head whose mask is 3, covering both values, is
  // refused.
  if (!EstMotE(tete, 1366) || tete->DonneGenreLex() != 2) return false;
  // First of three independent weighings by 96, which may all apply. A head opening the sentence
  // with a dependant of category 208, and no probable-noun reading, gets the factor twice.
  if (dependant->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return EstNomProbable(m) && !m->EstOrigineEntre1Et5(false); }, nullptr))
    c->MultipliePoids(96);
  // Opening the sentence and lacking a preceding category 53 word with gender bit 2 count as one
  // reason, so they never add up to two factors.
  if (CommenceLaPhrase(tete) ||
      !tete->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53 && (m->DonneGenre() & 2); }))
    c->MultipliePoids(96);
  if (dependant->DonneCategorie() != 51 || !dependant->EstSansDependantPropre(true)) c->MultipliePoids(96);
  return true;
}

bool RegleEpitheteDuPossessif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Two cases accepted without weighing: word 201, bare and in contact with the head, or a
  // dependant with both syntactic traits 21 and 20. Any other dependant must be an independent
  // statement and takes factor 96.
  if ((EstMotE(dependant, 201) && dependant->EstSansDependantPropre(true) && dependant->EstSansMarquesAppariees() &&
       tete->DonneFin() == dependant->DonneDebut()) ||
      (dependant->ATraitSyntaxique(21) && dependant->ATraitSyntaxique(20)))
    return true;
  if (!dependant->EstEnonceIndependant(c)) return false;
  c->MultipliePoids(96);
  return true;
}

bool RegleEpitheteDeCelui(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotE(tete, 1498) || !tete->EstSansDependantPropre(true)) return false;
  if (c->RefuseAdjectifIncomplet(tete, dependant)) return false;
  // Where EstSansMarquesAppariees fails, the result takes the category of the head. This is set
  // before the next check, which can still refuse.
  if (!dependant->EstSansMarquesAppariees()) c->categorieResultat = tete->DonneCategorie();
  if (tete->EstLieAvecAutreLecture(dependant)) return false;
  // A dependant with dependants of its own is accepted as it stands; a bare one is left to
  // PondereDependantNu, whose answer becomes the answer of the rule.
  if (!dependant->EstSansDependantPropre(true)) return true;
  return PondereDependantNu(c, tete, dependant);
}

// Same check as RegleEpithetePossible, which passes true as last argument; that flag is the only
// difference between the two rules.
bool RegleEpithetePossibleDeGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieNoeud285AvecDeterminant(tete, dependant, false);
}

bool RegleSoussigne(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotE(dependant, 1826)) return false;
  if (!dependant->EstSansDependantPropre(false)) c->MultipliePoids(76);
  // The head must be bare and exactly of person 1; a right dependant 147 on the dependant refuses.
  return tete->EstSansDependantPropre(true) && tete->DonnePersonne() == 1 && !dependant->DonneDependantDroite(147);
}

bool RegleTourEpithete(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Both nodes must be bare, and relation 56 is excluded on each side. Gender must equal 2, so a
  // head of mask 3 fails.
  return tete->EstSansDependantPropre(true) && dependant->EstSansDependantPropre(true) &&
         !tete->DonneDependantDroite(56) && !dependant->DonneDependantDroite(56) && EstMotE(tete, 1319) &&
         !tete->EstCoordination() && tete->DonneGenreLex() == 2 && dependant->ATrait(996);
}

bool RegleOrdinalApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const bool independant = dependant->EstEnonceIndependant(c);
  // Sorts the pairs onto two paths. An independent dependant, a head of category 68, or a
  // dependant with neither trait 1082 nor word 1389 takes the first, where only independence
  // accepts. A head of category 68 with a dependant that is not independent is thus refused.
  const bool f = (tete->mot && tete->mot->DonneCategorie() == 68) || independant ||
                 (!dependant->ATrait(1082) && !EstMotE(dependant, 1389));
  if (f) {
    if (!independant) return false;
    c->MultipliePoids(89);
    return true;
  }
  // Reached only by dependants that are not independent and have trait 1082 or are word 1389; with
  // both, the trait decides which weight applies.
  if (dependant->ATrait(1082)) {
    if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(108); }, nullptr)) return false;
    c->MultipliePoids(96);
  } else {
    c->MultipliePoids(83);
  }
  static constexpr std::uint16_t k150[] = {150};
  // A head ending at 5 takes a bare dependant starting at 5. If the dependant starts at 6, it
  // needs trait 1082, and the head needs trait 3559 with right dependants limited to relation 150.
  return dependant->EstSansDependantPropre(true) &&
         (tete->DonneFin() == dependant->DonneDebut() ||
          (dependant->ATrait(1082) && tete->ATrait(3559) &&
           tete->DependantsDroiteTousParmi(false, nullptr, nullptr, true, 1, k150)));
}

bool RegleParticipeApresDemonstratif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Without a left dependant 257 the head must have a preceding word with trait 1035, and the
  // result becomes 331. With one, the end of the sentence gives 470, else a following word of
  // category 184 gives 235; otherwise categorieResultat is left as it was.
  if (!tete->DonneDependantGauche(257)) {
    if (!tete->TrouveMotPrecedent([](Mot* m) { return m->ATrait(1035); })) return false;
    c->categorieResultat = 331;
  } else if (dependant->TermineLaPhrase(c)) {
    c->categorieResultat = 470;
  } else if (dependant->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 184; })) {
    c->categorieResultat = 235;
  }
  return true;
}

bool ReglePronomApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieEpitheteDeTroisiemePersonne(tete, dependant, true);
}

bool RegleTitreDeTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // These conditions do not depend on order; the two returns below then handle head first and
  // dependant first separately. In both, the pair must open the sentence and be closed by its end
  // or by a following word of category 184.
  if (!tete->ATrait(3777) || !dependant->ATrait(3778) || !tete->EstSansDependantPropre(true) ||
      !dependant->EstSansDependantPropre(true) || !c->EstParagrapheComplet())
    return false;
  auto virguleApres = [](SArbre* n) { return n->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 184; }); };
  // With the head first, PropageTrait is called only when no category 184 word follows and the
  // dependant ends the sentence, and its answer then decides. The opposite order propagates
  // nothing.
  if (tete->DonneDebut() < dependant->DonneDebut())
    return CommenceLaPhrase(tete) &&
           (virguleApres(dependant) || (dependant->TermineLaPhrase(c) && PropageTrait(c, 69, tete)));
  return CommenceLaPhrase(dependant) && (tete->TermineLaPhrase(c) || virguleApres(tete));
}

bool RegleRelativeApresNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const bool independant = dependant->EstEnonceIndependant(c);
  if (!ARelative91Admise(dependant) || tete->ATrait(1218) || !(independant || dependant->EstSansMarquesAppariees()))
    return false;
  // Only weighs: a right dependant 91 of category 491 with trait 1290 brings factor 89, while its
  // absence changes nothing.
  if (SArbre* r91 = dependant->DonneDependantDroite(91); r91 && r91->DonneCategorie() == 491 && r91->ATrait(1290))
    c->MultipliePoids(89);
  // Getting here without independence means EstSansMarquesAppariees held; that weaker ground is
  // kept at half weight.
  if (!independant) c->DivisePoidsParDeux();
  return true;
}

bool RegleRelativeApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const bool independant = dependant->EstEnonceIndependant(c);
  if (!ARelative91Admise(dependant) || tete->DonneDependantGauche(317) ||
      !(independant || dependant->EstSansMarquesAppariees()))
    return false;
  // Word 925 takes a relative only after a preceding category 53 word with trait 1066 and gender
  // and number both exactly 1, and only if the relative is independent. A determiner of gender
  // mask 3 does not qualify.
  if (EstMotE(tete, 925) && !(tete->TrouveMotPrecedent([](Mot* m) {
        return m->DonneCategorie() == 53 && m->ATrait(1066) && m->DonneGenre() == 1 && m->DonneNombre() == 1;
      }) && independant))
    return false;
  if (SArbre* r91 = dependant->DonneDependantDroite(91)) {
    // Factor 51 needs a left dependant 50 of category 126 under the 91, in a relative that neither
    // is independent nor ends the sentence.
    SArbre* g50 = r91->DonneDependantGauche(50);
    if (g50 && g50->DonneCategorie() == 126 && !independant && !dependant->TermineLaPhrase(c)) c->MultipliePoids(51);
  }
  // This check takes the dependant first and the head second, the reverse of VerifieEpithete.
  return c->VerifieEpitheteEtCoordination(dependant, tete);
}

bool RegleRelativeApresNomDeTemps(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Trait 1177 counts only together with 1247 or 1127; each of the other four signs is enough
  // alone.
  const bool nomDeTemps = AInfoFlexionE(tete, 1664) || AInfoFlexionE(tete, 1711) || tete->ATrait(1202) ||
                          (tete->ATrait(1177) && (tete->ATrait(1247) || tete->ATrait(1127))) || EstMotE(tete, 1159);
  // Stricter than RegleRelativeApresNom: the relative must be independent, and passing
  // EstSansMarquesAppariees does not make up for it.
  return ARelative91Admise(dependant) && nomDeTemps && dependant->EstEnonceIndependant(c) &&
         !tete->DonneDependantGauche(317) && c->VerifieEpitheteEtCoordination(dependant, tete);
}

bool RegleEpithete520(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A right dependant 94 of category 405 on the head closes it to dependants that are not
  // independent. Every other pair is accepted, after PenaliseComplement304.
  if (SArbre* r94 = tete->DonneDependantDroite(94);
      r94 && r94->DonneCategorie() == 405 && !dependant->EstEnonceIndependant(c))
    return false;
  c->PenaliseComplement304(tete, dependant);
  return true;
}

bool RegleCoordinationEpithete(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The downcast to Coordonnant relies on EstCoordination() having been true earlier in the same
  // chain, so that test must stay before it. One member in group 631 suffices, not all of them.
  return tete->DebuteAvecSonMot(false) && tete->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(53); }) &&
         dependant->EstCoordination() && dependant->DonneDependantGauche(322) && dependant->DonneDependantDroite(321) &&
         static_cast<Coordonnant*>(dependant)->ChercheUnMembre(
             [](SArbre* m) { return EstCategorieDansGroupe(m->DonneCategorie(), 631); });
}

bool RegleEpitheteDeCeluiAvecComplement(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!dependant->EstSansMarquesAppariees() ||
      (dependant->mot && dependant->mot->EstCategorie(51) && !EstAdjectifDeTraitsQualifiants(dependant)) ||
      tete->EstLieAvecAutreLecture(dependant) || ArbreEstNecessaireOuPossibleAvecSi(dependant, false))
    return false;
  // The head must already have its complement 119, of category 404, or of category 406 with trait
  // 1114.
  SArbre* r119 = tete->DonneDependantDroite(119);
  if (!r119 || !(r119->DonneCategorie() == 404 || (r119->DonneCategorie() == 406 && r119->ATrait(1114)))) return false;
  // The dependant must bring something beyond its word: a 51 needs a right dependant 89, and a 208
  // must not end with its own word. Other categories are refused here.
  return (dependant->DonneCategorie() == 51 && dependant->DonneDependantDroite(89)) ||
         (dependant->DonneCategorie() == 208 && !dependant->FinitAvecSonMot(false));
}

// ---- Incidental elements ----------------------------------------------------

bool RegleComplementFinalDePhrase(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The pair has to span the sentence, the head opening it and the dependant closing it. A
  // coordination is turned away even with a left dependant 322.
  return CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c) && dependant->DonneDependantGauche(322) &&
         !dependant->EstCoordination();
}

bool RegleInciseAvantNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  static constexpr typCateg kTetes[] = {45, 68, 71, 75, 69, 87, 89, 91, 84, 88, 90, 74, 70, 72, 73, 76, 67};
  // A head without a word gets 0, which is not in the list, so it is refused without a separate
  // null test.
  const typCateg k = tete->mot ? tete->mot->DonneCategorie() : 0;
  bool admise = false;
  for (typCateg t : kTetes) admise = admise || k == t;
  if (!admise) return false;
  // The mirror of RegleComplementFinalDePhrase: the dependant opens the sentence and the head ends
  // it. Isolation by punctuation is required whichever of the four forms the dependant has.
  return CommenceLaPhrase(dependant) && c->EstIsoleParPonctuation(dependant) &&
         (c->EstPropositionAvecInfinitif(dependant) || dependant->DonneCategorie() == 318 ||
          EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(dependant, dependant) ||
          dependant->EstObligerAvecSujetNomAvant()) &&
         tete->TermineLaPhrase(c);
}

// An incident element after what it comments: a verb must stand as a clause
// of its own (EvalueVerbeEtSujet), then the incident checks refuse and weigh.
bool RegleInciseApresPhrase(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Only category 151 must pass the verb-and-subject evaluation; other dependants go straight to
  // the incident checks. PenaliseIncident is reached only if RefuseIncident lets the pair through,
  // and its return value is the verdict.
  if (dependant->DonneCategorie() == 151 && !c->EvalueVerbeEtSujet(dependant, false, true)) return false;
  return !c->RefuseIncident(tete, dependant) && c->PenaliseIncident(tete, dependant);
}

// An incident element after a verbal head: a clause standing on its own, or a
// verb that may be an incise. The test asks the dependant's verb-and-subject
// check up to four times: the answers are kept for its span.
bool RegleIncise646(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Must stay a named local declared before the checks: as an unnamed temporary it would be
  // destroyed at the end of its own statement, and the calls below would run without it.
  ReponsesVerbeEtSujet gardees(c);
  if (c->RefuseIncident646(tete, dependant)) return false;
  c->PenaliseIncidentDeVerbe(tete, dependant);
  if (dependant->ATraitSyntaxique(7)) c->BloqueTrait(7);
  // EstVerbeIncisePossible is asked only for a dependant that is not independent, with false as
  // last argument where RegleVerbeIncise passes true.
  return dependant->EstEnonceIndependant(c) || c->EstVerbeIncisePossible(dependant, tete, false);
}

// An incise before its verb (relation 147), or an incise of reported speech (180).
bool RegleInciseAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (c->RefuseIncidentDeVerbe(tete, dependant)) return false;
  const std::uint16_t cd = dependant->DonneCategorie();
  const bool enTete = CommenceLaPhrase(dependant);
  // 2.
  if (cd == 341) {
    if ((dependant->EstObligerAvecSujetNomAvant() && !enTete) || tete->EstTrouverAvecSujetJe(nullptr)) return false;
    SArbre* r19 = tete->DonneDependantGauche(19);
    // One node may not serve both sides: a left dependant 19 of the head that is also the left
    // nucleus of the dependant refuses the pair. The null test on r19 keeps two missing nodes from
    // counting as the same one.
    if (r19 && r19 == dependant->DonneNoyauGauche()) return false;
    SArbre* i = tete->DonneDependantGauche(62);
    SArbre* s = tete->DonneDependantGauche(295);
    // The halving is spared for an autonomous verbal expression, or for a head with left
    // dependants 62 and 295 that passes EstIlYA and whose 62 has category 337. Otherwise a
    // dependant inside the sentence is only halved, while one opening it also gets factor 108,
    // twice if the word of the head passes EstOrigine6.
    if (!c->EstExpressionVerbaleAutonome(tete, dependant) &&
        !(i && s && tete->EstIlYA(s) && i->DonneCategorie() == 337)) {
      c->DivisePoidsParDeux();
      if (enTete) {
        c->MultipliePoids(108);
        if (tete->mot && tete->mot->EstOrigine6(false)) c->MultipliePoids(108);
      }
    }
  }
  // 3. An incise of speech opening the sentence is refused; so is one without
  // a personal mode (an infinitive read for a participle), or one that no
  // comma opens (a clause after «quoique»).
  if ((cd == 282 || cd == 283) &&
      (enTete || !EstModeVerbalPersonnel(dependant) ||
       (!dependant->DonneDependantGauche(322) && !dependant->TrouveMotPrecedent(EstCategVirgule))))
    return false;
  // A 282 or 283 reaching this line does not open the sentence, has a personal mode, and has a
  // left dependant 322 or a comma before it.
  if ((cd == 282 || cd == 283) && EstPropositionSurParticipeDesaccorde(dependant)) return false;
  // 4.
  if (!enTete && !EstMotPrecedentIncise(dependant)) c->MultipliePoids(108);
  // 5.
  return (tete->DonneTraitsVerbaux() & 7) &&
         (dependant->EstEnonceIndependant(c) || dependant->EstGroupe463EntreVirgules());
}

// «…, quoi.» closing a sentence that has no verb.
bool RegleQuoiFinal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The head must start at position 0 and the dependant must be bare and end the sentence, so
  // together they frame it.
  if (!EstTeteIncidentePossible(tete) || tete->DonneDebut() != 0 || !dependant->TermineLaPhrase(c) ||
      !dependant->EstSansDependantPropre(false))
    return false;
  // The closing mark is required: a following word of category 180 with at least one of the traits
  // 1232, 1234 and 1231.
  if (!dependant->TrouveMotSuivant([](Mot* m) {
        return m->EstCategorie(180) && (m->ATrait(1232) || m->ATrait(1234) || m->ATrait(1231));
      }))
    return false;
  // The head is tested apart from the search through its right dependants; a verb found by either
  // test refuses the pair.
  if (tete->EstVerbe() || tete->ChercheDansDependantsDroite([](SArbre* n) { return n->EstVerbe(); }, false))
    return false;
  c->BloqueTrait(11);
  return true;
}

bool RegleEpithetePossible(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieNoeud285AvecDeterminant(tete, dependant, true);
}

// ---- A verb as an incise, list markers and notes (relations 147, 148, 270) -------------------------

bool RegleVerbeIncise(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  ReponsesVerbeEtSujet gardees(c);  // steps 2-3 ask the dependant's check two or three times
  // 1. «dis-moi», «dites-moi» set off by a comma.
  if (dependant->EstMotDireEtTraitsVerbauxBit8EtPersonneBit2EtAutres() &&
      dependant->TrouveMotSuivant(EstCategVirgule) && dependant->DependantsTousParmiCodes(true, {84, 64, 39}) &&
      dependant->EstDebutOuApresSeparateur(false))
    return true;
  // Heuristic of ours: so is an imperative of «aller» opening the sentence
  // or what follows a separator, right before another imperative, which it
  // urges as an interjection does («Allez viens !», «Bon, allons, va
  // dormir»), a comma after it or not.
  if (EstMotDuNoeud(dependant, MotFixeAller) && (dependant->DonneTraitsVerbaux() & 8) &&
      dependant->DependantsTousParmiCodes(true, {64, 39}) && dependant->EstDebutOuApresSeparateur(false) &&
      tete->mot && (tete->DonneTraitsVerbaux() & 8) && !tete->mot->EstMotFixe(MotFixeAller) &&
      tete->mot->DonneDebut() == dependant->DonneFin())
    return true;
  // 2-3.
  if (!c->EstVerbeIncisePossible(dependant, tete, true) || !c->EvalueVerbeEtSujet(dependant, false, true)) return false;
  // Only the general path is weighed: the two forms recognised above have already returned true.
  // An incise opening the sentence also escapes the factor 89.
  if (!EstEnDebutDePhrase(dependant, c)) c->MultipliePoids(89);
  return true;
}

bool RegleEnumerateurOuNote(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  Mot* md = dependant->mot;
  // The word is dereferenced from here on, so a node without one is refused first.
  if (!md) return false;
  // 1. A marker that may be a presentative is the presentative rule's.
  const std::uint16_t cd = dependant->DonneCategorie(), ct = tete->DonneCategorie();
  // A marker itself read as 48 passes; one read otherwise but with 48 among its other readings is
  // refused.
  if (cd != 48 && md->AAutreLectureDeCategorie(48)) return false;
  // 2.
  if (tete->EstCoordination() || ct == 48 || ct == 85 || ct == 180 || ct == 184 ||
      RefuseMarqueDeListe(c, tete, dependant))
    return false;
  // 3.
  if (cd == 69 && !md->FormeCanoniqueContientCar(u'.')) {
    // Only for a category 69 marker whose canonical form has no full stop: "A" is examined, "A."
    // is not. A left nucleus that is missing or has no word refuses nothing.
    SArbre* g = tete->DonneNoyauGauche();
    if (g && g->mot && !g->MotCommenceParMajuscule() && g->AInfoFlexionSauf(1703)) return false;
  }
  // 4.
  c->PenaliseNumeroOuSigle(dependant, tete);
  // Whatever survives the refusals is accepted; PenaliseNumeroOuSigle affects the pair only
  // through its own call, as its result is not read.
  return true;
}

// An independent clause set in after a past participle, as an apposed
// relative would be; «là» from the lexical passes' own readings is no incise.
bool RegleInciseApresParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstMotDuNoeud(dependant, 370) && dependant->mot->EstOrigineEntre1Et5(false)) return false;
  // Independence is asked first, so RegleRelativeApposee runs only for independent clauses. Both
  // must agree before the trait is blocked below.
  if (!dependant->EstEnonceIndependant(c) || !RegleRelativeApposee(c, tete, dependant)) return false;
  if (dependant->ATraitSyntaxique(7)) c->BloqueTrait(7);
  return true;
}
