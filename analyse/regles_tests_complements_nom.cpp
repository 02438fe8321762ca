/*
 * Decides, one test at a time, whether a dependant may attach to a head noun, proper name, time
 * expression or noun group, and in the last tests whether a complement may attach to a verb or its
 * object. A test returns the verdict, but it also acts on the shared context: it scales the weight
 * of the analysis and, in the requalifying variants, sets categorieResultat for the node to be
 * built. The core noun tests come first, and later tests filter special heads or dependants before
 * delegating to them. Because the scalings accumulate and nothing here restores them after a false
 * return, the order of checks within a test matters.
 */
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_relatives.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/predicats_prepositions.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"
#include "mots/listes_de_lemmes.h"

namespace {

// Accepts a null node, so callers can pass the result of a dependant lookup directly and read
// false as either "absent" or "another word".
bool EstMotC(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool AInfoC(SArbre* n, std::uint16_t code) { return n && n->AInfoFlexionSauf(code); }
bool ATrait1202Ou1206Ou1207(SArbre* n) { return n->ATrait(1202) || n->ATrait(1206) || n->ATrait(1207); }
// The exclusion matters as much as the requirement: a category 45 noun bearing both 1717 and 1703
// does not qualify. The requalifying tests below use this for their 510 result.
bool EstNom1717Sauf1703(SArbre* n) {
  return n->mot && n->mot->DonneCategorie() == 45 && AInfoC(n, 1717) && !AInfoC(n, 1703);
}

}  // namespace

// ---- The core tests of the noun complement ------------------------------------------------------

bool RegleComplementDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The refusal is asked before any weight is touched. Heads other than word 925 then take two
  // successive adjustments, the second of which also gives the verdict; word 925 skips both and is
  // judged purely on its surroundings below.
  if (c->EstComplementDeNomRefuse(tete, dependant)) return false;
  if (!EstMotC(tete, 925)) {
    c->PenaliseComplement635DeNom(tete, dependant);
    return c->PenaliseSelonRelation94(tete, dependant);
  }
  // Word 925 needs a marked dependant and, in addition, either a suitable determiner before it or
  // the first place in the sentence. Gender is tested as a mask but number by equality: a
  // determiner with gender 3 and number 1 passes, since 3 & 1 is not zero, while gender 2 or
  // number 3 fails.
  return (AInfoC(dependant, 1677) || AInfoC(dependant, 1511)) && (tete->TrouveMotPrecedent([](Mot* m) {
           return m->DonneCategorie() == 53 && m->ATrait(1066) && (m->DonneGenre() & 1) && m->DonneNombre() == 1;
         }) || CommenceLaPhrase(tete));
}

bool RegleComplementDuNom404(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseComplementDeNom(tete, dependant)) return false;
  // Heuristic of ours: the cited noun «ce» right before a noun is the determiner of that noun («les héros de
  // ce roman»), not a complement of its own.
  if (EstMotDuNoeud(dependant, MotFixeCeN) && dependant->FinitAvecSonMot(false) &&
      dependant->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(45); }))
    return false;
  // Reached only once the «ce» heuristic has let the pair through, so a refused «ce» leaves the
  // weight as this function received it.
  c->PenaliseComplement404DeNom(tete, dependant);
  return c->PenaliseSelonRelation94(tete, dependant);
}

bool RegleComplementDuNom636(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // PenaliseComplementEntre is used for its verdict as well as its effect, and the short circuit
  // keeps it from running on a pair already refused.
  if (c->RefuseComplementDeNomIntroduit(tete, dependant) || !c->PenaliseComplementEntre(tete, dependant)) return false;
  return c->VerifieComplementDeQuantite(tete, dependant, true);
}

bool RegleComplementDuNom633(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The first condition is inverted compared with what a reader may expect: a pair that
  // EstComplementDeNomAdmis accepts is turned away by this test.
  if (EstComplementDeNomAdmis(tete, dependant) || c->EstComplementDeNomExclu(tete, dependant) ||
      c->EstEpitheteDuComplementMalPlacee(tete, dependant))
    return false;
  return c->VerifieComplement633DeNom(tete, dependant) && c->PenaliseSelonRelation94(tete, dependant);
}

bool RegleComplementDuNom389(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The penalty takes the dependant first and the head second, the reverse of the refusal just
  // before it. Keep that order when editing.
  if (c->RefuseComplement389(tete, dependant)) return false;
  c->PenaliseComplement389DeNom(dependant, tete);
  return true;
}

// ---- Tests that set the category of the new node ------------------------------------------------

bool RegleComplementDuNom635Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The marks of the head are read once, then used by priority. A head with one of traits 1202,
  // 1206 or 1207 gives category 511; failing that, 1711, 1664, 1717 and the trait pair are tried
  // in that order and give 510. A head with both 1711 and 1664 therefore gets only the 1711
  // treatment.
  const bool t1711 = AInfoC(tete, 1711), t1664 = AInfoC(tete, 1664), t1717 = EstNom1717Sauf1703(tete);
  // Trait 1177 is required with either of the other two: 1247 with 1177 qualifies, 1247 with 1127
  // alone does not.
  const bool t1247 = (tete->ATrait(1247) || tete->ATrait(1127)) && tete->ATrait(1177);
  if (dependant->ATraitSyntaxique(53) || !(ATrait1202Ou1206Ou1207(tete) || t1711 || t1664 || t1717 || t1247))
    return false;
  if (ATrait1202Ou1206Ou1207(tete)) {
    c->categorieResultat = 511;
    c->MultipliePoids(96);
  } else {
    const bool dependantDate = AInfoC(dependant, 1862) || AInfoC(dependant, 1511);
    // The scalings stack. With 1711 and a dependant that has neither 1862 nor 1511, the weight is
    // scaled by 12 and then halved; with a dependant that has one of them, it is only halved.
    if (t1711) {
      if (!dependantDate) c->MultipliePoids(12);
      c->DivisePoidsParDeux();
    } else if (t1664) {
      if (!dependantDate) c->MultipliePoids(12);
    } else if (t1717) {
      // This check comes before the division and before categorieResultat is set, so a head
      // without its left dependant 199 fails with both unchanged.
      if (!tete->DonneDependantGauche(199)) return false;
      c->DivisePoidsParQuatre();
    } else if (!dependant->EstEnonceIndependant(c)) {
      return false;
    }
    // Shared by the four non-511 branches, and reached only if the chosen one did not return.
    c->categorieResultat = 510;
  }
  // The category is already set when the core test runs, and that test can still refuse. The
  // boolean decides; a filled categorieResultat alone does not mean success.
  return RegleComplementDuNom(c, tete, dependant);
}

bool RegleComplementDuNom404Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // First gate, on the head alone. The 1717 route still has to prove itself below, with a left
  // dependant 199 and a dependant bearing 1511, while the trait route is accepted at once at half
  // weight.
  if (!ATrait1202Ou1206Ou1207(tete) && !EstNom1717Sauf1703(tete)) return false;
  if (ATrait1202Ou1206Ou1207(tete)) {
    c->DivisePoidsParDeux();
    c->categorieResultat = 511;
  } else if (tete->DonneDependantGauche(199) && AInfoC(dependant, 1511)) {
    c->categorieResultat = 510;
  } else {
    return false;
  }
  return RegleComplementDuNom404(c, tete, dependant);
}

