#include "analyse/regles_tests.h"

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDePhraseEntiere)
VERBULE_TEST_REGLE_A_ECRIRE(RegleGroupeAvecQuelque)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuMonde)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeLAdverbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementFinal283)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuCardinal)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeFraction)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNombreSurNombre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNombreIsoleApres230)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInfinitifDuPronom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDateEnApresPossessif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeCelui)
VERBULE_TEST_REGLE_A_ECRIRE(RegleFractionApresNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuPronomIndefini249)
VERBULE_TEST_REGLE_A_ECRIRE(RegleHeureAvantOuApresQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDePhraseNominale)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeMesure)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeSymbole)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement285)
VERBULE_TEST_REGLE_A_ECRIRE(RegleAPlusieursFois)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDInterjection)
VERBULE_TEST_REGLE_A_ECRIRE(RegleHeureAHeure)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDeJourEnJour)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement506DuPronomIndefini)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInfinitifApres369)
VERBULE_TEST_REGLE_A_ECRIRE(RegleUnSeul)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCeciDit)
VERBULE_TEST_REGLE_A_ECRIRE(RegleConjonctionAvantLoinBeaucoupPeu)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEtPourCause)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDitAppellation)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDeterminantApresParticipeInitial)
VERBULE_TEST_REGLE_A_ECRIRE(RegleFrequence)
VERBULE_TEST_REGLE_A_ECRIRE(RegleQuantiteApresQuantite)
VERBULE_TEST_REGLE_A_ECRIRE(RegleVivement)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEnsembleApres617)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEntierApres617)
VERBULE_TEST_REGLE_A_ECRIRE(RegleUneFoisDePlus)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCasParCas)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIndefiniQuelconque)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDePronom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleIndefiniAvecAdjectif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeGroupeNominal)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeNomSimple)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeNumeral)
VERBULE_TEST_REGLE_A_ECRIRE(RegleGroupeComplementTrait2113)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNomComplementTrait2113)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDePronomIndefini)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDemonstratifComplement)
VERBULE_TEST_REGLE_A_ECRIRE(RegleChacunComplement)
VERBULE_TEST_REGLE_A_ECRIRE(RegleChacunSonTour)

namespace {

bool EstSansMarquesM(SArbre* n) { return n->EstSansMarquesAppariees(); }

}  // namespace

// ---- Relation 86: mark of a prior action --------------------------------------------------------

bool RegleMarqueAnteriorite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->DonneCategorie() == 208) {
    if (tete->DonneDebut() >= dependant->DonneDebut()) {
      if (!dependant->DependantsTousParmiCodes(false, {25})) return false;
      if (ACategorieDeMot(tete, 68)) c->DivisePoidsParDeux();
    }
    SArbre* a = dependant->DonneDependantGauche(25);
    return a && a->ATrait(1035) && a->EstSansDependantPropre(false);
  }
  if (EstNomPropreAvecTrait1218(tete)) return false;
  if (!dependant->ATrait(1035) || !dependant->EstSansDependantPropre(false)) return false;
  return c->VerifieGroupeDetacheAvecComplement(tete, true);
}

// ---- Relation 87: clause completing a degree word ------------------------------------------------

bool RegleClauseDeDegreAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!ACategorieDeMot(tete, 51) || !ATrait981Ou982Ou990(tete) || !c->VerifieGroupeRelation87(tete, true))
    return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (cat == 488) return c->EstPropositionAttributive(tete, dependant) || dependant->EstPropositionSujetIl();
  return cat == 491 && EstSansMarquesM(dependant);
}

bool RegleClauseDeDegreAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneDependantDroite(6) || dependant->ATraitSyntaxique(53) || !EstSansMarquesM(dependant)) return false;
  SArbre* x = tete->DonneDependantGauche(20);
  if (tete->DonneCategorie() != 474 && !(EstMotDuNoeud(x, 296) || EstMotDuNoeud(x, 420))) return false;
  if (!EstMotDuNoeud(tete, 305) || !x) return true;
  // «si bien» opening a clause that follows at once: a subjunctive only.
  if (EstMotDuNoeud(x, 420) && ArbreEstDebutOuApresVirgule(tete) && x->EstImmediatementAvant(tete, false) && tete->mot &&
      dependant->DonneDebut() == tete->mot->DonneFin())
    return dependant->DonneTraitsVerbaux() == 2;
  (void)c;
  return true;
}

bool RegleClauseApresQuelqueNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53) || !EstSansMarquesM(dependant) || tete->DonneDependantGauche(235)) return false;
  if (!ACategorieDeMot(tete, 45)) return false;
  SArbre* r94 = tete->DonneDependantDroite(94);
  return EstMotDuNoeud(tete->DonneDependantGauche(122), 500) && !tete->DonneDependantDroite(271) &&
         !(r94 && r94->DonneCategorie() == 435) && !tete->DonneDependantDroite(225);
}

bool RegleClauseEnIlApresDegre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->ChoisitCategorieParticipiale(tete) && dependant->EstPropositionSujetIl();
}

bool RegleClauseDeDegre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  switch (tete->DonneCategorie()) {
    case 45:
      if (!tete->AEpitheteIntensifiee()) return false;
      break;
    case 51:
      if (EstMotDuNoeud(tete, 241) || c->EstAdjectifExclu(tete) || !c->VerifieGroupeRelation87(tete, true)) return false;
      break;
    case 65:
      if (!ArbreEstMotPrecedentCategVirgule(tete) && !CommenceLaPhrase(tete)) PropageTrait(c, 26, tete);
      return c->EstPropositionAdmiseApresAdjectif(tete, dependant);
    case 473:
      return c->EstPropositionAdmiseApresAdjectif(tete, dependant);
    case 208:
      if (!c->VerifieGroupeRelation87(tete, true)) return false;
      break;
    case 472:
    case 363:
      if (ACategorieDeMot(tete, 51)) {
        c->categorieResultat = 241;
        if (c->EstAdjectifExclu(tete)) return false;
      } else {
        c->categorieResultat = 242;
      }
      break;
    case 510:
      if (!tete->EstDeterminePourProposition()) return false;
      break;
    default:
      return false;
  }
  return c->EstPropositionAdmiseApresAdjectif(tete, dependant);
}

bool RegleClauseApresPronomIndefini(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (dependant->DonneCategorie() == 492 && EstMotDuNoeud(dependant, 1679)) return false;
  return tete->EstSansDependantPropre(false) && (tete->ATrait(1441) || tete->ATrait(1442)) && EstSansMarquesM(dependant);
}

bool RegleClauseApresQui(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  c->EnleveTrait(11);
  return EstSansMarquesM(dependant);
}

bool RegleClauseApresQuoi(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  for (std::uint16_t r : {142, 147, 152}) {
    SArbre* g = dependant->DonneDependantGauche(r);
    if (g && !EstSansMarquesM(g) && g->ATraitSyntaxique(26)) return false;
  }
  if (!EstSansMarquesM(dependant)) return false;
  if (EstMotDuNoeud(dependant, 1679) && (dependant->ACoocDrapeau(512) || dependant->DonneCategorie() == 492))
    return false;
  c->EnleveTrait(11);
  if (!dependant->ATrait(2681) && !dependant->ATrait(2670) && !dependant->ATrait(2663)) c->MultipliePoids(108);
  if (dependant->ATrait(2658)) {
    c->MultipliePoids(108);
    if (EstMotDuNoeud(dependant, 1671)) {
      for (std::uint16_t r : {50, 62, 64, 57})
        if (dependant->DonneDependant(r)) return false;
      c->MultipliePoids(108);
    }
  }
  return true;
}

// ---- Relation 88 -----------------------------------------------------------------------------------

