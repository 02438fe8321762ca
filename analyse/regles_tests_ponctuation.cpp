/*
 * Decides, through one boolean test per rule, whether a dependant node may attach to a head around
 * colons, final signs, degrees, intervals and prefixes. The tests share one signature: context,
 * head, dependant. Returning false refuses the link, while acceptance may leave its mark on the
 * context as a changed weight, a removed or blocked trait, or a result category. Some tests change
 * the weight before a later refusal, so a false answer does not mean an untouched context.
 * Narrower tests add their own refusals and then hand over to a shared one, as the degree tests do
 * with RegleDegreComparatif.
 */
#include "analyse/regles_tests.h"

#include "analex/detections_lexicales.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "analyse/preverifications_services.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"
#include "verbule/phrase.h"

// ---- Colons and juxtaposed elements ------------------------------------------------------------

bool RegleProposition649AvantPonctuation(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A dependant followed by more sentence is refused unless the head already holds a dependant
  // under relation 239. The two context checks run only once that condition is met.
  return (!EstSuiviDeSuiteDePhrase(c, dependant) || tete->DonneDependant(239)) &&
         c->VerifiePhrasePrincipale(tete, dependant) && c->VerifiePonctuationFinale(tete, dependant, true);
}

// ---- Sentence-final signs ----------------------------------------------------------------------

bool RegleFinAdresse(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Trait 1231 is demanded of category 180 only; a dependant of another category goes straight to
  // the position checks. The pair must span the sentence, with the head at its start and the
  // dependant at its end.
  return (dependant->DonneCategorie() != 180 || dependant->ATrait(1231)) && dependant->TermineLaPhrase(c) &&
         EstEnDebutDePhrase(tete, c);
}

bool RegleFinPhraseVerbale(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The clause is evaluated last, so a sign without trait 1231 or a head placed later in the
  // sentence is refused without running that evaluation.
  if (!dependant->ATrait(1231) || !EstEnDebutDePhrase(tete, c) || !c->EvalueProposition(tete, nullptr, true))
    return false;
  // This refusal must stay above the removal of trait 12, which is meant for accepted links only.
  if (c->EstDebutDeParagrapheBrut()) return false;
  c->EnleveTrait(12);
  return true;
}

bool RegleFinElementDeListe(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  static constexpr std::uint16_t k148[] = {148};
  PhraseImpl* phrase = c->DonnePhrase();
  return phrase && phrase->EstElementDeListeIntroduiteParDeuxPoints() && CommenceLaPhrase(tete) &&
         tete->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k148);
}

bool RegleFinDePhrase(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifiePointFinal(tete, dependant, true);
}

bool RegleFinTitre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The left dependant under 254 is required even when the paragraph is complete. A complete
  // paragraph is then accepted with its weight unchanged; otherwise the segment must be of kind 0,
  // the pair must span the sentence, and the weight is multiplied.
  if (!tete->DonneDependantGauche(254)) return false;
  if (c->EstParagrapheComplet()) return true;
  Segment* segment = c->DonneSegment();
  if (!segment || segment->DonneGenre() != 0 || !CommenceLaPhrase(tete) || !dependant->TermineLaPhrase(c)) return false;
  c->MultipliePoids(108);
  return true;
}

bool RegleSigneSupplementaire(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // One combination alone is refused: a head with trait 1231 together with a dependant of category
  // 185. Either condition without the other passes.
  return !(tete->ATrait(1231) && dependant->DonneCategorie() == 185);
}

namespace {

// Heuristic of ours: a colon inside a quotation («Planification : cron et
// atd») announces what follows it there, not for a verb outside the quotes.
bool DeuxPointsCitesHorsDeLaTete(ContexteAnalyse* c, SArbre* tete, SArbre* deuxPoints) {
  // Only start positions are compared. Without a phrase, or without a word on either node, the
  // answer is false and the caller carries on as if no quotation were involved.
  const PhraseImpl* phrase = c->DonnePhrase();
  return phrase && tete->mot && deuxPoints->mot && phrase->EstPositionEntreGuillemets(deuxPoints->mot->DonneDebut()) &&
         !phrase->EstPositionEntreGuillemets(tete->mot->DonneDebut());
}

}  // namespace