bool RegleComplementDuNom633Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Same split between 511 and 510 as in the 404 variant, with two differences: the trait route
  // costs no weight here, and the 1717 route takes a dependant with 1862 as well as one with 1511.
  if (ATrait1202Ou1206Ou1207(tete)) {
    c->categorieResultat = 511;
  } else if (EstNom1717Sauf1703(tete) && tete->DonneDependantGauche(199) &&
             (AInfoC(dependant, 1511) || AInfoC(dependant, 1862))) {
    c->categorieResultat = 510;
  } else {
    return false;
  }
  return RegleComplementDuNom633(c, tete, dependant);
}

bool RegleComplementDuNom389Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Narrows RegleComplementDuNom389 to heads with one of the three traits. It repeats the refusal
  // and penalty instead of calling that test, so a change to one has to be carried to the other.
  if (!ATrait1202Ou1206Ou1207(tete) || c->RefuseComplement389(tete, dependant)) return false;
  c->PenaliseComplement389DeNom(dependant, tete);
  return true;
}

bool RegleComplementDuNom636Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* i = dependant->DonneIntroducteur();
  // A repeated word is settled entirely inside this block: the category comes from the introducer
  // and the traits of the head, the weight is left alone, and the core 636 test is not consulted.
  if (tete->EstRepetitionMemeSens(dependant, true, false)) {
    if (!i) return false;
    // Without trait 552, introducer 1461 gives 436 if the head has trait 372 and 383 if not, while
    // another introducer gives 386. With trait 552, only introducers 1430 and 1461 are accepted
    // and both give 385.
    if (!tete->ATrait(552)) {
      if (EstMotC(i, 1461)) {
        if (tete->DonneDependantGauche(23)) return false;
        // Word 808 is refused when a singular determiner following «à» is found before it, even
        // though the repetition itself matched.
        if (EstMotC(tete, 808) && tete->TrouveMotPrecedent(EstDeterminantSingulierApresA)) return false;
        c->categorieResultat = tete->ATrait(372) ? 436 : 383;
      } else {
        c->categorieResultat = 386;
      }
      return true;
    }
    if (!EstMotC(i, 1430) && !EstMotC(i, 1461)) return false;
    c->categorieResultat = 385;
    return true;
  }
  // Tried only when the pair is no repetition. It bypasses the trait condition below, so the head
  // needs none of 1202, 1206 or 1207 here.
  if (tete->EstJourRelatifAvecDuree(dependant)) {
    c->categorieResultat = 385;
    return true;
  }
  if (!ATrait1202Ou1206Ou1207(tete)) return false;
  c->DivisePoidsParDeux();
  c->categorieResultat = 511;
  return RegleComplementDuNom636(c, tete, dependant);
}

// ---- Particular heads and dependants -------------------------------------------------------------

bool RegleComplementDuNomDeGroupe631(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The head must end with its own word and must not open the sentence. These are filters only;
  // the weighing is left to RegleComplementDuNom.
  if (CommenceLaPhrase(tete) || !tete->FinitAvecSonMot(true) || tete->EstSuiviDeFaire(dependant)) return false;
  return RegleComplementDuNom(c, tete, dependant);
}

bool RegleComplementDuNomTemporel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The dependant qualifies by its marks or by the category of its word. The word may be missing,
  // hence the null test before its category is read; the marks alone are then enough.
  if (!(AInfoC(dependant, 1711) || AInfoC(dependant, 1664) ||
        (dependant->mot && (dependant->mot->DonneCategorie() == 100 || dependant->mot->DonneCategorie() == 90))))
    return false;
  if (dependant->ATraitSyntaxique(21) || !RegleComplementDuNom(c, tete, dependant)) return false;
  // Asked last, after the core test has applied its weight changes: a simple preposition found
  // before the head cancels an attachment that was otherwise accepted.
  return !tete->TrouveMotPrecedent(EstPrepositionSimple);
}

bool RegleComplementDuNom402(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The traits work as a pair: 1421 opens the test and 2212 closes it again. Words 46 and 167 are
  // excluded as dependants before the 404 test can adjust the weight.
  if (!tete->ATrait(1421) || tete->ATrait(2212)) return false;
  if (EstMotC(dependant, 46)) return false;
  return !EstMotC(dependant, 167) && dependant->EstSansMarquesAppariees() &&
         RegleComplementDuNom404(c, tete, dependant);
}

bool RegleComplementDuNomApres316(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return tete->DonneDependantGauche(316) && RegleComplementDuNom636(c, tete, dependant);
}

bool RegleComplementDuGroupeDetermine633(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // There are two ways in. If the head does not qualify, or the 633 test refuses the pair, control
  // falls through to the second way, which looks only at the dependant's form and at the sentence
  // edges.
  if ((tete->DonneDependantGauche(316) ||
       (tete->mot && (tete->mot->DonneCategorie() == 73 || tete->mot->DonneCategorie() == 75))) &&
      RegleComplementDuNom633(c, tete, dependant))
    return true;
  // The equality tests reject only unambiguous values: gender 2 or number 1 is refused, whereas
  // gender 3 and number 3, which leave several readings open, go on to the edge test.
  if (!(dependant->mot && dependant->mot->DonneCategorie() == 133) || dependant->DonneGenreLex() == 2 ||
      dependant->DonneNombreLex() == 1)
    return false;
  return CommenceLaPhrase(tete) || dependant->TermineLaPhrase(c);
}

bool RegleComplementDIdentificateur(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A head word that can also be read as category 68 is left out, whatever the dependant is.
  if ((tete->mot && tete->mot->AAutreLectureDeCategorie(68)) || dependant->ATraitSyntaxique(53)) return false;
  const std::uint16_t cd = dependant->DonneCategorie();
  // Routes the pair to the core test matching the dependant's category. 390 is compared before the
  // group 635 lookup, so it goes to the 633 test even if that group contains it; a category
  // matching no line is refused.
  if (cd == 390) return RegleComplementDuNom633(c, tete, dependant);
  if (EstCategorieDansGroupe(cd, 635)) return RegleComplementDuNom(c, tete, dependant);
  if (cd == 404) return RegleComplementDuNom404(c, tete, dependant);
  if (cd == 436) return RegleComplementDuNom636(c, tete, dependant);
  return false;
}

// ---- Complements of coordinated and determined groups ------------------------------------------

bool RegleComplementDuNomCoordonne(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t ct = tete->DonneCategorie();
  if ((ct == 390 && tete->DonneDependantDroite(99)) || tete->ATraitSyntaxique(53) || !tete->EstCoordination())
    return false;
  // The cast is valid only because EstCoordination was checked just above; keep that check first.
  auto* coordination = static_cast<Coordonnant*>(tete);
  // Looks for a relation on the coordination itself, then for one distributed over its members, so
  // that a dependant held by the members counts as if the whole group had it.
  auto trouve = [&](std::uint16_t r) {
    SArbre* d = tete->DonneDependant(r);
    return d ? d : coordination->TrouveRelDistribuaySurMembres(r);
  };
  // The group must lack its introducing relation, 245 for category 390 and 249 for the others, and
  // must have a 150. For a 390 head a 249 is thus no obstacle, but a 245 is.
  const std::uint16_t introducteur = ct == 390 ? 245 : 249;
  return !trouve(introducteur) && trouve(150) && RegleComplementDuNom(c, tete, dependant);
}

