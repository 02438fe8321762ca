/*
 * Decides whether an introducer, such as «à», «de» or another preposition, may be attached to the
 * group it introduces or follows. In general the head is that group and the dependant is the
 * introducer. A rule answers with its return value, but it may also leave two results in the
 * shared context: a changed weight, and in categorieResultat a category for the accepted pair.
 * Some rules change these before their last test, so a refusal does not mean an untouched context.
 * The order of tests inside a rule matters, since the first matching case often settles both the
 * answer and the category.
 */
#include "analyse/regles_tests.h"

#include "analex/analex.h"
#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// These three helpers accept a null node or a node without a word and answer false. Callers rely
// on it and pass optional dependants directly; a method called on the node itself still needs its
// own null test.
bool EstMotI(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool ACategorieMotI(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool AInfoFlexionI(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// A colon group (185) introduced by «à» or «de»: it ends the sentence, the
// preposition does not start it and the segment ends with ":".
bool IntroduitDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The colon is looked for at the end of the whole segment, not in the head, and a missing
  // segment refuses.
  Segment* segment = c->DonneSegment();
  return tete->TermineLaPhrase(c) && !CommenceLaPhrase(dependant) && segment && segment->DernierCar() == u':';
}

// «au», «du», «des»… read as the preposition hold their article.
bool EstContraction(SArbre* preposition) { return preposition->mot && preposition->mot->ATrait(1440); }

// They never introduce a determiner nor a group that has one («du le fichier»).
bool EstContractionDevantDeterminant(SArbre* tete, SArbre* preposition) {
  return EstContraction(preposition) && (ACategorieMotI(tete, 53) || tete->DonneDependantGauche(122));
}

}  // namespace

// ---- «à» and «de» before what they introduce ---------------------------------------------------

bool RegleAIntroduitElementNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Category 185 is settled entirely by IntroduitDeuxPoints; neither the contraction test nor
  // RefuseIntroducteurA is applied to it.
  if (tete->DonneCategorie() == 185) return IntroduitDeuxPoints(c, tete, dependant);
  if (EstContractionDevantDeterminant(tete, dependant)) return false;
  if (c->RefuseIntroducteurA(tete, dependant)) return false;
  if (EstMotI(tete, 942) && tete->DebuteAvecSonMot(false)) return false;
  // This case comes before the EstHeure one below, so a 510 group that satisfies both gets 343,
  // not 697. One that fails here can still be accepted there.
  if (tete->DonneCategorie() == 510 && c->VerifieGroupeQuantifieIntroduit(tete)) {
    c->categorieResultat = 343;
    return true;
  }
  // The head word is tested here, the node category further down. A word of category 90 is settled
  // in this block: 697 is written first, and a dependant outside the four codes then refuses the
  // pair without trying the later cases.
  if (ACategorieMotI(tete, 90)) {
    c->categorieResultat = 697;
    static constexpr std::uint16_t kCodes[] = {150, 92, 147, 175};
    return tete->DependantsTousParmi(false, nullptr, nullptr, false, 4, kCodes);
  }
  if (tete->DonneCategorie() == 90 || (tete->DonneCategorie() == 510 && tete->EstHeure())) {
    c->categorieResultat = 697;
    return true;
  }
  // PondereCoordinationDeterminee is the last gate: when it answers false the pair is refused.
  // RegleDeIntroduitElementNominal ends the other way and accepts what no test has refused.
  if (c->PondereCoordinationDeterminee(tete, dependant, 0)) {
    c->ChoisitCategorieResultat(tete, dependant);
    c->PenaliseGroupeIntroduitParA(tete, dependant);
    return true;
  }
  return false;
}

bool RegleDeIntroduitElementNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneCategorie() == 185) return IntroduitDeuxPoints(c, tete, dependant);
  if (EstContractionDevantDeterminant(tete, dependant)) return false;
  if (c->RefuseIntroducteurDe(tete, dependant)) return false;
  if (EstMotI(tete, 1169)) {
    SArbre* det = tete->DonneDependantGauche(122);
    SArbre* r150 = tete->DonneDependantDroite(150);
    // `& 2` accepts number masks 2 and 3. The whole condition only changes the weight; it does not
    // refuse, so a head without determiner or without right 150 just goes on.
    if (det && det->ATrait(1066) && (det->DonneNombreLex() & 2) && !ArbreEstDebutOuApresVirgule(dependant) && r150 &&
        !r150->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr))
      c->MultipliePoids(83);
  }
  if (ACategorieMotI(tete, 69)) {
    Mot* m = tete->mot;
    // The word counts as a year with category 100 in this or another reading, at least four
    // characters and a value up to 2099. «1998» halves the weight; «2100» fails on its value and
    // «850» on its length, and both keep theirs.
    const bool annee = (m->EstCategorie(100) || m->AAutreLectureDeCategorie(100)) && m->DonneChaine().Longueur() >= 4 &&
                       m->DonneValeurNumerique() <= 2099;
    if (annee) c->DivisePoidsParDeux();
  }
  if (tete->EstCoordination()) {
    // The cast is valid only because EstCoordination was tested first. The last member may be
    // null: ACategorieMotI accepts that and stops the condition before ATrait is called on it.
    SArbre* dernier = static_cast<Coordonnant*>(tete)->DonneDernierMembreSimple();
    if (ACategorieMotI(dernier, 68) && dernier->ATrait(1297)) c->DivisePoidsParDeux();
    // The «de» of «du», «des» stops at its own article: a later member with a determiner of its own wants its own
    // «de» («mon sens du contact et mon dynamisme»).
    if (dependant->mot && dependant->MotDrapeauMorpho0() && dernier && dernier->DonneDependantGauche(122)) return false;
  }
  c->ChoisitCategorieResultat(tete, dependant);
  return true;
}

bool RegleAAnnee(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // This is a shortcut for a bare head with a category 100 word before the preposition. Failing it
  // does not refuse: the head can still pass on its numeric value below.
  if (tete->EstSansDependantPropre(false) && !(dependant->mot && dependant->mot->EstOrigineEntre1Et6(true)) &&
      dependant->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 100; }))
    return true;
  return tete->EstProprieteEtValeurNumeriqueSup1449SaufValeurNumeriqueSup2100();
}

bool RegleAIntroduitNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->EstComplementIntroduitRefuse(tete, dependant) || tete->AEpitheteDePlusOuSansPetit()) return false;
  // A bare complement after a category 45 word is refused unless EstCategNom45EtCondition finds a
  // preceding word that suits this head. A preposition whose word has an origin from 1 to 5
  // escapes the whole test.
  if (!(dependant->mot && dependant->mot->EstOrigineEntre1Et5(true)) && c->EstComplementNuSansRegime(tete) &&
      dependant->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 45; }) &&
      !dependant->TrouveMotPrecedentAvec(EstCategNom45EtCondition, tete))
    return false;
  if (SArbre* r92 = tete->DonneDependantDroite(92); r92 && r92->EstCoordination() && r92->DonneDependantGauche(245))
    return false;
  static constexpr std::uint16_t k245[] = {245};
  // A competing reading over the same extent only halves the weight, and not even that when the
  // head's dependants all fit code 245.
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotMortN1113EtGenreEgal1(m); }, nullptr) &&
      !tete->DependantsTousParmi(false, nullptr, nullptr, true, 1, k245))
    c->DivisePoidsParDeux();
  // The category 390 below is written after this last test, so it is set only on pairs that are
  // accepted.
  if (!c->VerifieTeteDeterminable(tete, dependant)) return false;
  // «au marché» is «à le marché»: a determined group, not «à» + a bare noun.
  if (EstContraction(dependant)) c->categorieResultat = 390;
  return true;
}

bool RegleAIntroduitNomTrait1127(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Same decision as RegleAIntroduitNom, narrowed to heads with trait 1127 that do not end with
  // their own word.
  if (!tete->ATrait(1127) || tete->FinitAvecSonMot(true)) return false;
  return RegleAIntroduitNom(c, tete, dependant);
}