bool RegleVerbeAvantDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* deuxPoints) {
  // 1.
  if (!c->EstInfinitifOuImperatifPropage(tete) || deuxPoints->TermineLaPhrase(c)) return false;
  if (DeuxPointsCitesHorsDeLaTete(c, tete, deuxPoints)) return false;
  // 2. A verb that could be read as a noun heading the sentence.
  if (tete->EstInfinitifAvecVous()) {
    // This case excludes the noun reading check below, so the two weight changes never add up.
    c->MultipliePoids(102);
  } else if ((tete->ATraitSyntaxique(5) || !tete->ACoocDrapeau(1)) &&
             tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr) &&
             tete->DependantsGaucheTousParmiCodes(false, {148})) {
    // Reached only when a probable noun reading covers the same extent and the left dependants
    // pass the 148 filter. A head ending with its own word gets 96, one that extends further gets
    // 108; a verb failing these conditions is still accepted, at its current weight.
    c->MultipliePoids(tete->FinitAvecSonMot(false) ? 96 : 108);
  }
  return true;
}

bool RegleAuxiliaireAvantDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* deuxPoints) {
  // The first condition is the exact opposite of the one RegleVerbeAvantDeuxPoints requires, so
  // with the same context and head the two tests cannot both accept.
  if (c->EstInfinitifOuImperatifPropage(tete) || tete->DonneTraitsVerbaux() == 2 || deuxPoints->TermineLaPhrase(c) ||
      !tete->ATraitSyntaxique(1) || !ArbreEstDebutOuApresVirgule(tete))
    return false;
  SArbre* auxiliaire = tete->DonneAuxiliaire();
  return auxiliaire && auxiliaire->mot && !auxiliaire->mot->EstOrigineEntre1Et5(false);
}

bool RegleTitreAvantDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The last argument is true here. RegleElementAvantDeuxPoints makes the same check with false
  // and refuses the pair when it succeeds, so a change to this check shifts the border between
  // both rules.
  return c->VerifieDebutDePhrase(tete, dependant, true);
}

bool RegleEnteteDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieGroupeNominalFinal(tete, dependant);
}
// «10:30»: a number, its colon and the number after it, one of them typed
// without blanks.
bool RegleHeureAvecDeuxPoints(ContexteAnalyse*, SArbre* tete, SArbre* deuxPoints) {
  if (tete->nbLiens != 0 || !deuxPoints->mot ||
      !deuxPoints->mot->TrouveMotADroite([](Mot* m) { return m->DonneCategorie() == 69; }, false, false))
    return false;
  // The colon's word was tested above but the head's was not, hence the null test here. When the
  // head has no word, the colon's own flag decides alone.
  return (tete->mot && tete->mot->DonneDrapeauxMorpho30() != 0) || deuxPoints->mot->DonneDrapeauxMorpho30() != 0;
}

bool RegleDeuxPointsApresPreposition(ContexteAnalyse*, SArbre*, SArbre* deuxPoints) {
  return deuxPoints->nbLiens == 0 && deuxPoints->mot &&
         deuxPoints->mot->TrouveMotAGauche(EstPrepositionSimple, false, false);
}

bool RegleIntroducteurAvantDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* deuxPoints) {
  if (deuxPoints->TermineLaPhrase(c)) return false;
  // Both facts are needed to refuse: an origin in the 1 to 5 range and another reading as
  // MotFixeSuivant. A head with no word skips this test and is judged by its position only.
  if (tete->mot && tete->mot->EstOrigineEntre1Et5(false) && AAutreLectureMotFixe(tete->mot, MotFixeSuivant))
    return false;
  return !CommenceLaPhrase(tete);
}
// In «10 x 15», 10 with its sign is the dependant and 15 the head. A head that has a right
// dependant under 300 must itself be a factor, as 30 is in «40 × 30 × 20», because it in turn
// qualifies the next number.
bool RegleNombreNuance(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: a product of dimensions («40 × 30 × 20 cm», «une photo
  // de 10 x 15»): each factor with its sign qualifies the number after it.
  if (EstFacteurDeProduit(dependant))
    return ACategorieDeMot(tete, 69) && tete->DependantsTousParmiCodes(false, {300}) &&
           (!tete->DonneDependantDroite(300) || EstFacteurDeProduit(tete));
  // The arguments are swapped on purpose of the call: the dependant takes the head's place in the
  // interval test.
  return RegleIntervalleDeNombres(c, dependant, tete);
}

bool RegleIntervalleDeA(ContexteAnalyse* c, SArbre* tete, SArbre* fin) {
  // 1.
  if (!fin->IntroducteurEstMot(642)) return false;
  // 2. A year after «de», or «depuis … à».
  const std::uint16_t ct = tete->DonneCategorie(), cf = fin->DonneCategorie();
  // A head of category 436 gets through in two cases: introducer 1440 with an end of category 428,
  // or introducer 645 with a head word of category 100 and an end of category 704. Other head
  // categories are not concerned.
  if (ct == 436 && !(tete->IntroducteurEstMot(1440) && cf == 428) &&
      !(cf == 704 && ACategorieDeMot(tete, 100) && tete->IntroducteurEstMot(645)))
    return false;
  // 3-4.
  if (EstFoisQuantifie(tete) || tete->ATraitSyntaxiqueParmi2(11, 16) || fin->DonneDependantDroite(135)) return false;
  // The interval is checked before the weight is touched, so the bonus below goes only to accepted
  // pairs. Categories 409 and 410 receive it whatever the end is, 411 only if the end is not 396.
  if (!c->VerifieIntervalle(tete, fin)) return false;
  // 5.
  if (ct == 409 || ct == 410 || (ct == 411 && cf != 396)) c->MultipliePoids(115);
  return true;
}

// ---- Correlatives and degrees ------------------------------------------------------------------

bool RegleCorrelatifMieux(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(dependant, 380) && !EstMotDuNoeud(dependant, 323) && !EstMotDuNoeud(dependant, 298)) return false;
  return c->VerifieCorrelatifComparatif(tete, dependant, true);
}

// Unlike the tests on either side, this one does not filter the dependant's word. It refuses a
// head with syntactic trait 53 instead, and passes false to the shared comparative check where
// they pass true.
bool RegleCorrelatifElement(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return !tete->ATraitSyntaxique(53) && c->VerifieCorrelatifComparatif(tete, dependant, false);
}

bool RegleCorrelatifPlusMoins(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return ArbreEstMotPlusAdvComparOuMoinsAdvCompar(dependant) && c->VerifieCorrelatifComparatif(tete, dependant, true);
}

bool RegleDegreComparatif(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // 1.
  if (tete->ATraitSyntaxique(53) || tete->RefuseCorrelatifDeGroupe(adverbe)) return false;
  // Heuristic of ours: a duration in «pendant» or «durant» takes a degree only
  // before the «que» of its comparison («il a plus pendant la nuit» is «plu»).
  if ((tete->IntroducteurEstMot(MotFixePendantPrep) || tete->IntroducteurEstMot(MotFixeDurant)) &&
      !tete->TrouveMotSuivant(EstCategConjonctionDeSubordinationQue))
    return false;
  // Heuristic of ours: an adverb inside an interjection read for a miswritten
  // one grades nothing there («Temps mieux pour toi.» for «Tant mieux»).
  if (adverbe->mot && adverbe->mot->TrouveMotEnglobant(
                          [](Mot* m) { return m->EstCategorie(1) && ADetectionLexicale(*m, "Erreur_Graphie"); },
                          false, false))
    return false;
  // 2. What the coordinator test would take is no degree; it leaves no trace.
  EtatContexteAnalyse etat;
  // The trial below works on the live context, so the copy must be taken before it and put back
  // before the marking starts. Otherwise effects of the trial would mix with those of the degree.
  c->SauveEtat(&etat);
  if (RegleCorrelatifInitial(c, tete, adverbe)) return false;
  c->RestaureEtat(etat);
  // 3-5.
  c->MarqueRapportProportionnel(adverbe);
  // For category 37, trait 17 has to propagate or the link is refused; trait 18 is blocked only
  // after that success. The adverb penalty follows, so it applies only to links that got this far.
  if (adverbe->DonneCategorie() == 37) {
    if (!PropageTrait(c, 17, tete)) return false;
    c->BloqueTrait(18);
  }
  c->PenaliseAdverbeCorrelatif(tete, adverbe);
  return true;
}