namespace {

bool EstAvoirFinissantAvecSonMot(SArbre* n) { return EstMotC(n, 1569) && n->FinitAvecSonMot(false); }

}  // namespace

bool RegleComplementDuGroupeDetermine(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (tete->ATraitSyntaxique(85)) return RegleComplementDuNom(c, tete, dependant);
  // 2.
  if (SArbre* r = tete->DonneDependantDroite(271)) {
    // A head with a right dependant 271 is accepted here only if that dependant, or something to
    // its right, ends on the word itself with nothing after it. If that fails without the refusal
    // on this line, the pair still goes on to steps 3 to 5.
    if (tete->EstSuiviDeFaire(dependant)) return false;
    if (tete->EstInfo1511DevantAvoir(r) &&
        (r->FinitAvecSonMot(false) || r->ChercheDansDependantsDroite(EstAvoirFinissantAvecSonMot, false)))
      return RegleComplementDuNom(c, tete, dependant);
  } else if (dependant->DonneCategorie() == 345) {
    // Examined only when the head has no 271. For a 345 dependant this return is final, so the
    // coordination and bare-dependant steps are not tried.
    return tete->EstSansDeterminantDeRang() && RegleComplementDuNom(c, tete, dependant);
  }
  // 3., 4.
  if (tete->EstCoordination() && c->VerifieComplementDeCoordination(tete, dependant)) return true;
  // A dependant with dependants of its own is accepted without weighing. Only a bare one reaches
  // the last step, where PondereDependantNu decides.
  if (!dependant->EstSansDependantPropre(false)) return true;
  // 5.
  return PondereDependantNu(c, tete, dependant);
}

// ---- Superlative, ordinal and number complements -------------------------------------------------

bool RegleComplementSuperlatif(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The context is unused: this test gives a plain yes or no and leaves the weight alone. The
  // lines below eliminate heads by category, and the last line names the few dependants that can
  // be accepted.
  SArbre* r94 = tete->DonneDependantDroite(94);
  if (r94 && r94->DonneCategorie() == 405) return false;
  const std::uint16_t cat = tete->DonneCategorie();
  // A category 75 head needs both a left dependant 202 and no right dependant 147; either failing
  // is enough to refuse.
  if (cat == 75 && (!tete->DonneDependantGauche(202) || tete->DonneDependantDroite(147))) return false;
  if ((cat == 119 || cat == 120) && !dependant->DependantsTousParmiCodes(false, {249})) return false;
  // Words 262 and 382 are refused only when they carry nothing beyond code 249 and the head is
  // followed by a «ce» clause with them.
  if ((EstMotDuNoeud(dependant, 262) || EstMotDuNoeud(dependant, 382)) &&
      dependant->DependantsTousParmiCodes(false, {249}) && tete->EstSuiviDePropositionCe(dependant))
    return false;
  if (EstNomTrait1336NonDetermine(tete) || !dependant->EstSansMarquesAppariees()) return false;
  return ArbreEstMotPlusAdvComparOuMoinsAdvCompar(dependant) || EstMotDuNoeud(dependant, 380);
}

bool RegleComplementOrdinalOuNombre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // For a category 75 head without determiner 122, a trait link between the two words or a known
  // combination accepts the pair at no cost. Otherwise the dependant must bear one of three marks,
  // and the pair then pays the scaling at the end.
  if (ACategorieDeMot(tete, 75) && !tete->DonneDependantGauche(122)) {
    if ((dependant->mot &&
         (tete->mot->ATraitEtendu(dependant->mot, 263) || tete->mot->ATraitEtendu(dependant->mot, 262))) ||
        tete->EstCombinaisonConnue(92, dependant))
      return true;
    if (!dependant->AInfoFlexionSauf(1512) && !dependant->AInfoFlexionSauf(1901) && !dependant->AInfoFlexionSauf(1811))
      return false;
  } else {
    if (!dependant->EstNombreApresContrePourPar()) return false;
    // Here the free exits come first. A head outside category 69 passes unscaled, and so does 69
    // with 69; a 69 head with a dependant of another category is still accepted, but with the
    // scaling below.
    if (!ACategorieDeMot(tete, 69) || ACategorieDeMot(dependant, 69)) return true;
  }
  c->MultipliePoids(89);
  return true;
}

bool RegleComplementEnApresGroupe641(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // A bare «en» complement is not enough: a preposition or a conjunction «ou» must also be found
  // to the left of the head's word.
  return EstComplementEnNomNu(tete, dependant) && tete->mot &&
         tete->mot->TrouveMotAGauche(EstPrepositionOuConjonctionOu, false, false) != nullptr;
}

// ---- Complements of common nouns ------------------------------------------------------------------

bool RegleComplementDuNom403(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The disqualifications concern the head, apart from the last, which compares it with the
  // dependant. None of them changes the weight.
  if (EstMotC(tete, 925) || tete->DonneDependant(199) || tete->DonneDependantDroite(42) ||
      tete->EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45() || EstNomTrait1336NonDetermine(tete) ||
      tete->EstInfoFlexion1547EtCategNoeud403EtAutreLectureDeCategorie(dependant))
    return false;
  // Category 327 is admitted through two precise pairs: introducer 1445 with word 439, or
  // introducer 1466 with trait 3866. Crossing them, such as 1445 with only trait 3866, is refused.
  if (dependant->DonneCategorie() == 327 && !(dependant->IntroducteurEstMot(1445) && EstMotC(dependant, 439)) &&
      !(dependant->IntroducteurEstMot(1466) && dependant->ATrait(3866)))
    return false;
  // These two scalings are independent and can both apply. They do not decide anything; the return
  // line does.
  if (dependant->DonneDependantGauche(25) || dependant->DonneDependantGauche(20)) c->MultipliePoids(108);
  if (dependant->EstSansMarquesAppariees() && tete->DonneDependantDroite(225)) c->MultipliePoids(96);
  return c->PenaliseSelonRelation94(tete, dependant) && dependant->EstSansMarquesAppariees();
}

bool RegleComplementEntreCoordonne(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The dependant itself must be a coordination, and its introducer is read from the coordinated
  // group as a whole.
  if (tete->DonneDependantDroite(42) || !tete->ATrait(2553) || !dependant->EstCoordination()) return false;
  return dependant->IntroducteurEstMot(1447);
}

