#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

bool EstMotC(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool AInfoC(SArbre* n, std::uint16_t code) { return n && n->AInfoFlexionSauf(code); }
bool ATrait1202Ou1206Ou1207(SArbre* n) { return n->ATrait(1202) || n->ATrait(1206) || n->ATrait(1207); }
bool EstNom1717Sauf1703(SArbre* n) { return n->mot && n->mot->DonneCategorie() == 45 && AInfoC(n, 1717) && !AInfoC(n, 1703); }

}  // namespace

// ---- The core tests of the noun complement ------------------------------------------------------

bool RegleComplementDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->EstComplementDeNomRefuse(tete, dependant)) return false;
  if (!EstMotC(tete, 925)) {
    c->PenaliseComplement635DeNom(tete, dependant);
    return c->PenaliseSelonRelation94(tete, dependant);
  }
  return (AInfoC(dependant, 1677) || AInfoC(dependant, 1511)) &&
         (tete->TrouveMotPrecedent([](Mot* m) {
            return m->DonneCategorie() == 53 && m->ATrait(1066) && (m->DonneGenre() & 1) && m->DonneNombre() == 1;
          }) ||
          CommenceLaPhrase(tete));
}

bool RegleComplementDuNom404(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseComplementDeNom(tete, dependant)) return false;
  c->PenaliseComplement404DeNom(tete, dependant);
  return c->PenaliseSelonRelation94(tete, dependant);
}

bool RegleComplementDuNom636(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseComplementDeNomIntroduit(tete, dependant) || !c->PenaliseComplementEntre(tete, dependant)) return false;
  return c->VerifieComplementDeQuantite(tete, dependant, true);
}

bool RegleComplementDuNom633(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstComplementDeNomAdmis(tete, dependant) || c->EstComplementDeNomExclu(tete, dependant) ||
      c->EstEpitheteDuComplementMalPlacee(tete, dependant))
    return false;
  return c->VerifieComplement633DeNom(tete, dependant) && c->PenaliseSelonRelation94(tete, dependant);
}

bool RegleComplementDuNom389(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseComplement389(tete, dependant)) return false;
  c->PenaliseComplement389DeNom(dependant, tete);
  return true;
}

// ---- Tests that set the category of the new node ------------------------------------------------

bool RegleComplementDuNom635Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const bool t1711 = AInfoC(tete, 1711), t1664 = AInfoC(tete, 1664), t1717 = EstNom1717Sauf1703(tete);
  const bool t1247 = (tete->ATrait(1247) || tete->ATrait(1127)) && tete->ATrait(1177);
  if (dependant->ATraitSyntaxique(53) || !(ATrait1202Ou1206Ou1207(tete) || t1711 || t1664 || t1717 || t1247))
    return false;
  if (ATrait1202Ou1206Ou1207(tete)) {
    c->categorieResultat = 511;
    c->MultipliePoids(96);
  } else {
    const bool dependantDate = AInfoC(dependant, 1862) || AInfoC(dependant, 1511);
    if (t1711) {
      if (!dependantDate) c->MultipliePoids(12);
      c->DivisePoidsParDeux();
    } else if (t1664) {
      if (!dependantDate) c->MultipliePoids(12);
    } else if (t1717) {
      if (!tete->DonneDependantGauche(199)) return false;
      c->DivisePoidsParQuatre();
    } else if (!dependant->EstEnonceIndependant(c)) {
      return false;
    }
    c->categorieResultat = 510;
  }
  return RegleComplementDuNom(c, tete, dependant);
}

bool RegleComplementDuNom404Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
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
  if (!ATrait1202Ou1206Ou1207(tete) || c->RefuseComplement389(tete, dependant)) return false;
  c->PenaliseComplement389DeNom(dependant, tete);
  return true;
}