bool RegleDeComplementDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A coordination of category 404 attached on the right is refused only when it carries paired
  // marks; without them the rule goes on.
  if (SArbre* r92 = tete->DonneDependantDroite(92);
      r92 && r92->DonneCategorie() == 404 && r92->EstCoordination() && !r92->EstSansMarquesAppariees())
    return false;
  // This change comes before two tests that can still refuse, so it does not show that the pair
  // was accepted.
  if (tete->EstEtreNomAvecQualificatifDiscordant()) c->MultipliePoids(96);
  if (c->EstComplementIntroduitRefuse(tete, dependant)) return false;
  if (!c->VerifieTeteDeterminable(tete, dependant)) return false;
  // «du fichier» is «de le fichier»: a determined group, not «de» + a bare noun.
  if (EstContraction(dependant)) c->categorieResultat = 406;
  return true;
}

bool RegleDeApresNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->EstNouveauDevantNom(dependant)) return false;
  return c->EvalueNomInfoFlexion1783(tete, dependant, true);
}

// ---- Other introducers -------------------------------------------------------------------------

bool RegleDurantPostpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The word must not have its complement on its right (relation 25), since this rule looks for
  // that complement in the head before it.
  if (!EstMotI(dependant, 1444) || dependant->DonneDependantDroite(25)) return false;
  SArbre* det = tete->DonneDependantGauche(122);
  // Four separate conditions only adjust the weight, and their effects add up: here an unusual
  // determiner, then a missing right boundary, a head that does not end with its own word and,
  // after the refusal test, inflection 1711.
  if (det && !det->ATrait(1066) && !det->ATrait(1072) && !det->ATrait(1064) && !EstCardinalSansUn(det))
    c->MultipliePoids(96);
  if (!ArbreEstFinOuAvantVirgule(c, dependant)) c->MultipliePoids(108);
  if (!tete->FinitAvecSonMot(true)) c->MultipliePoids(96);
  // The determiner is mandatory but is tested only now, which is why the condition above had to
  // guard against null.
  if (!det || !tete->AInfoFlexionSauf(1862)) return false;
  if (AInfoFlexionI(tete, 1711)) c->MultipliePoids(96);
  return true;
}

bool ReglePrepositionPostposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->ATrait(1263)) return false;
  // Word 1444 is left to RegleDurantPostpose, which requires it. A preposition with a right 25
  // already has its complement and is refused, unless it also has a dependant 170.
  if (EstMotI(dependant, 1444) || (dependant->DonneDependantDroite(25) && !dependant->DonneDependant(170)) ||
      EstNomPropreAvecTrait1218(tete) || (EstMotI(dependant, 1464) && tete->EstInfoFlexion1664Ou1711AvecDependant()))
    return false;
  if (tete->DonneCategorie() == 129 && tete->EstSansDependantPropre(true)) c->DivisePoidsParQuatre();
  // A category 45 head needs trait 1264 on the preposition in addition to 1263. In each case the
  // pair must be bounded on both sides: the head at the start or after a comma, the preposition at
  // the end or before one.
  return (tete->DonneCategorie() != 45 || dependant->ATrait(1264)) && ArbreEstFinOuAvantVirgule(c, dependant) &&
         ArbreEstDebutOuApresVirgule(tete);
}

bool RegleSansPourAutantA(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The start of a node equals the end of the one it touches: a head ending at 4 needs a dependant
  // starting at 4, and a start at 5 is refused.
  if (!EstMotI(tete, 615) || !EstMotI(dependant, 642) || dependant->DonneDebut() != tete->DonneFin()) return false;
  c->MultipliePoids(108);
  return true;
}

bool RegleDeOuAIntroduitInfinitif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // PenaliseComplementVerbalLoin is part of the condition, so its false also refuses the pair. It
  // runs only after the complement is accepted, and the completeness test comes last.
  return c->VerifieComplementVerbalInfinitif(tete, dependant) && c->PenaliseComplementVerbalLoin(tete, dependant) &&
         VerifieCompletudeNoeud(c, tete, dependant);
}

bool ReglePrepositionIntroduitInfinitif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Same chain as the previous rule, with another first test and without VerifieCompletudeNoeud.
  return c->VerifieIntroducteurDeVerbe(tete, dependant) && c->PenaliseComplementVerbalLoin(tete, dependant);
}

bool RegleDeApresMieuxPlusMoins(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return EstMotI(tete, 380) || ArbreEstMotPlusAdvComparOuMoinsAdvCompar(tete);
}