bool RegleComplementDuNom697(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->EstComplementDeNomExclu(tete, dependant)) return false;
  // The dependant may carry nothing outside these four codes. This holds for the notice heuristic
  // below as well as for the ordinary path.
  if (!dependant->DependantsTousParmiCodes(false, {245, 244, 122, 175})) return false;
  SArbre* x = dependant->DonneDependant(245);
  // Heuristic of ours: a notice without a verb takes the hour of its noun,
  // closing it or before its place («Réunion à dix heures.», «Match à vingt
  // heures.», «Réunion à 9 h dans la salle 3.»).
  if (CommenceLaPhrase(tete) &&
      (dependant->TermineLaPhrase(c) || dependant->TrouveMotSuivant(EstPrepositionSimple)) &&
      dependant->IntroducteurEstMot(642) &&
      dependant->EstHeure() && dependant->EstSansMarquesAppariees())
    return tete->DependantsTousParmiCodes(false, {62, 98, 150});
  // The ordinary path needs one reason on the head: a trait, a mark, or a government link with the
  // dependant's 245 node. That link is tried last, and only if the node exists.
  if (!tete->ATrait(4168) && !tete->AInfoFlexion(1530) && !(x && tete->AdmetRegimeCode(4138, x, true, 5, 2616)))
    return false;
  if (!dependant->EstSansMarquesAppariees()) return false;
  // The codes allowed on the head differ between the two paths. The notice path accepts 62, 98 and
  // 150 but refuses a 92, while this one accepts 92 and 150 and refuses a 98.
  return tete->DependantsTousParmiCodes(false, {92, 150});
}

bool RegleComplementDePosition(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (tete->DonneDependantDroite(42)) return false;
  // A missing 27 is harmless because EstMotC returns false on null. The test then rests on the
  // presence of a 183 to the right of the dependant.
  SArbre* r27 = dependant->DonneDependantDroite(27);
  if (EstMotC(r27, 277) || EstMotC(r27, 276) || EstMotC(r27, 407) || EstMotC(r27, 371)) return true;
  return dependant->DonneDependantDroite(183) != nullptr;
}

bool RegleComplementDuNomTrait1185(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The time-complement evaluation comes first. The head must be free of dependants of its own,
  // and neither side may have a 56 to its right.
  if (c->EvalueComplementDeTemps(tete, dependant) || !tete->EstSansDependantPropre(false) ||
      tete->DonneDependantDroite(56) || dependant->DonneDependantDroite(56) || !dependant->EstSansMarquesAppariees() ||
      dependant->DonneDependantGauche(235) || !tete->ATrait(1185))
    return false;
  SArbre* determinant = dependant->DonneDependantGauche(122);
  SArbre* r94 = dependant->DonneDependantDroite(94);
  // The determiner is mandatory and must have trait 1066: a dependant without one is refused, not
  // treated as neutral.
  return determinant && determinant->ATrait(1066) && !(r94 && r94->DonneCategorie() == 405);
}

// ---- Time expressions ---------------------------------------------------------------------------------

bool RegleDebutOuFinDePeriode(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (tete->EstMotCourantOuDebutOuFinN() && dependant->AInfoFlexion(1711) &&
      dependant->DependantsTousParmiCodes(true, {45}) && !tete->DonneDependantDroite(92))
    return true;
  // 2.
  if (EstRegionQuebecCanada(c->contextePerso)) return false;
  // 3.
  const bool mois = EstMotC(dependant, 1102) && dependant->DonneCategorie() == 406;
  const bool semaine = EstMotC(dependant, 1268) && dependant->DonneCategorie() == 404;
  // A dependant that is neither «mois» nor «semaine» has one route left: head 956 with a dependant
  // judged last, next or past. The month and week route asks the same of the dependant's 150
  // instead, as in «début semaine prochaine».
  if (!mois && !semaine) {
    if (!EstMotC(tete, 956) || !dependant->EstDernierProchainOuPasse()) return false;
    return tete->DependantsTousParmiCodes(true, {150});
  }
  // 4., 5.
  if (!tete->EstMotMilieuOuDebutOuFinN() || !EstDebutOuFinSansDeterminant(tete)) return false;
  // The first condition only limits which codes may appear and would accept a dependant with none,
  // so the presence of the 150 has to be tested separately before it is read.
  return dependant->DependantsTousParmiCodes(false, {150, 122, 249}) && dependant->DonneDependant(150) &&
         dependant->DonneDependant(150)->EstDernierProchainOuPasse();
}

bool RegleALaFois(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!EstMotC(dependant, 962)) return false;
  // The head may have a 92 to its right and nothing else, and a coordination is excluded.
  if (!tete->DependantsDroiteTousParmiCodes(false, {92}) || tete->EstCoordination()) return false;
  SArbre* d122 = dependant->DonneDependant(122);
  SArbre* t122 = tete->DonneDependantGauche(122);
  // Both determiners are checked. The dependant's must be exactly gender 2 and number 1, so an
  // ambiguous value 3 is refused; the head's must be «un» in the singular or belong to category 71
  // or 69. A missing determiner on either side makes the test false.
  return dependant->DependantsTousParmiCodes(false, {122, 245}) && d122 && d122->DonneGenreLex() == 2 &&
         d122->ATrait(1066) && d122->DonneNombreLex() == 1 && t122 &&
         (t122->EstMotUnDetEtNombreEgal1() || ACategorieDeMot(t122, 71) || ACategorieDeMot(t122, 69));
}

bool RegleComplementDeFois(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53) || !EstMotC(tete, 962)) return false;
  // A distributive complement needs nothing more. Otherwise the category 71 or 69 requirement
  // falls on both sides: on the dependant's own word and on the determiner of the head.
  if (dependant->EstComplementDistributif()) return true;
  if (!dependant->IntroducteurEstMot(1472) || !dependant->DependantsTousParmiCodes(true, {244})) return false;
  if (!ACategorieDeMot(dependant, 71) && !ACategorieDeMot(dependant, 69)) return false;
  SArbre* determinant = tete->DonneDependantGauche(122);
  return ACategorieDeMot(determinant, 71) || ACategorieDeMot(determinant, 69);
}

// ---- Complements of determined groups and special heads ------------------------------------------------

bool RegleComplementDuGroupe423(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A head already turned into category 510 is taken only if it has syntactic trait 85; other
  // categories go straight to the evaluation.
  if (tete->DonneCategorie() == 510 && !tete->ATraitSyntaxique(85)) return false;
  return c->EvalueNomPredicatif(tete, dependant, 1);
}

bool RegleComplementEnDe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->EstCoordination() || !tete->EstSansDependantPropre(false) || !dependant->IntroducteurEstMot(645))
    return false;
  // Being determined does not refuse the dependant; it only costs weight, and trait 1175 waives
  // that cost.
  if (!dependant->ATrait(1175) && dependant->EstDetermine()) c->MultipliePoids(96);
  return true;
}

// ---- Complements of proper nouns --------------------------------------------------------------------------

bool RegleComplementDuNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Exclusions are grouped before the verification so that a quantified «fois» or a time
  // complement never reaches the proper-name checks.
  if (dependant->ATraitSyntaxique(53) || EstNomPropreAvecTrait1218(tete) || EstFoisQuantifie(dependant) ||
      c->EvalueComplementDeTemps(tete, dependant))
    return false;
  return VerifieComplementDeNomPropre(c, tete, dependant);
}

