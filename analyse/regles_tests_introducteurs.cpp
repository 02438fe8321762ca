#include "analyse/regles_tests.h"

#include "analex/predicats_lectures.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

bool EstMotI(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool ACategorieMotI(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool AInfoFlexionI(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// A colon group (185) introduced by «à» or «de»: it ends the sentence, the
// preposition does not start it and the segment ends with ":".
bool IntroduitDeuxPoints(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  Segment* segment = c->DonneSegment();
  return tete->TermineLaPhrase(c) && !CommenceLaPhrase(dependant) && segment && segment->DernierCar() == u':';
}

}  // namespace

// ---- «à» and «de» before what they introduce ---------------------------------------------------

bool RegleAIntroduitElementNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneCategorie() == 185) return IntroduitDeuxPoints(c, tete, dependant);
  if (c->RefuseIntroducteurA(tete, dependant)) return false;
  if (EstMotI(tete, 942) && tete->DebuteAvecSonMot(false)) return false;
  if (tete->DonneCategorie() == 510 && c->VerifieGroupeQuantifieIntroduit(tete)) {
    c->categorieResultat = 343;
    return true;
  }
  if (ACategorieMotI(tete, 90)) {
    c->categorieResultat = 697;
    static constexpr std::uint16_t kCodes[] = {150, 92, 147, 175};
    return tete->DependantsTousParmi(false, nullptr, nullptr, false, 4, kCodes);
  }
  if (tete->DonneCategorie() == 90 || (tete->DonneCategorie() == 510 && tete->EstHeure())) {
    c->categorieResultat = 697;
    return true;
  }
  if (c->PondereCoordinationDeterminee(tete, dependant, 0)) {
    c->ChoisitCategorieResultat(tete, dependant);
    c->PenaliseGroupeIntroduitParA(tete, dependant);
    return true;
  }
  return false;
}

bool RegleDeIntroduitElementNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneCategorie() == 185) return IntroduitDeuxPoints(c, tete, dependant);
  if (c->RefuseIntroducteurDe(tete, dependant)) return false;
  if (EstMotI(tete, 1169)) {
    SArbre* det = tete->DonneDependantGauche(122);
    SArbre* r150 = tete->DonneDependantDroite(150);
    if (det && det->ATrait(1066) && (det->DonneNombreLex() & 2) && !ArbreEstDebutOuApresVirgule(dependant) && r150 &&
        !r150->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr))
      c->MultipliePoids(83);
  }
  if (ACategorieMotI(tete, 69)) {
    Mot* m = tete->mot;
    const bool annee = (m->EstCategorie(100) || m->AAutreLectureDeCategorie(100)) && m->DonneChaine().Longueur() >= 4 &&
                       m->DonneValeurNumerique() <= 2099;
    if (annee) c->DivisePoidsParDeux();
  }
  // A coordination whose last member is a proper noun with trait 1297 is
  // weighed by the coordination node.
  c->ChoisitCategorieResultat(tete, dependant);
  return true;
}

bool RegleAAnnee(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (tete->EstSansDependantPropre(false) && !(dependant->mot && dependant->mot->EstOrigineEntre1Et6(true)) &&
      dependant->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 100; }))
    return true;
  return tete->EstProprieteEtValeurNumeriqueSup1449SaufValeurNumeriqueSup2100();
}

bool RegleAIntroduitNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->EstComplementIntroduitRefuse(tete, dependant) || tete->AEpitheteDePlusOuSansPetit()) return false;
  if (!(dependant->mot && dependant->mot->EstOrigineEntre1Et5(true)) && c->EstComplementNuSansRegime(tete) &&
      dependant->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 45; }) &&
      !dependant->TrouveMotPrecedentAvec(EstCategNom45EtCondition, tete))
    return false;
  if (SArbre* r92 = tete->DonneDependantDroite(92); r92 && r92->EstCoordination() && r92->DonneDependantGauche(245))
    return false;
  static constexpr std::uint16_t k245[] = {245};
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotMortN1113EtGenreEgal1(m); }, nullptr) &&
      !tete->DependantsTousParmi(false, nullptr, nullptr, true, 1, k245))
    c->DivisePoidsParDeux();
  return c->VerifieTeteDeterminable(tete, dependant);
}

bool RegleAIntroduitNomTrait1127(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(1127) || tete->FinitAvecSonMot(true)) return false;
  return RegleAIntroduitNom(c, tete, dependant);
}

bool RegleDeComplementDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (SArbre* r92 = tete->DonneDependantDroite(92);
      r92 && r92->DonneCategorie() == 404 && r92->EstCoordination() && !r92->EstSansMarquesAppariees())
    return false;
  if (tete->EstEtreNomAvecQualificatifDiscordant()) c->MultipliePoids(96);
  if (c->EstComplementIntroduitRefuse(tete, dependant)) return false;
  return c->VerifieTeteDeterminable(tete, dependant);
}