bool RegleDeNom76(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  static constexpr std::uint16_t k116[] = {116};
  return dependant->EstSansDependantPropre(true) && tete->DependantsTousParmi(false, nullptr, nullptr, false, 1, k116);
}

bool RegleDeApresLorsqueQuand(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // A coordination is not refused here, only reweighted, and before the tests that decide.
  if (tete->EstCoordination()) c->MultipliePoids(115);
  SArbre* g102 = tete->DonneDependantGauche(102);
  // `g102` may be null; EstMotI then answers false twice, so a head without a left 102 is refused.
  if (!(EstMotI(g102, 469) || EstMotI(g102, 479))) return false;
  return tete->EstSansMarquesAppariees() && !tete->DonneDependantGauche(235);
}

bool RegleDeApresPronom133(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  static constexpr std::uint16_t k255[] = {255};
  // Number and gender must be exactly 1: a mask of 3 is refused. The preposition has to touch the
  // pronoun, and the word after the pronoun must not be a category 53 word with one of the listed
  // traits.
  return dependant->EstImmediatementAvant(tete, false) && tete->DonneNombreLex() == 1 && tete->DonneGenreLex() == 1 &&
         tete->DependantsTousParmi(false, nullptr, nullptr, false, 1, k255) && !tete->TrouveMotSuivant([](Mot* m) {
           return m->DonneCategorie() == 53 &&
                  (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068) || EstTrait1064EtNombreEgal1(m));
         });
}

bool RegleDeApresQuoi(ContexteAnalyse*, SArbre* tete, SArbre*) { return tete->EstSansDependantPropre(false); }

bool RegleGenreAvecPreposition9(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* g129 = dependant->DonneDependantGauche(129);
  // The masks need one common bit: 3 and 2 give 2, which converts to true, while 1 and 2 give 0.
  // Without a left 129 the answer is false.
  return g129 && (g129->DonneGenreLex() & tete->DonneGenreLex());
}

bool RegleIntroductionEnumeration(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The pair must fill the sentence, from the head at its start to the bare preposition at its
  // end, and the last test still requires a colon or a 180 sign with trait 1234 after it.
  if (!dependant->TermineLaPhrase(c) || !CommenceLaPhrase(tete) || !dependant->EstSansDependantPropre(true))
    return false;
  if ((tete->ATrait(547) || AInfoFlexionI(tete, 1664) || EstMotI(tete, 1181)) &&
      (EstMotI(dependant, 1432) || EstMotI(dependant, 1430)))
    return false;
  return dependant->TrouveMotSuivant(
      [](Mot* m) { return EstCategDeuxPoints(m) || EstCategSigneDePonctuation180EtTrait1234(m); });
}

bool ReglePlusieursModifieNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstMotI(dependant, 498) && !EstMotI(tete, 925) && tete->FinitAvecSonMot(true) &&
         !tete->DonneDependantGauche(317) && dependant->TrouveMotPrecedent([](Mot* m) {
           // The preceding category 53 word must have number 2 exactly, so 3 does not pass this
           // way. A word with trait 1072 can pass instead through attribute 442, which must equal
           // 32.
           return m->DonneCategorie() == 53 &&
                  (((m->ATrait(1072) || m->ATrait(1068) || m->ATrait(1066)) && m->DonneNombre() == 2) ||
                   (m->ATrait(1072) && m->DonneAttribut442() == 32));
         });
}

// ---- A preposition before a date word, a verb, an adjective group ------------------------------

bool RegleDeDateEnHuitOuQuinze(ContexteAnalyse*, SArbre* tete, SArbre*) {
  if (tete->DonneCategorie() == 387 && !ACategorieMotI(tete, 35)) return false;
  SArbre* pris = nullptr;
  // Two routes fill `pris`: relation 92 for inflection 1664, then relation 98 for words 294 and
  // 331. The pointer is reset between them so that nothing left by a failed first call is taken as
  // the result of the second.
  if (!(tete->AInfoFlexionSauf(1664) && tete->DonneDependantExclusif(92, &pris, false) && pris)) {
    pris = nullptr;
    if (!(EstMotI(tete, 294) || EstMotI(tete, 331)) || !tete->DonneDependantExclusif(98, &pris, false) || !pris)
      return false;
  }
  // Whichever route supplied it, the dependant must pass EstHuitOuQuinzeJoursEn.
  return pris->EstHuitOuQuinzeJoursEn();
}