bool RegleDegreAvantQue(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // Since a following «que» is already established, the refusal of «pendant» and «durant» in
  // RegleDegreComparatif cannot apply on this path.
  return tete->TrouveMotSuivant(EstCategConjonctionDeSubordinationQue) && RegleDegreComparatif(c, tete, adverbe);
}

bool RegleDegreTete584(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  const std::uint16_t ct = tete->DonneCategorie();
  // These refusals look only at the head and come first because the shared test marks the context.
  // A head of category 35 is kept only if it has trait 1046.
  if (EstCategorieDansGroupe(ct, 634) || EstCategorieDansGroupe(ct, 611) || tete->DonneDependantGauche(283) ||
      tete->DonneDependantDroite(6) || (ct == 35 && !tete->ATrait(1046)) || tete->ATraitSyntaxique(53))
    return false;
  return RegleDegreComparatif(c, tete, adverbe);
}

// ---- Street directions and emotions ------------------------------------------------------------

bool RegleDirectionDeVoie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EstNombreAvecVirgules(tete) && dependant->ATrait(996) && dependant->EstSansDependantPropre(false);
}

bool RegleEmotionPonctuation(ContexteAnalyse* c, SArbre* tete, SArbre* signe) {
  if (signe->ATrait(1231)) return false;
  // A sign with dependants of its own is not refused, only made less likely. The halving comes
  // before the remaining tests, so it also happens on links they refuse.
  if (!signe->EstSansDependantPropre(false)) c->DivisePoidsParDeux();
  if (signe->TermineLaPhrase(c)) return false;
  // Other categories are settled here. A head of category 35 still needs trait 3679 or the word
  // 387, and must have no dependant of its own.
  if (tete->DonneCategorie() != 35) return true;
  if (!tete->ATrait(3679) && !EstMotDuNoeud(tete, 387)) return false;
  return tete->EstSansDependantPropre(false);
}

// ---- Prefixes ----------------------------------------------------------------------------------

namespace {

// Null means that no determiner precedes, and callers use that as an answer: one prefix is then
// refused, another merely keeps its weight.
Mot* DeterminantAvant(SArbre* n) { return n->TrouveMotPrecedent(EstCategDeterminant53); }

// A reliable reading at the word's position that goes on after it.
Mot* LectureLongue(Mot* m) {
  if (!m->DonneAnalex()) return nullptr;
  const int fin = m->DonneFin();
  // The end must be strictly greater, which excludes the word itself and readings of equal length.
  // A percentage of exactly 77 is not enough.
  return m->DonneAnalex()->TrouveMotAPosition(
      m->DonneDebut(),
      [fin](Mot* x) { return x->DonneFin() > fin && x->DonnePourcentage() > 77 && !EstLectureDouteuse(x); }, false,
      false);
}

bool CommencePar(Mot* m, const char* debut) { return m->DonneChaine().CommencePar(debut); }

// Step 9 of the prefix test: the prefixes that ask more of their head.
bool VerifiePrefixeParticulier(ContexteAnalyse* c, SArbre* tete, SArbre* prefixe) {
  // Both nodes must have a word, which RegleFormationPrefixe has checked before calling. The
  // branches are tried in order, and a prefix that none of them settles is judged by the last
  // line.
  Mot* mp = prefixe->mot;
  // «ex-» before a noun.
  if (AAutreLectureDuMot(prefixe, 933) && ACategorieDeMot(tete, 45) && tete->AInfoFlexionSauf(1645)) return true;
  // «avant-», «après-»: after a determiner that suits the head.
  if (AAutreLectureMotFixe(mp, 1432) || AAutreLectureMotFixe(mp, 1430)) {
    Mot* d = DeterminantAvant(prefixe);
    if (!d) return false;
    const bool propre = ACategorieDeMot(tete, 68);
    // A head word of category 68 is accepted here only if its dependants pass the 212 filter.
    if (propre && !tete->DependantsTousParmiCodes(false, {212})) return false;
    const bool pluriel = (d->DonneNombre() & 2) != 0;
    if (d->ATrait(1066)) {
      // With trait 1066, the determiner needs either the morphological flag or the plural bit, and
      // the plural also raises the weight.
      if (!d->EstDrapeauMorpho2() && !pluriel) return false;
      if (pluriel) c->MultipliePoids(108);
    } else {
      if (!d->ATrait(1064)) return false;
      if (pluriel) c->MultipliePoids(108);
      // This adds to the plural's increase: under trait 1064, a plural determiner before a head
      // outside category 68 has the weight multiplied twice by 108.
      if (!propre) c->MultipliePoids(108);
    }
    return true;
  }
  // «auto-».
  if (mp->EstMotFixe(1422)) return !tete->EstVerbe() || PropageTrait(c, 2, tete);
  // «r-» written «ré».
  if (mp->EstMotFixe(1427)) {
    kdt::ChaineN texte;
    // A different text is not a refusal: the prefix goes on to the remaining tests and may still
    // pass on trait 4065.
    if (mp->DonneChaineDeLexie(texte, tete->DonneContextePerso()) == "ré") return true;
  }
  // «sous-».
  if (mp->EstMotFixe(1429)) {
    Mot* g = DeterminantAvant(prefixe);
    Mot* mt = tete->mot;
    if (mt->AAutreLectureDeCategorie(1) &&
        tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return !EstNomProbable(m); }, nullptr)) {
      if (mt->AAutreLectureDeCategorie(53) || mt->AAutreLectureDeCategorie(4)) return false;
      // In this branch a determiner is not needed and even changes the weight by 96. For the other
      // heads below, a determiner or a simple preposition before the prefix is mandatory.
      if (g) c->MultipliePoids(96);
      return true;
    }
    return g || prefixe->TrouveMotPrecedent(EstPrepositionSimple);
  }
  return prefixe->ATrait(4065) && !mp->EstOrigineEntre1Et5(true);
}

}  // namespace