bool RegleComplementDuNom636Requalifie(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* i = dependant->DonneIntroducteur();
  if (tete->EstRepetitionMemeSens(dependant, true, false)) {
    if (!i) return false;
    if (!tete->ATrait(552)) {
      if (EstMotC(i, 1461)) {
        if (tete->DonneDependantGauche(23)) return false;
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
  if (CommenceLaPhrase(tete) || !tete->FinitAvecSonMot(true) || tete->EstSuiviDeFaire(dependant)) return false;
  return RegleComplementDuNom(c, tete, dependant);
}

bool RegleComplementDuNomTemporel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!(AInfoC(dependant, 1711) || AInfoC(dependant, 1664) ||
        (dependant->mot && (dependant->mot->DonneCategorie() == 100 || dependant->mot->DonneCategorie() == 90))))
    return false;
  if (dependant->ATraitSyntaxique(21) || !RegleComplementDuNom(c, tete, dependant)) return false;
  return !tete->TrouveMotPrecedent(EstPrepositionSimple);
}

bool RegleComplementDuNom402(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(1421) || tete->ATrait(2212)) return false;
  if (EstMotC(dependant, 46)) return false;
  return !EstMotC(dependant, 167) && dependant->EstSansMarquesAppariees() && RegleComplementDuNom404(c, tete, dependant);
}

bool RegleComplementDuNomApres316(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return tete->DonneDependantGauche(316) && RegleComplementDuNom636(c, tete, dependant);
}

bool RegleComplementDuGroupeDetermine633(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if ((tete->DonneDependantGauche(316) || (tete->mot && (tete->mot->DonneCategorie() == 73 || tete->mot->DonneCategorie() == 75))) &&
      RegleComplementDuNom633(c, tete, dependant))
    return true;
  if (!(dependant->mot && dependant->mot->DonneCategorie() == 133) || dependant->DonneGenreLex() == 2 ||
      dependant->DonneNombreLex() == 1)
    return false;
  return CommenceLaPhrase(tete) || dependant->TermineLaPhrase(c);
}

bool RegleComplementDIdentificateur(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if ((tete->mot && tete->mot->AAutreLectureDeCategorie(68)) || dependant->ATraitSyntaxique(53)) return false;
  const std::uint16_t cd = dependant->DonneCategorie();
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
  auto* coordination = static_cast<Coordonnant*>(tete);
  auto trouve = [&](std::uint16_t r) {
    SArbre* d = tete->DonneDependant(r);
    return d ? d : coordination->TrouveRelDistribuaySurMembres(r);
  };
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
    if (tete->EstSuiviDeFaire(dependant)) return false;
    if (tete->EstInfo1511DevantAvoir(r) &&
        (r->FinitAvecSonMot(false) || r->ChercheDansDependantsDroite(EstAvoirFinissantAvecSonMot, false)))
      return RegleComplementDuNom(c, tete, dependant);
  } else if (dependant->DonneCategorie() == 345) {
    return tete->EstSansDeterminantDeRang() && RegleComplementDuNom(c, tete, dependant);
  }
  // 3., 4.
  if (tete->EstCoordination() && c->VerifieComplementDeCoordination(tete, dependant)) return true;
  if (!dependant->EstSansDependantPropre(false)) return true;
  // 5.
  return PondereDependantNu(c, tete, dependant);
}

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleDebutOuFinDePeriode)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementSuperlatif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementOrdinalOuNombre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementEnApresGroupe641)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuGroupe423)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNom403)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementEntreCoordonne)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNom697)
VERBULE_TEST_REGLE_A_ECRIRE(RegleALaFois)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDePosition)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNomPropre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNomPropre404)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNomPropre403)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNomPropre390)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNomPropre436)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementEnDe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDuNomTrait1185)
VERBULE_TEST_REGLE_A_ECRIRE(RegleModifieurDuNom636)
VERBULE_TEST_REGLE_A_ECRIRE(RegleModifieurDuNom35)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement419DuGroupeCoordonne)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement405DuNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement423DuNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInfinitifDuNomTrait2532)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement423DuGroupeDetermine)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementInfinitifDuNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement450DuNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement451DuGroupeDetermine)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement435DuNom)
VERBULE_TEST_REGLE_A_ECRIRE(RegleHeureAvantOuApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementPropositionnelDuNom)
VERBULE_TEST_REGLE_A_ECRIRE(ReglePreuveOuSigneQue)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDetacheEnTete)
VERBULE_TEST_REGLE_A_ECRIRE(RegleDetacheDuSujet)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeLObjet)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementPostverbal)
VERBULE_TEST_REGLE_A_ECRIRE(RegleModifieurDuNom334)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplementDeFois)