bool RegleComplementDuNomPropre404(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Three independent routes follow. In this one, a 1645 mark is enough for the head; a 1677 mark
  // that comes with 1811 also needs a definite determiner before the name.
  if ((tete->AInfoFlexionSauf(1645) ||
       (tete->AInfoFlexionSauf(1677) && (!tete->AInfoFlexion(1811) || EstPrecedeDeDeterminantDefini(tete)))) &&
      dependant->EstEnonceIndependant(c) && ACategorieDeMot(dependant, 45) &&
      (dependant->DonneDependantDroite(150) || dependant->DonneDependantGauche(151)))
    return true;
  // The second route depends on position and letter case alone: the dependant must begin exactly
  // where the head's word ends, so a word standing between them rules it out.
  if (tete->mot && tete->mot->EstLexieDrapeau3() && tete->mot->DonneEtatCasse() == 2 &&
      dependant->DonneDebut() == tete->mot->DonneFin())
    return true;
  return tete->TrouveMotPrecedent(EstCategDeterminant53EtTrait1068) && !dependant->ATraitSyntaxique(21);
}

bool RegleComplementDuNomPropre403(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstNomPropreAvecTrait1218(tete)) return false;
  // Once trait 1218 is excluded this test always accepts and expresses its doubt through the
  // weight. The two divisions are cumulative: a pair that meets both conditions keeps an eighth of
  // its weight, for example 80, then 40, then 10.
  if (!tete->AInfoFlexion(1677) && !dependant->AInfoFlexion(1862) && !dependant->ATrait(1017)) c->DivisePoidsParDeux();
  if (!EstPrecedeDeDeterminantDefini(tete) || !dependant->EstSansMarquesAppariees()) c->DivisePoidsParQuatre();
  return true;
}

bool RegleComplementDuNomPropre390(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstNomPropreAvecTrait1218(tete) || dependant->ATraitSyntaxique(53)) return false;
  // 2. A title pair: the name opens the sentence and its complement closes it.
  const bool bornes = CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c);
  // Stays false for a head without 1645, or with both 1645 and 1677. Such a head skips the
  // determiner search but still pays the scaling reserved for non-titles below.
  bool titre = false;
  if (tete->AInfoFlexion(1645) && !tete->AInfoFlexion(1677)) {
    titre = bornes && !dependant->DonneDependantDroite(43) && !dependant->EstCoordination() &&
            (dependant->AInfoFlexion(1677) || dependant->AInfoFlexion(1653) || ACategorieDeMot(dependant, 68) ||
             dependant->ATrait(3671));
    if (!titre) {
      // The predicate accepts any word, so this fetches the nearest preceding one. The name passes
      // if that word is of category 53 or if one is found further left; with no word before it,
      // the pair is refused.
      Mot* avant = tete->TrouveMotPrecedent([](Mot*) { return true; });
      if (!avant || (avant->DonneCategorie() != 53 &&
                     !avant->TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 53; }, false, false)))
        return false;
    }
  }
  // 3.
  SArbre* r98 = dependant->DonneDependantDroite(98);
  // The dependant must be of category 45 or 68, with no unpaired marks and no verb as its right
  // dependant 98. A missing 98 is fine, hence the null test before EstVerbe.
  if (!dependant->EstSansMarquesAppariees() || (!ACategorieDeMot(dependant, 45) && !ACategorieDeMot(dependant, 68)) ||
      (r98 && r98->EstVerbe()))
    return false;
  // 4.-6.
  if (!titre) c->MultipliePoids(76);
  PenaliseComplementEnAApresNomPropre(c, tete, dependant);
  // A title escapes this scaling too, since titre can only be true when bornes is. A non-title
  // spanning the whole sentence pays the first scaling but not this one.
  if (!EstPrecedeDeDeterminantDefini(tete) && !bornes) c->MultipliePoids(108);
  return true;
}

bool RegleComplementDuNomPropre436(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Three marks open the test, and the last, 1645, counts only with a bare «en» complement. The
  // penalty function then gives the final verdict.
  if (!tete->AInfoFlexionSauf(1677) && !tete->AInfoFlexion(1692) &&
      !(tete->AInfoFlexion(1645) && EstComplementEnNomNu(tete, dependant)))
    return false;
  return PenaliseComplement436DeNomPropre(c, tete, dependant);
}

// ---- Modifiers of an amount or measure noun (relation 93) ----------------------------------------------

bool RegleModifieurDuNom35(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstQuantiteSansPartieFaire(tete, dependant) || dependant->ATrait(1344) || dependant->DonneDependantDroite(6) ||
      !ArbreEstDebutOuApresVirgule(dependant))
    return false;
  // A modifier that starts at or after the end of the head's word takes a fixed scaling. One
  // placed before it, or a head without a word, depends instead on PenaliseComplementNonFige,
  // which can refuse the pair.
  if (tete->mot && dependant->DonneDebut() >= tete->mot->DonneFin())
    c->MultipliePoids(96);
  else if (!PenaliseComplementNonFige(c, tete))
    return false;
  return (dependant->AInfoFlexion(1862) || dependant->AInfoFlexion(1677) || dependant->ATrait(1017)) &&
         dependant->EstSansMarquesAppariees();
}

bool RegleModifieurDuNom334(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EstQuantiteSansPartieFaire(tete, dependant) && PenaliseComplementNonFige(c, tete) &&
         dependant->EstSansMarquesAppariees();
}

bool RegleModifieurDuNom636(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneDependantDroite(42)) return false;
  SArbre* introducteur = dependant->DonneIntroducteur();
  // The introducer is compulsory because the rest of the test reads its traits.
  if (!introducteur) return false;
  SArbre* r94 = tete->DonneDependantDroite(94);
  if ((r94 && r94->DonneCategorie() == 405) || !tete->AInfoFlexionSauf(1645) ||
      c->EstEpitheteDuComplementMalPlacee(tete, dependant) || ArbreATraitNominal1128(tete) ||
      tete->DonneDependantGauche(317))
    return false;
  // An introducer without trait 421 passes freely. With the value 128, only 1430 and 1432, «après»
  // and «avant», are allowed; with another value, the head must have a 92 or 94 to its right or be
  // of category 298.
  if (introducteur->ATrait(421)) {
    if (introducteur->DonneValeurTraitOctet(421) == 128) {
      if (!EstMotC(introducteur, 1430) && !EstMotC(introducteur, 1432)) return false;
    } else if (!tete->DonneDependantDroite(92) && !tete->DonneDependantDroite(94) && tete->DonneCategorie() != 298) {
      return false;
    }
  }
  return dependant->EstSansMarquesAppariees() && ArbreEstDebutOuApresVirgule(tete);
}

// ---- Infinitive and clause complements of a noun (relation 94) -------------------------------------------

bool RegleComplement450DuNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return !tete->DonneDependantDroite(42) && tete->ATrait(2482) && dependant->EstSansMarquesAppariees();
}