namespace {

// Down the first left dependants (parenthetical links skipped), a node that
// is no coordination, has syntactic trait 11, no dependant with trait 8 and
// starts where the head starts.
bool AVerbeInitialSansTrait8(SArbre* tete) {
  // A node that fails the conditions does not end the search: the descent continues below it. The
  // answer is false only when a node has no left dependant to follow.
  for (SArbre* n = tete; n;) {
    if (!n->EstCoordination() && n->ATraitSyntaxique(11) && n->DonneDebut() == tete->DonneDebut()) {
      bool trait8 = false;
      for (int i = 0; i < n->nbLiens && !trait8; ++i) trait8 = n->liens[i].dependant->ATraitSyntaxique(8);
      if (!trait8) return true;
    }
    SArbre* suivant = nullptr;
    for (int i = 0; i < n->nbLiens; ++i) {
      const LienArbre& l = n->liens[i];
      // The first suitable link in storage order is followed, and the loop stops there; the other
      // left dependants are not explored.
      if ((l.indicateurs & kLienAGauche) && !EstRelationIncidente(l.relation)) {
        suivant = l.dependant;
        break;
      }
    }
    n = suivant;
  }
  return false;
}

}  // namespace

bool RegleDeAvantVerbe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // `& 7` asks for at least one of the three low bits: a value of 4 passes, 8 gives 0 and is
  // refused. The tests on the head come before AVerbeInitialSansTrait8, which has to walk down the
  // tree.
  return !CommenceLaPhrase(dependant) && (tete->DonneTraitsVerbaux() & 7) && tete->ATraitSyntaxique(11) &&
         tete->ACoocDrapeau(1) && AVerbeInitialSansTrait8(tete) && !tete->EstCategorieNoyauGauche(6) &&
         !dependant->TrouveMotPrecedent(EstCategVirgule);
}

bool RegleIntroductionGroupe631(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseIntroducteurDAdjectif(tete, dependant)) return false;
  SArbre* premier = nullptr;
  // A possible noun reading of a head with a left 32 makes the pair less likely but does not
  // decide it.
  if (tete->DonneDependantGaucheExclusif(32, &premier, false) && premier &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr))
    c->DivisePoidsParDeux();
  const bool tel = EstMotI(tete, 241);
  // This block returns in every case, so the code after it sees only prepositions whose word is
  // not of category 6.
  if (ACategorieMotI(dependant, 6)) {
    if (tete->EstMotCommeTelOuEnTantQueTel() || tete->DonneCategorie() == 323 ||
        (tete->AInfoFlexionSauf(1641) && !tete->FinitAvecSonMot(true)))
      return false;
    // A head with inflection 1641 gets here only if it ends with its own word, the others having
    // just been refused. The propagation also takes place when `tel` then leads to a refusal.
    if (tete->AInfoFlexionSauf(1641)) PropageTrait(c, 105, tete);
    if (!tel) {
      c->categorieResultat = 402;
      return true;
    }
    // Word 241 is accepted only with no dependant of its own and with a category 131 or 144 word
    // before the preposition. It gets 252 instead of 402.
    if (tete->EstSansDependantPropre(true) &&
        dependant->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(131) || m->EstCategorie(144); })) {
      c->categorieResultat = 252;
      return true;
    }
    return false;
  }
  if (tel) return false;
  // ChoisitCategorieAdjectifIntroduit gives the answer as well as the category, so nothing below
  // applies to these prepositions.
  if (EstMotI(dependant, 1466) || dependant->DonneCategorie() == 5)
    return c->ChoisitCategorieAdjectifIntroduit(tete, dependant);
  // Other than 1469 and 1451, only word 1445 can still be accepted: left dependants limited to
  // code 20, no competing reading of the kind tested, the end of the sentence after the group and
  // a word of category 157, 167 or 172 before the preposition.
  if (!EstMotI(dependant, 1469) && !EstMotI(dependant, 1451)) {
    static constexpr std::uint16_t k20[] = {20};
    if (EstMotI(dependant, 1445) && tete->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k20) &&
        !tete->AAutreLectureMemeEtendue(
            [](Mot* m, void*) { return EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuseNiOrigine1A5(m); },
            nullptr) &&
        tete->TermineLaPhrase(c) && dependant->TrouveMotPrecedent([](Mot* m) {
          return m->EstCategorie(157) || m->EstCategorie(167) || m->EstCategorie(172);
        })) {
      c->categorieResultat = 733;
      return true;
    }
    return false;
  }
  // «sauf», «excepté» after a pronoun 133, a comma between them or not.
  bool apres133 = dependant->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(133); });
  // The comma is looked for only when no pronoun was found directly before. The search then goes
  // by position: with a comma starting at 4, it needs a category 133 word that ends at 4. A comma
  // without an analyser leaves `apres133` false.
  if (Mot* virgule = apres133 ? nullptr : dependant->TrouveMotPrecedent(EstCategVirgule))
    apres133 =
        virgule->DonneAnalex() && virgule->DonneAnalex()->TrouveMotFinissantAPosition(
                                      virgule->DonneDebut(), [](Mot* m) { return m->EstCategorie(133); }, true, false);
  if (apres133) {
    c->categorieResultat = 506;
    return true;
  }
  return false;
}