bool RegleDeApresNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->EstNouveauDevantNom(dependant)) return false;
  return c->EvalueNomInfoFlexion1783(tete, dependant, true);
}

// ---- Other introducers -------------------------------------------------------------------------

bool RegleDurantPostpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotI(dependant, 1444) || dependant->DonneDependantDroite(25)) return false;
  SArbre* det = tete->DonneDependantGauche(122);
  if (det && !det->ATrait(1066) && !det->ATrait(1072) && !det->ATrait(1064) && !EstCardinalSansUn(det))
    c->MultipliePoids(96);
  if (!ArbreEstFinOuAvantVirgule(c, dependant)) c->MultipliePoids(108);
  if (!tete->FinitAvecSonMot(true)) c->MultipliePoids(96);
  if (!det || !tete->AInfoFlexionSauf(1862)) return false;
  if (AInfoFlexionI(tete, 1711)) c->MultipliePoids(96);
  return true;
}

bool ReglePrepositionPostposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->ATrait(1263)) return false;
  if (EstMotI(dependant, 1444) || (dependant->DonneDependantDroite(25) && !dependant->DonneDependant(170)) ||
      EstNomPropreAvecTrait1218(tete) || (EstMotI(dependant, 1464) && tete->EstInfoFlexion1664Ou1711AvecDependant()))
    return false;
  if (tete->DonneCategorie() == 129 && tete->EstSansDependantPropre(true)) c->DivisePoidsParQuatre();
  return (tete->DonneCategorie() != 45 || dependant->ATrait(1264)) && ArbreEstFinOuAvantVirgule(c, dependant) &&
         ArbreEstDebutOuApresVirgule(tete);
}

bool RegleSansPourAutantA(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotI(tete, 615) || !EstMotI(dependant, 642) || dependant->DonneDebut() != tete->DonneFin()) return false;
  c->MultipliePoids(108);
  return true;
}

bool RegleDeOuAIntroduitInfinitif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieComplementVerbalInfinitif(tete, dependant) && c->PenaliseComplementVerbalLoin(tete, dependant) &&
         VerifieCompletudeNoeud(c, tete, dependant);
}

bool ReglePrepositionIntroduitInfinitif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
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
  if (tete->EstCoordination()) c->MultipliePoids(115);
  SArbre* g102 = tete->DonneDependantGauche(102);
  if (!(EstMotI(g102, 469) || EstMotI(g102, 479))) return false;
  return tete->EstSansMarquesAppariees() && !tete->DonneDependantGauche(235);
}

bool RegleDeApresPronom133(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  static constexpr std::uint16_t k255[] = {255};
  return dependant->EstImmediatementAvant(tete, false) && tete->DonneNombreLex() == 1 && tete->DonneGenreLex() == 1 &&
         tete->DependantsTousParmi(false, nullptr, nullptr, false, 1, k255) &&
         !tete->TrouveMotSuivant([](Mot* m) {
           return m->DonneCategorie() == 53 &&
                  (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068) || EstTrait1064EtNombreEgal1(m));
         });
}

bool RegleDeApresQuoi(ContexteAnalyse*, SArbre* tete, SArbre*) { return tete->EstSansDependantPropre(false); }

bool RegleGenreAvecPreposition9(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* g129 = dependant->DonneDependantGauche(129);
  return g129 && (g129->DonneGenreLex() & tete->DonneGenreLex());
}

bool RegleIntroductionEnumeration(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->TermineLaPhrase(c) || !CommenceLaPhrase(tete) || !dependant->EstSansDependantPropre(true)) return false;
  if ((tete->ATrait(547) || AInfoFlexionI(tete, 1664) || EstMotI(tete, 1181)) &&
      (EstMotI(dependant, 1432) || EstMotI(dependant, 1430)))
    return false;
  return dependant->TrouveMotSuivant(
      [](Mot* m) { return EstCategDeuxPoints(m) || EstCategSigneDePonctuation180EtTrait1234(m); });
}

bool ReglePlusieursModifieNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstMotI(dependant, 498) && !EstMotI(tete, 925) && tete->FinitAvecSonMot(true) &&
         !tete->DonneDependantGauche(317) && dependant->TrouveMotPrecedent([](Mot* m) {
           return m->DonneCategorie() == 53 &&
                  (((m->ATrait(1072) || m->ATrait(1068) || m->ATrait(1066)) && m->DonneNombre() == 2) ||
                   (m->ATrait(1072) && m->DonneAttribut442() == 32));
         });
}


// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleIntroductionGroupe631)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDeDateEnHuitOuQuinze)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDeAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIntroductionGroupePrepositionnel)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEntreCoordinationHomogene)
VERBULE_TEST_REGLE_A_ECRIRE(ReglePresentatifAvant)
VERBULE_TEST_REGLE_A_ECRIRE(ReglePresentatifEntreParentheses)