bool RegleComplementInfinitifDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1., 2.
  if (EstMotC(tete, 925) || dependant->EstInfinitifAvecDependant268(tete) || !dependant->EstSansMarquesAppariees())
    return false;
  // A 94 of category 405 already on the head blocks the infinitive, whereas a 94 of another
  // category does not.
  SArbre* r94 = tete->DonneDependantDroite(94);
  if ((r94 && r94->DonneCategorie() == 405) || tete->DonneDependantDroite(42)) return false;
  // Heuristic of ours: an infinitive made from a typed participle after an «à» that may be «a»
  // («La connexion au serveur à échoué»): the compound past is likelier than the complement of a
  // noun not taken as indefinite («une maison à louer»).
  SArbre* det = tete->DonneDependantGauche(122);
  if (!tete->ATrait(2529) && !(det && det->ATrait(1064)) && dependant->mot && dependant->mot->EstOrigine1())
    if (SArbre* a = dependant->DonneDependantGauche(245);
        a && a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 206; }, nullptr))
      c->DivisePoidsParQuatre();
  // 3., 4.
  if (tete->ATrait(2529)) {
    // This chain applies at most one adjustment, the first that matches. A head with both 2529 and
    // 1862 is scaled by the value of its trait 2529 and not by 96, so moving a branch changes the
    // weights of heads that fit several.
    MultipliePoidsParValeurDeTrait(c, tete, 2529);
  } else if (tete->AInfoFlexion(1862) &&
             !(EstMotC(dependant, 1858) && dependant->DependantsTousParmiCodes(false, {245}))) {
    c->MultipliePoids(96);
  } else if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->ATrait(2529); }, nullptr) &&
             !tete->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53; })) {
    // The noun lacks trait 2529 itself, but another reading of the same span has it. With no
    // category 53 word found before it, the noun reading is held less likely, so the weight is
    // quartered.
    c->DivisePoidsParQuatre();
  } else if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 14; }, nullptr) &&
             dependant->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5)) {
    c->DivisePoidsParQuatre();
  } else if ((tete->ATrait(257) && tete->mot && dependant->mot && tete->mot->ATraitEtendu(dependant->mot, 257) &&
              dependant->DonneDebut() == tete->mot->DonneFin()) ||
             tete->ChercheDependantDroiteEnProfondeur(271)) {
    // Reached by two different facts: the head's word is linked to the infinitive through trait
    // 257 and touches it directly, or a 271 lies somewhere deep on the head's right.
    c->MultipliePoids(108);
  } else {
    // The result of the propagation is not consulted, so this branch cannot refuse the infinitive.
    // The clause test below does use the result of the same function.
    PropageTrait(c, 44, tete);
  }
  // 5.
  SArbre* droit = tete->DonneNoyauDroit(false);
  // This adjustment is outside the chain and adds to it. It looks at the rightmost core of the
  // head instead of the head itself, and trait 2529 exempts the pair again.
  if (droit && ACategorieDeMot(droit, 51) && droit->DonneNombreLex() == 1 && AAutreLectureDuMot(droit, 369) &&
      !tete->ATrait(2529))
    c->MultipliePoids(108);
  return true;
}

bool RegleComplement419DuGroupeCoordonne(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // Being a coordination is the whole condition. The trait propagation is done for its effect, and
  // the dependant is not examined.
  if (!tete->EstCoordination()) return false;
  PropageTrait(c, 43, tete);
  return true;
}

// «dommage» opens the sentence as they do («dommage que tu partes»).
bool ReglePreuveOuSigneQue(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // The word must be one of three and carry nothing but 151 or 150. It must also open the
  // sentence, follow a comma or have a category 154 word before it; elsewhere the clause is left
  // to other tests.
  if ((!EstMotC(tete, 1221) && !EstMotC(tete, 1279) && !EstMotC(tete, 896)) ||
      !tete->DependantsTousParmiCodes(false, {151, 150}))
    return false;
  return ArbreEstDebutOuApresVirgule(tete) || CommenceLaPhrase(tete) ||
         tete->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 154; });
}

namespace {

bool EstDurantOuPendant(Mot* m) { return m->EstMotFixe(1444) || m->EstMotFixe(1465); }

// Step 4 of the clause complement: «temps» with its determiner.
bool RefuseTempsQue(SArbre* tete, SArbre* complement) {
  // True means refusal. A «temps» without a determiner is not refused here, nor is another noun;
  // the three cases below each depend on the kind of determiner.
  if (!EstMotC(tete, 1313)) return false;
  SArbre* x = tete->DonneDependantGauche(122);
  if (!x) return false;
  // The clause verb must be word 1680 and lack a dependant 297. With a 297 present this case does
  // not apply, and the following ones are still tried.
  if (x->ATrait(1066) && x->DonneNombreLex() == 1 && EstMotC(complement, 1680) && !complement->DonneDependant(297))
    return true;
  if (ArbreEstDeterminantTrait1064Singulier(x) && (complement->DonneTraitsVerbaux() & 1)) return true;
  if (x->ATrait(1068) && x->DonneNombreLex() == 1 && x->mot && !x->MotDrapeauMorpho2() &&
      x->DonneGenreLex() == 1) {
    // «durant» or «pendant» may stand directly before the determiner or be separated from it by a
    // category 63 word, so the second search starts from that word, not from the determiner.
    if (x->TrouveMotPrecedent(EstDurantOuPendant)) return true;
    Mot* indefini = x->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 63; });
    if (indefini && indefini->TrouveMotAGauche(EstDurantOuPendant, false, false)) return true;
  }
  return false;
}

// Step 5 of the clause complement: the agreement of a compound verb form
// with the noun and its object pronoun.
bool RefuseAccordDeFormeComposee(SArbre* tete, SArbre* complement) {
  // Only compound verb forms are examined. The nouns for manner and heads with trait 2028 or 2029
  // active are exempt from this agreement check.
  if (!complement->EstFormeComposee() || ArbreEstMotFaconOuManiere(tete) || tete->ATrait2028Ou2029Actif()) return false;
  SArbre* o = complement->DonneDependantGauche(81);
  const bool v = !TesteMotHorsParticipeA(complement);
  const bool memeGenre = (tete->DonneGenreLex() & complement->DonneGenreLex()) != 0;
  if (o) {
    // Refuses when the verb form shares gender and number with the noun but clashes with its
    // object pronoun in one of them. With noun and form at gender 2 and number 1 and a pronoun of
    // gender 1, the noun matches (2 & 2) and the pronoun does not (1 & 2 is 0), so the participle
    // points to the noun and the completive is refused.
    if (!v && memeGenre && (DonneNombreMotVariable(tete) & DonneNombreMotVariable(complement)) &&
        (!(o->DonneGenreLex() & complement->DonneGenreLex()) || !(o->DonneNombreLex() & complement->DonneNombreLex())))
      return true;
    if (complement->ATrait(2110) && ACategorieDeMot(o, 108) && (v || memeGenre)) {
      if (!TesteMotHorsParticipeB(complement)) return true;
      if (tete->DonneNombreLex() & complement->DonneNombreLex()) return true;
    }
    return false;
  }
  // With no object pronoun, a participle sharing the noun's gender and not simply gender 1 is
  // refused after «avoir»: such agreement suggests that the noun is the verb's object. Gender 1
  // says nothing, as it is also the unagreed form.
  return !v && memeGenre && complement->DonneGenreLex() != 1 && EstMotC(complement->DonneDependantGauche(52), 1569);
}