namespace {

bool EstPendantN(Mot* m, void*) { return m->EstMotFixe(1176); }

// The case of a preposition other than «de» and «comme» before the inner one.
bool AccepteAvantIntroducteur(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, SArbre* interne) {
  // The first matching case decides, even when it refuses: word 588 in front of an introducer
  // without trait 1253 fails here and does not try the cases below.
  if (EstMotI(dependant, 588)) return interne->ATrait(1253);
  if (dependant->ATrait(1259)) return interne->ATrait(1055);
  if (EstMotI(interne, 1434)) return dependant->ATrait(1255);
  if (ACategorieMotI(dependant, 5)) return EstMotI(interne, 1439) && tete->AInfoFlexionSauf(1862);
  // The pair is accepted in both orders: one node is word 1444 and the other has a reading as word
  // 1176.
  if ((dependant->AAutreLectureMemeEtendue(EstPendantN, nullptr) && EstMotI(interne, 1444)) ||
      (EstMotI(dependant, 1444) && interne->AAutreLectureMemeEtendue(EstPendantN, nullptr)))
    return true;
  if (!EstMotI(dependant, 1433)) return false;
  // 743 is written before the last test, so it can remain in the context after a refusal.
  c->categorieResultat = 743;
  return (EstMotI(interne, 1466) || interne->DonneCategorie() == 154) && (tete->ATrait(4032) || tete->ATrait(2011));
}

}  // namespace

bool RegleIntroductionGroupePrepositionnel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* interne = tete->DonneIntroducteur();
  // The head must already have an introducer: this rule puts a second one in front of it.
  if (!interne || dependant->RefuseDoubleIntroducteur(interne, tete)) return false;
  // A preposition of category 154 skips the compatibility tests and depends only on
  // RefuseDoubleIntroducteur.
  if (dependant->DonneCategorie() != 154) {
    if (ACategorieMotI(dependant, 6)) {
      if (!interne->ATrait(1252)) return false;
      // Before an inner word 1430, the head must be a category 45 word without determination; any
      // other head is refused.
      if (EstMotI(interne, 1430) && !(ACategorieMotI(tete, 45) && !tete->EstDetermine())) return false;
    } else if (!AccepteAvantIntroducteur(c, tete, dependant, interne)) {
      return false;
    }
  }
  // Only words of category 5 or 6 choose the category here. The 743 set by
  // AccepteAvantIntroducteur is not overwritten, because category 6 does not go through that
  // function and category 5 returns from it earlier.
  if (ACategorieMotI(dependant, 6) || ACategorieMotI(dependant, 5)) c->ChoisitCategorieResultat(tete, dependant);
  return true;
}