bool RegleFormationPrefixe(ContexteAnalyse* c, SArbre* tete, SArbre* prefixe) {
  Mot* mt = tete->mot;
  Mot* mp = prefixe->mot;
  if (!mt || !mp) return false;
  // 1-2.
  if (prefixe->ATrait(3477) || mt->EstLocution()) return false;
  if (mt->EstCategorie(4) && !(EstMotContreOuPour(mt) && prefixe->ATrait(2147))) return false;
  // 3. A longer reading at the prefix's place.
  if (Mot* longue = LectureLongue(mp); longue && !longue->EstMotFixe(1291))
    return false;
  // 4.
  if (!tete->EstSansDependantPropre(false)) return false;
  SArbre* r242 = tete->DonneDependantGauche(242);
  // The prefix must touch the head, or touch a prefix already attached under 242. For a prefix at
  // 0 to 5, an attached one at 5 to 9 and a head starting at 9, 5 differs from 9 but equals the
  // attached start, so the place is right.
  if (prefixe->DonneFin() != tete->DonneDebut() && !(r242 && prefixe->DonneFin() == r242->DonneDebut())) return false;
  if (tete->DonneCategorie() == 68 && !c->VerifiePrefixeAnti(tete, prefixe)) return false;
  // 5.
  if (mt->CommenceParMajuscule() && mp->CommenceParMajuscule()) return false;
  // 6. A number before a noun: «20-cylindres».
  if (prefixe->DonneCategorie() == 69) {
    // The limit is inclusive: 20 passes and 21 does not. This block returns on each path, so a
    // number never reaches the general prefix tests below.
    if (!EstCardinalSansUn(prefixe) || DonneValeurNumerale(prefixe) > 20) return false;
    if (!tete->DebuteAvecSonMot(false) || tete->DonneCategorie() != 45) return false;
    if (!tete->ATrait(3513) && !mt->ADrapeauLexie()) return false;
    return tete->MotADrapeauMorpho4(false);
  }
  // 7-8.
  if (tete->MotADrapeauMorpho4(false) || prefixe->ATrait(2087)) return true;
  // For such a prefix and head the answer is final: if none of the three flexion checks holds, the
  // pair is refused without trying the particular prefixes.
  if (prefixe->AInfoFlexionSauf(1641) && (mt->EstCategorie(45) || mt->EstCategorie(51)))
    return tete->AInfoFlexionSauf(1641) || tete->AInfoFlexionSauf(1460) || tete->AInfoFlexionSauf(2981);
  // 9.
  return VerifiePrefixeParticulier(c, tete, prefixe);
}