// Heuristic of ours: a «que» clause after a noun whose compound form with «avoir» lacks the direct object its verb
// awaits, or has only a first- or second-person clitic that rather reads as its indirect object, and whose
// participle does not agree with the noun, is the relative on that noun with a participle left unagreed rather than
// the noun's completive («les informations que vous m'avez envoyé», «les demandes que nous avons reçu»): after a
// plural noun, or a singular one when the verb seldom goes without its object («la demande que j'ai déposé»).
// Otherwise a completive is as likely after a singular noun («l'impression qu'il m'a compris»), and after a
// plural one when a third person did what the verb says without its object («les rumeurs qu'il a gagné»).
bool EstRelativeAuParticipeNonAccorde(SArbre* tete, SArbre* complement) {
  SArbre* auxiliaire = complement->DonneDependantGauche(52);
  if (!complement->EstFormeComposee() || !complement->mot || !complement->mot->EstCategorie(205) ||
      !EstMotC(auxiliaire, 1569) || complement->DonneDependantDroite(81))
    return false;
  // Verbs in the list skip this filter, which is why a singular noun can qualify with them. For
  // other verbs the noun must be plural, and a third-person auxiliary needs a clitic: «les rumeurs
  // qu'il a gagné» has none, so it stops here.
  if (!EstVerbeDeLaListe(complement->mot, kListeVerbesAObjet) &&
      (tete->DonneNombreLex() != 2 ||
       (!(auxiliaire->DonnePersonne() & 3) && !complement->DonneDependantGauche(81))))
    return false;
  const std::uint8_t genre = complement->mot->DonneGenre(), nombre = complement->mot->DonneNombre();
  // A clitic must be a category 108 pronoun of the first or second person and not possibly third,
  // with the participle in its unagreed form. Persons are bits: 1 and 2 are covered by the mask 3,
  // and 4 stands for the third.
  if (SArbre* o = complement->DonneDependantGauche(81)) {
    // A participle agreed with the clitic makes it the direct object («les preuves qu'il nous a trompés»).
    if (!ACategorieDeMot(o, 108) || !(o->DonnePersonne() & 3) || (o->DonnePersonne() & 4) || genre != 1 ||
        !(nombre & 1))
      return false;
  } else if (!complement->ACoocDrapeauPrincipal(2) || complement->ACoocDrapeau(2)) {
    return false;
  }
  // A clash in either gender or number is enough. For «les informations que vous m'avez envoyé»
  // the participle has gender 1 and number 1 against 2 and 2, both masks give 0 and the result is
  // true.
  return !(genre & tete->DonneGenreLex()) || !(nombre & tete->DonneNombreLex());
}

}  // namespace

// The word before a duration that a «que» clause completes: «il y a», «voilà», «fait», «avoir» after «y»
// in another tense («il y a deux ans que je l'attends», «cela fait une heure qu'il pleut», «il y avait deux
// ans que…»).
bool EstPresentatifDeDuree(Mot* m) {
  // A form of «avoir» counts only in the third person singular with a category 150 word found to
  // its left, so «il avait deux ans» is not taken for «il y avait deux ans».
  return (m->EstCategorie(8) && m->ATrait(1258)) || m->EstMotFixe(MotFixeFaireV) || m->EstMotFixe(MotFixeVoilaV) ||
         m->EstMotFixe(MotFixeVoilaPrep) ||
         (EstMotAvoirEtNombreEgal1EtPersonnesEgal4(m) &&
          m->TrouveMotAGauche([](Mot* y) { return y->EstCategorie(150, false); }, false, true));
}

// A rule of ours: a «que» clause completes an adverb of time standing for the duration after «il y a»,
// «voilà», «fait» («il y a longtemps que je l'attends», «cela fait longtemps qu'il pleut»). The clause ends
// the sentence or comes before a comma: an adverb also stands inside a compound tense («il y a longtemps
// que je ne l'ai pas vu» is no «a [longtemps que je ne l'ai] pas vu»).
bool RegleComplementPropositionnelDeLAdverbeDeDuree(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The adverb must have no dependants of its own, in addition to the position requirement on the
  // clause.
  return dependant->DonneCategorie() == 468 && tete->AInfoFlexion(1862) && tete->EstSansDependantPropre(false) &&
         tete->TrouveMotPrecedent(EstPresentatifDeDuree) && ArbreEstFinOuAvantVirgule(c, dependant);
}

bool RegleComplementPropositionnelDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The duration case is accepted before the verb, «temps» and agreement checks, which are meant
  // for clauses that depend on the noun itself. It leaves the weight unchanged.
  if (dependant->DonneCategorie() == 468 && tete->DonneCategorie() == 510 && EstDureeOuComplementDuree(tete) &&
      tete->DonneDependantGauche(122) && tete->TrouveMotPrecedent(EstPresentatifDeDuree))
    return true;
  // 1.-4.
  if ((dependant->EstVerbe() && !c->EvalueComplementsDroits(tete, dependant)) || dependant->EstCEstAvecSujetCe(true))
    return false;
  // Refused only for these three nouns, and only when their right dependant 150 is word 60; the
  // lookup may give null, which EstMotC tolerates.
  if ((EstMotC(tete, 795) || EstMotC(tete, 1132) || EstMotC(tete, 1258)) &&
      EstMotC(tete->DonneDependantDroite(150), 60))
    return false;
  if (EstMotC(tete, 1233) || tete->EstUneChance() || tete->DonneDependantDroite(42)) return false;
  if (RefuseTempsQue(tete, dependant)) return false;
  // 5.
  if (c->VerifieTeteRelation91(tete, dependant)) {
    // Category 404 heads must also succeed in propagating trait 90. Here a failed propagation
    // refuses the clause, unlike the propagations in the infinitive tests above.
    if (tete->DonneCategorie() == 404 && !PropageTrait(c, 90, tete)) return false;
    if (EstMotC(tete, 896) && !tete->EstNomAvecDeterminantQuel()) return false;
    if (RefuseAccordDeFormeComposee(tete, dependant)) return false;
    // An unagreed participle makes the completive less likely without excluding it, whereas a
    // positive sign of agreement has already caused a refusal on the line before.
    if (EstRelativeAuParticipeNonAccorde(tete, dependant)) c->MultipliePoids(96);
    if (tete->EstMotFaconEtDeterminantTrait1066MemeNombreEtDependantGauche151EtAutres()) c->DivisePoidsParDeux();
    return true;
  }
  // 6.
  return (tete->DonneCategorie() == 743 && tete->ATrait(4032)) ||
         (dependant->DonneCategorie() == 423 && tete->ATrait(2011));
}

bool RegleComplement451DuGroupeDetermine(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // The noun must have a determiner with trait 1066, and nothing but a 150 may stand to its right.
  // The complement itself is not examined.
  SArbre* determinant = tete->DonneDependantGauche(122);
  return tete->ATrait(2488) && determinant && determinant->ATrait(1066) &&
         tete->DependantsDroiteTousParmiCodes(false, {150});
}

