#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/preverifications_services.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"
#include "verbule/phrase.h"

// ---- Colons and juxtaposed elements ------------------------------------------------------------

bool RegleProposition649AvantPonctuation(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return (!EstSuiviDeSuiteDePhrase(c, dependant) || tete->DonneDependant(239)) &&
         c->VerifiePhrasePrincipale(tete, dependant) && c->VerifiePonctuationFinale(tete, dependant, true);
}

// ---- Sentence-final signs ----------------------------------------------------------------------

bool RegleFinAdresse(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return (dependant->DonneCategorie() != 180 || dependant->ATrait(1231)) && dependant->TermineLaPhrase(c) &&
         EstEnDebutDePhrase(tete, c);
}

bool RegleFinPhraseVerbale(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->ATrait(1231) || !EstEnDebutDePhrase(tete, c) || !c->EvalueProposition(tete, nullptr, true))
    return false;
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
  if (!tete->DonneDependantGauche(254)) return false;
  if (c->EstParagrapheComplet()) return true;
  Segment* segment = c->DonneSegment();
  if (!segment || segment->DonneGenre() != 0 || !CommenceLaPhrase(tete) || !dependant->TermineLaPhrase(c)) return false;
  c->MultipliePoids(108);
  return true;
}

bool RegleSigneSupplementaire(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return !(tete->ATrait(1231) && dependant->DonneCategorie() == 185);
}

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleVerbeAvantDeuxPoints)
VERBULE_TEST_REGLE_A_ECRIRE(RegleAuxiliaireAvantDeuxPoints)
VERBULE_TEST_REGLE_A_ECRIRE(RegleTitreAvantDeuxPoints)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEnteteDeuxPoints)
// «10:30»: a number, its colon and the number after it, one of them typed
// without blanks.
bool RegleHeureAvecDeuxPoints(ContexteAnalyse*, SArbre* tete, SArbre* deuxPoints) {
  if (tete->nbLiens != 0 || !deuxPoints->mot ||
      !deuxPoints->mot->TrouveMotADroite([](Mot* m) { return m->DonneCategorie() == 69; }, false, false))
    return false;
  return (tete->mot && tete->mot->DonneDrapeauxMorpho30() != 0) || deuxPoints->mot->DonneDrapeauxMorpho30() != 0;
}

bool RegleDeuxPointsApresPreposition(ContexteAnalyse*, SArbre*, SArbre* deuxPoints) {
  return deuxPoints->nbLiens == 0 && deuxPoints->mot &&
         deuxPoints->mot->TrouveMotAGauche(EstPrepositionSimple, false, false);
}

bool RegleIntroducteurAvantDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* deuxPoints) {
  if (deuxPoints->TermineLaPhrase(c)) return false;
  if (tete->mot && tete->mot->EstOrigineEntre1Et5(false) && AAutreLectureMotFixe(tete->mot, MotFixeSuivant))
    return false;
  return !CommenceLaPhrase(tete);
}
VERBULE_TEST_REGLE_A_ECRIRE(RegleNombreNuance)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIntervalleDeA)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCorrelatifElement)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCorrelatifPlusMoins)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCorrelatifMieux)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDegreAvantQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDegreComparatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDegreTete584)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDirectionDeVoie)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEmotionPonctuation)
VERBULE_TEST_REGLE_A_ECRIRE(RegleFormationPrefixe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleFormationToutVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCoordinationPrefixe)

// ---- Elements before a colon, a dash, a symbol or a final sign ---------------------------------

bool RegleElementAvantDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if (c->RefuseDebutAvantPonctuation(tete, dependant)) return false;
  if (tete->ATraitSyntaxique(44)) c->MultipliePoids(108);
  const std::uint16_t ct = tete->DonneCategorie(), cd = dependant->DonneCategorie();
  // 3.
  if ((cd == 185 || (cd == 180 && dependant->ATrait(1232) && !dependant->ATrait(3532))) &&
      c->VerifieGroupeNominalFinal(tete, dependant))
    c->DivisePoidsParDeux();
  // 4. A title before the colon is the title rule's (its check sets the result category).
  if (cd == 185 && ct == 45) {
    if (c->VerifieDebutDePhrase(tete, dependant, false)) return false;
    if (!dependant->TermineLaPhrase(c) && !tete->EstCategNom45EtDebutDePhraseEtDependantGauche151SaufDetermine())
      c->MultipliePoids(96);
  }
  // 5-6.
  if (!c->VerifiePhraseNominale(tete) || !c->VerifiePonctuationFinale(tete, dependant, true)) return false;
  c->categorieResultat = ct == 720 ? 720 : ct == 233 ? 233 : 321;
  return true;
}