bool RegleComplementNominal88(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t cat = dependant->DonneCategorie();
  // 1.
  if (EstFoisQuantifie(dependant) || c->EvalueComplementDeTemps(tete, dependant)) return false;
  if (!tete->FinitAvecSonMot(false) && (EstCategorieDansGroupe(cat, 635) || cat == 404) && EstSansMarquesM(dependant) &&
      tete->TrouveDansDependantsDroite([](SArbre* n) { return EstMotDuNoeud(n, 69) && n->DonneGenreLex() == 2; },
                                       false, false))
    return false;
  // 2. «faire le bien».
  if (ArbreEstMotFaireVOuRefaire(tete) && (EstMotDuNoeud(dependant, 784) || EstMotDuNoeud(dependant, 39)) &&
      dependant->DonneNombreLex() == 1 && dependant->DependantsTousParmiCodes(false, {249, 122, 147})) {
    SArbre* det = dependant->DonneDependantGauche(122);
    if (det && det->ATrait(1066)) return false;
  }
  // 3. «l'être» as a noun.
  if (EstMotDuNoeud(dependant, 930) && dependant->DonneNombreLex() == 1 && !dependant->DoitPrendreMajuscule(false) &&
      dependant->DonneDependantGaucheExclusif(249, nullptr, false))
    return false;
  // 4. A locution (or a word with an apostrophe) read over the whole group.
  if (cat == 404 && dependant->AAutreLectureMemeEtendue(
                        [](Mot* m, void*) {
                          return m->EstLocution() || m->FormeCanoniqueContientCar(u'\u2019') ||
                                 m->FormeCanoniqueContientCar(u'\'');
                        },
                        nullptr))
    return false;
  // 5-7.
  if (ArbreEstMotFaconOuManiere(dependant)) return false;
  if (dependant->DonneDependantGauche(322)) {
    if (dependant->ATraitSyntaxique(53)) return false;
    c->DivisePoidsParDeux();
    if (cat == 404 && EstMotDuNoeud(dependant, 1329) && dependant->DonneNombreLex() == 1 &&
        dependant->DonneDependantDroite(150))
      c->MultipliePoids(44);
  }
  const std::uint8_t valeur = tete->ATrait(381) ? tete->DonneValeurTraitOctet(381) : 0;
  if (!tete->ATrait(381) || valeur == 96)
    c->MultipliePoids(96);
  else if (valeur == 64)
    c->DivisePoidsParDeux();
  // 8. Outside a past participle, only «faire» + infinitive constructions.
  if (!ACategorieDeMot(tete, 208) && !tete->EstVerbeEtTraitSyntaxique1()) {
    const bool infinitif = tete->EstVerbe() && (tete->DonneTraitsVerbaux() & 0x10) && (tete->DonneTempsCompose() & 1);
    if (!infinitif || valeur != 128 || !tete->mot || dependant->DonneDebut() != tete->mot->DonneFin()) return false;
    Mot* faire = tete->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(1679); });
    if (!faire || !(faire->DonneCategorie() == 205 || faire->DonneCategorie() == 151)) return false;
  }
  return !tete->ChercheDansDependantsDroiteAvec(EstAdverbeComparatifFinal, dependant, false);
}

bool RegleRelativeQueSujetInverse(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->mot && dependant->mot->EstOrigineEntre1Et6(true)) return false;
  if (!tete->ATrait(3554) || !VerifiePaireCooc(c, tete, dependant)) return false;
  SArbre* r = tete->DonneDependantDroite(81);
  if (!r) return false;
  if (r->EstInfinitifAttributAdjectival()) return true;
  SArbre* r81 = r->DonneDependantDroite(81);
  return r->ATrait(2042) && r81 && r81->EstInfinitifAttributAdjectival();
}

bool RegleInfinitifApresVirgule(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneTraitsVerbaux() != 16 || !c->EvalueProposition(tete, dependant, true)) return false;
  Mot* de = tete->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 6; });
  if (!de || !de->TrouveMotAGauche(EstCategVirgule, false, false)) return false;
  return c->EvalueSujetDeProposition(dependant, tete, true, true);
}