// The verb must end exactly where the head starts and have no links. The masks work by bit: for
// the person, 2 or 4 is enough and 1 fails, while number, tense and verbal traits each need their
// lowest bit.
bool RegleFormationToutVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* verbe) {
  Mot* mt = tete->mot;
  Mot* mv = verbe->mot;
  if (!mt || !mv) return false;
  // 1.
  if (mt->EstMotFixe(1321) || !tete->MotADrapeauMorpho4(false) || !verbe->ATrait(2681) ||
      verbe->DonneFin() != tete->DonneDebut())
    return false;
  // 2.
  if (mv->EstMotFixe(1569) || !(verbe->DonnePersonne() & 6) || !(verbe->DonneNombreLex() & 1) ||
      !(verbe->DonneTempsCompose() & 1) || !(verbe->DonneTraitsVerbaux() & 1) || verbe->nbLiens != 0 ||
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstPronomPersonnelComplement(m); }, nullptr))
    return false;
  // 3-5.
  if (mt->AAutreLectureDeCategorie(109) || mv->AAutreLectureDeCategorie(2)) return false;
  // This trait accepts at full weight and skips the competing readings. Without it, a probable
  // noun reading or another reading of category 4 or 35 refuses, and what remains is accepted at
  // half weight.
  if (verbe->ATrait(2154)) return true;
  if (verbe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr) ||
      mv->AAutreLectureDeCategorie(4) || mv->AAutreLectureDeCategorie(35))
    return false;
  // 6.
  c->DivisePoidsParDeux();
  return true;
}

bool RegleCoordinationPrefixe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  Mot* mt = tete->mot;
  if (!mt) return false;
  // This acceptance comes before the left dependants are examined, so they cannot refuse such a
  // head.
  if (mt->ATraitLexical40()) return true;
  if (!tete->DependantsGaucheTousParmiCodes(false, {242})) return false;
  if (EstMotCompose(mt)) return true;
  if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotSavoirAccorde(m); }, nullptr) &&
      (CommencePar(mt, "sous") || CommencePar(mt, "inter")))
    return true;
  // Once past the dependant check nothing is refused any more; a head matching none of the
  // favoured cases is accepted with this weight change.
  c->MultipliePoids(96);
  return true;
}

// ---- Elements before a colon, a dash, a symbol or a final sign ---------------------------------

bool RegleElementAvantDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if (c->RefuseDebutAvantPonctuation(tete, dependant)) return false;
  // Applied before the remaining checks, so a later refusal may follow a weight already changed.
  if (tete->ATraitSyntaxique(44)) c->MultipliePoids(108);
  const std::uint16_t ct = tete->DonneCategorie(), cd = dependant->DonneCategorie();
  // 3.
  if ((cd == 185 || (cd == 180 && dependant->ATrait(1232) && !dependant->ATrait(3532))) &&
      c->VerifieGroupeNominalFinal(tete, dependant))
    c->DivisePoidsParDeux();
  // 4. A title before the colon is the title rule's (its check sets the result category).
  if (cd == 185 && ct == 45) {
    // Success here means refusal, which leaves the pair to RegleTitreAvantDeuxPoints and avoids
    // two analyses of the same title.
    if (c->VerifieDebutDePhrase(tete, dependant, false)) return false;
    if (!dependant->TermineLaPhrase(c) && !tete->EstCategNom45EtDebutDePhraseEtDependantGauche151SaufDetermine())
      c->MultipliePoids(96);
  }
  // 5-6.
  if (!c->VerifiePhraseNominale(tete) || !c->VerifiePonctuationFinale(tete, dependant, true)) return false;
  // Set only after the last check has passed. Heads of category 720 or 233 keep their category as
  // the result; another one, such as 45, gives 321.
  c->categorieResultat = ct == 720 ? 720 : ct == 233 ? 233 : 321;
  return true;
}