bool RegleComplement423DuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueNomPredicatif(tete, dependant, 1);
}

bool RegleComplement423DuGroupeDetermine(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->EvalueNomPredicatifExclamatif(tete, dependant, true)) return false;
  SArbre* r271 = tete->DonneDependantDroite(271);
  // A clean 271 on the head accepts the pair at full weight. Without it, only a 424 complement on
  // a head that already has a 92 is kept, and that one is scaled.
  if (r271 && r271->EstSansMarquesAppariees()) return true;
  if (dependant->DonneCategorie() != 424 || !tete->DonneDependantDroite(92)) return false;
  c->MultipliePoids(108);
  return true;
}

bool RegleComplement405DuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Either circumstance causes a single scaling, not one each. Neither refuses the pair: the
  // verdict depends only on the absence of a right dependant 42.
  if (!dependant->EstSansMarquesAppariees() || tete->DonneDependantDroite(92)) c->MultipliePoids(96);
  return !tete->DonneDependantDroite(42);
}

bool RegleInfinitifDuNomTrait2532(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Both values are compared by equality, not as masks: verbal traits equal to 16 pass, but 16
  // combined with another bit does not. «temps» (1313) is excluded even if it has the trait.
  return !tete->DonneDependantDroite(42) && EstHabiletePasMaxEtOptionSansBit2(c->contextePerso) &&
         dependant->DonneTraitsVerbaux() == 16 && tete->ATrait(2532) && tete->DonneValeurTraitOctet(2532) == 128 &&
         !EstMotC(tete, 1313) && c->EvalueNomPredicatif(tete, dependant, 1);
}

namespace {

// «après» (1430) or «avant», as the preposition (1432) or the locution word (575).
bool EstIntroduitParApresOuAvant(SArbre* n) {
  return n->IntroducteurEstMot(1430) || n->IntroducteurEstMot(1432) || n->IntroducteurEstMot(575);
}

}  // namespace

bool RegleComplement435DuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* introducteur = dependant->DonneIntroducteur();
  // 1.
  if (tete->ATrait(2553) && EstMotC(introducteur, 1447) &&
      (dependant->EstCoordinationGenre4() || dependant->EstCoordinationGenre8() ||
       dependant->ChercheDansDependantsDroite([](SArbre* n) { return n->EstCoordination(); }, false)))
    return true;
  // 2., 3.
  if (RefuseComplement94(c, tete, dependant)) return false;
  // A 1260 introducer on a dependant that touches the head is decided completely here, without the
  // step 4 penalty. If it also has trait 420, the pair is refused when the head or its rightmost
  // core could be read as a form of «être».
  if (introducteur && introducteur->ATrait(1260) && dependant->DonneDebut() == tete->DonneFin()) {
    if (!introducteur->ATrait(420)) return true;
    if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotEtreV(m); }, nullptr)) return false;
    SArbre* droit = tete->DonneNoyauDroit(false);
    return !(droit && droit->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotEtreV(m); }, nullptr));
  }
  // 4.
  PenaliseComplement94(c, tete, dependant);
  // From here the weight has been penalised and the introducer decides: 1466 or trait 1245 accepts
  // at once, while trait 3494 also requires a head marked 1862.
  if (!dependant->EstSansMarquesAppariees()) return false;
  if (dependant->IntroducteurEstMot(1466)) return true;
  if (!introducteur) return false;
  if (introducteur->ATrait(1245)) return true;
  if (!introducteur->ATrait(3494) || !tete->AInfoFlexion(1862)) return false;
  // An hour followed by «après» or «avant» is refused here and accepted by RegleHeureAvantOuApres
  // below, which keeps the two tests from both building the same attachment.
  return !(tete->EstExpressionDHeure() && EstIntroduitParApresOuAvant(dependant));
}

bool RegleHeureAvantOuApres(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->EstExpressionDHeure() && EstIntroduitParApresOuAvant(dependant) && dependant->EstSansMarquesAppariees();
}

// ---- Complements detached from the subject, after the object, post-verbal (95-97) ---------------------------

bool RegleDetacheDuSujet(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // The scaling is applied before the conditions on the subject, so it is also in effect when the
  // test goes on to return false.
  if (c->marquesCoocs[0]) c->MultipliePoids(102);
  SArbre* sujet = tete->DonneDependantGauche(295);
  // The noun that matters is the verb's subject, not the verb. It must end with its own word, so a
  // subject that already has something after it cannot take the detached complement.
  if (!sujet || !sujet->ATrait(2532) || !sujet->FinitAvecSonMot(false)) return false;
  if (tete->ATraitSyntaxique(1)) return true;
  return tete->ATrait(3728) && tete->ACoocDrapeau(8);
}

bool RegleDetacheEnTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The complement must open the sentence, be no fixed nominal phrase and carry a 151 on its left
  // or a 150 on its right. A bare noun in front of the verb is therefore not taken as detached.
  return !EstVerbeSansComplementDetache(c, tete, dependant) && !EstLocutionNominaleFigee(dependant) &&
         !tete->DonneDependantGauche(152) && CommenceLaPhrase(dependant) && tete->ACoocDrapeau(1) &&
         (dependant->DonneDependantGauche(151) || dependant->DonneDependantDroite(150));
}

bool RegleComplementDeLObjet(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->marquesCoocs[0] || !VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  // From this point the object plays the role of the head: the complement is tested against the
  // object although the attachment is made to the verb. An object that already has a 271 is left
  // out.
  SArbre* objet = tete->DonneDependantDroite(81);
  if (!objet || !ACategorieDeMot(objet, 45) || objet->DonneDependantDroite(271)) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  // A 423 complement has this single chance, since the two alternatives inside the block concern
  // other categories. The clause alternative calls the noun-clause test with the object as head,
  // so that test's weight changes apply here too.
  if (!(cat == 423 && c->EvalueNomPredicatif(objet, dependant, 0))) {
    const bool proposition =
        (cat == 468 || cat == 342) && objet->ATrait(2481) && RegleComplementPropositionnelDuNom(c, objet, dependant);
    const bool infinitif =
        cat == 450 && !objet->DonneDependantDroite(42) && objet->ATrait(2482) && dependant->EstSansMarquesAppariees();
    if (!proposition && !infinitif) return false;
  }
  // Checked last, once the complement is known to suit the object, to make sure of its position
  // relative to the verb and that object.
  return EstComplementContigu(tete, objet, dependant);
}

bool RegleComplementPostverbal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Verbs with cooccurrence flag 512 or 1024 are refused before any scaling, and so is a
  // complement that has a 271 of its own.
  if (!VerifiePaireAvecVerbe(c, tete, dependant) || tete->ACoocDrapeau(512) || tete->ACoocDrapeau(1024) ||
      dependant->DonneDependantDroite(271))
    return false;
  if (c->marquesCoocs[0]) c->MultipliePoids(102);
  // Only receives an output of the evaluation; the test returns the verdict and does not read the
  // node found.
  SArbre* trouve = nullptr;
  return EvalueSujetApresVerbe(c, tete, nullptr, dependant, &trouve, true);
}