namespace {

// The two marks are independent: a member can have one, both or neither.
struct MarquesMembre {
  bool lieu = false;
  bool temps = false;
};

MarquesMembre DonneMarquesMembre(ContexteAnalyse* c, SArbre* membre) {
  MarquesMembre m;
  // The same evaluation is asked twice with its two flags swapped, once for each mark, and each
  // has its own fallbacks when the evaluation says no.
  m.lieu = c->EvalueComplementPrepositionnel(membre, true, false, nullptr, false) || membre->AInfoFlexionSauf(1677);
  m.temps = c->EvalueComplementPrepositionnel(membre, false, true, nullptr, false) ||
            (ACategorieMotI(membre, 35) && membre->ATrait(1363)) || c->EvalueGroupePrepositionnel(membre);
  return m;
}

}  // namespace

bool RegleEntreCoordinationHomogene(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstCoordination() || !EstMotI(dependant, 1447)) return false;
  auto* coordination = static_cast<Coordonnant*>(tete);
  MarquesMembre genre;
  // Members are numbered from 1. The first one fixes the marks and the following ones must have at
  // least those: `lieu` followed by `lieu` and `temps` passes, but both followed by `lieu` alone
  // is refused.
  for (int i = 1; i <= coordination->NbMembres; ++i) {
    SArbre* membre = coordination->DonneMembre(i);
    if (!membre) break;
    const MarquesMembre m = DonneMarquesMembre(c, membre);
    if (i == 1) {
      // A first member with neither mark would impose nothing on the others, so the pair is
      // refused at once.
      if (!m.lieu && !m.temps) return false;
      genre = m;
    } else if ((genre.lieu && !m.lieu) || (genre.temps && !m.temps)) {
      return false;
    }
  }
  return true;
}

// ---- Presentative words ------------------------------------------------------------------------

namespace {

// The first character of the nearest non-empty token before `debut`, and of
// the token at `fin`; 0 when there is none.
char16_t CaractereAvant(ContexteAnalyse* c, int debut) {
  const PhraseImpl* p = c->DonnePhrase();
  if (!p) return 0;
  // The start is capped by the token count, then empty tokens are skipped: with `debut` at 5 and
  // an empty token 4, the character comes from token 3. With only 3 tokens the search starts at 2.
  for (int j = std::min(debut, p->NbJetons()) - 1; j >= 0; --j)
    if (!p->Jeton(j).texte.EstVide()) return p->PremierCarDuJeton(j);
  return 0;
}

char16_t CaractereA(ContexteAnalyse* c, int fin) {
  const PhraseImpl* p = c->DonnePhrase();
  // A group that ends with the last token has `fin` equal to the token count, which gives 0 rather
  // than a read past the end. Unlike CaractereAvant, an empty token is not skipped and also gives
  // 0.
  if (!p || fin < 0 || fin >= p->NbJetons() || p->Jeton(fin).texte.EstVide()) return 0;
  return p->PremierCarDuJeton(fin);
}

bool EstEntreParentheses(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The dependant comes first, so the left character is read before it and the right one after the
  // head. Both must be of the same kind: «(» with «]» does not match, nor does the 0 of a missing
  // token.
  const char16_t avant = CaractereAvant(c, dependant->DonneDebut());
  const char16_t apres = CaractereA(c, tete->DonneFin());
  return (avant == u'(' && apres == u')') || (avant == u'[' && apres == u']');
}

}  // namespace

bool ReglePresentatifEntreParentheses(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EstEntreParentheses(c, tete, dependant);
}

bool ReglePresentatifAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The bracketed pair belongs to ReglePresentatifEntreParentheses; refusing it here keeps the two
  // rules from accepting the same pair.
  if (EstEntreParentheses(c, tete, dependant) || RefuseConjonctionDeProposition(c, tete, dependant)) return false;
  if (!EstMotI(tete, 925)) {
    // Heads other than word 925, or word 1671 with another reading of category 173, are accepted
    // at full weight.
    if (!EstMotI(tete, 1671) || !(tete->mot && tete->mot->AAutreLectureDeCategorie(173))) return true;
  }
  // These two kinds of head are accepted as well, but at a quarter of the weight unless the
  // dependant is of category 695.
  if (dependant->DonneCategorie() != 695) c->DivisePoidsParQuatre();
  return true;
}

// Not written yet: refuse.