bool RegleComplementDAgent(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!ACategorieDeMot(tete, 208) && !tete->EstVerbeEtTraitSyntaxique1()) return false;
  if (dependant->type == 45 && !dependant->DonneDependantGauche(122) && !tete->EstCombinaisonConnue(295, dependant))
    return false;
  if (dependant->AInfoFlexionSauf(1677) && !dependant->ATrait(4129)) return false;
  if (EstMotDuNoeud(tete, 1751)) return false;
  if (dependant->EstCoordination()) {
    // Every member introduced by «par», the first one as the test's dependant.
    auto* coordination = static_cast<Coordonnant*>(dependant);
    if (coordination->ChercheUnMembre([](SArbre* m) { return !m->IntroducteurEstMot(1461); })) return false;
    SArbre* premier = coordination->DonnePremierMembreSimple();
    return premier && RegleComplementDAgent(c, tete, premier);
  }
  return dependant->IntroducteurEstMot(1461);
}

// ---- Relations 89 to 91: complements of an adjective ---------------------------------------------

// The whole decision of these two is their check (VerifieConstructionComplement,
// VerifieComplementDAdjectif): they refuse until it is written, since an
// accepting stand-in would let every group complement every adjective.
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeLAdjectif)

bool RegleComplementDuComparatifPlusMoins(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* r20 = tete->DonneDependantGauche(20);
  SArbre* det = dependant->DonneDependantGauche(122);
  return tete->ATrait(433) && dependant->AInfoFlexionSauf(1703) && (EstMotDuNoeud(r20, 262) || EstMotDuNoeud(r20, 382)) &&
         det && det->EstQuantifiantPluriel();
}

bool RegleComplementDuDeterminantIndefini(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return !tete->DonneDependantGauche(235) && EstSansMarquesM(dependant);
}

bool RegleDependantSansMarque(ContexteAnalyse*, SArbre*, SArbre* dependant) { return EstSansMarquesM(dependant); }

VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementCirconstancielDeLAdjectif)

bool RegleComparaisonAvecComme(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  return ACategorieDeMot(dependant->DonneDependantGauche(102), 154) && dependant->EstEtreSansAttribut();
}

bool RegleClauseConsecutiveDeLAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->EstCEstAvecSujetCe(true) || !c->VerifieTeteRelation91(tete, dependant)) return false;
  if (SArbre* r = tete->DonneDependantDroite(89)) {
    SArbre* intro = r->DonneIntroducteur();
    if (!intro || !(ACategorieDeMot(intro, 154) || EstMotDuNoeud(intro, 1433)) || !EstSansMarquesM(r) ||
        !EstSansMarquesM(dependant))
      return false;
  }
  const bool consecutif = tete->ATrait(2481) && tete->DonneValeurTraitEntier(2481) == 2339;
  if (dependant->DonneCategorie() == 342 && consecutif) c->MultipliePoids(96);
  SArbre* r20 = tete->DonneDependantGauche(20);
  if (consecutif && (EstMotDuNoeud(r20, 431) || EstMotDuNoeud(r20, 420)) && (dependant->DonneTraitsVerbaux() & 1))
    c->MultipliePoids(96);
  if (c->EvalueAdjectifApresNom(tete, dependant, true, true) && !dependant->TrouveMotSuivant(EstCategVirgule))
    c->categorieResultat = 470;
  else
    c->categorieResultat = tete->DonneCategorie() == 240 ? 241 : tete->DonneCategorie();
  return true;
}

bool RegleClauseApresTel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, 241) || !tete->FinitAvecSonMot(false)) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (cat == 492 && EstMotDuNoeud(dependant, 1679)) return false;
  if (cat != 468) return cat == 552 || cat == 491 || ACategorieDeMot(dependant->DonneDependantGauche(50), 126);
  if (dependant->ATrait(2658)) return false;
  if (!dependant->ATrait(1290) && !EstMotDuNoeud(dependant, 1749)) {
    if (dependant->ATrait(1277)) {
      if (!dependant->EstTrait1277AvecObjetMasculinOuSansIl()) return false;
      c->categorieResultat = 366;
      c->MultipliePoids(108);
      return true;
    }
    c->categorieResultat = 367;
    return true;
  }
  if (!dependant->EstSujetNonIlMasculinSingulier()) return false;
  if (!ACategorieDeMot(dependant->DonneDependant(85), 146)) return false;
  c->categorieResultat = 366;
  return true;
}
