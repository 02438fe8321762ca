#include "analyse/regles_tests.h"

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

// Not written yet: refuse.
VERBULE_TEST_REGLE_A_ECRIRE(RegleExclamatifAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInterrogatifAvantTete)
VERBULE_TEST_REGLE_A_ECRIRE(RegleInterrogatifApresTete)
VERBULE_TEST_REGLE_A_ECRIRE(RegleLieuNominal)
VERBULE_TEST_REGLE_A_ECRIRE(RegleALaRonde)
VERBULE_TEST_REGLE_A_ECRIRE(RegleYAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleYApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleParticipialeAvantVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleParticipialeApresVerbe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleParticipialeAvantParticipe)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement498Postpose)
VERBULE_TEST_REGLE_A_ECRIRE(RegleComplement498Antepose)
VERBULE_TEST_REGLE_A_ECRIRE(RegleModeDeDistribution)
VERBULE_TEST_REGLE_A_ECRIRE(RegleChacunDistributif)
VERBULE_TEST_REGLE_A_ECRIRE(RegleChaqueDistributif)
VERBULE_TEST_REGLE_A_ECRIRE(ReglePresentatifEnTete)
VERBULE_TEST_REGLE_A_ECRIRE(RegleEnApresIlEst)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCodePostalApresVille)
VERBULE_TEST_REGLE_A_ECRIRE(RegleCodePostal)
VERBULE_TEST_REGLE_A_ECRIRE(RegleNumeroAvantNomPropre)
VERBULE_TEST_REGLE_A_ECRIRE(RegleElementJuxtapose)

namespace {

bool ACoocsRetenues(ContexteAnalyse* c) { return c->marquesCoocs[0] != 0; }

bool EstSansMarques(SArbre* n) { return n->EstSansMarquesAppariees(); }

// Heads 241 and 242 take the complement only unmarked, when their right
// dependants are all of relation 295 and one of the relations given.
bool TeteDeClauseAdmet(SArbre* tete, SArbre* dependant, std::initializer_list<std::uint16_t> relations) {
  if (!EstSansMarques(dependant)) return false;
  for (std::uint16_t r : relations)
    if (tete->DependantsDroiteTousParmiCodes(false, {295, r})) return true;
  return false;
}

bool EstTeteDeClause(SArbre* tete) { return tete->DonneCategorie() == 241 || tete->DonneCategorie() == 242; }

}  // namespace

// ---- Relation 63: noun group as adverbial complement ---------------------------------------

// A group introduced by «à» as adverbial complement: its decision is that of
// PenaliseComplementEnA and the general pair check; both tests refuse until
// these are written (an accepting stand-in takes any «à» group, corrected
// readings included, for a complement of the verb).
VERBULE_TEST_REGLE_A_ECRIRE(RegleAdverbialNominal389Postpose)
VERBULE_TEST_REGLE_A_ECRIRE(RegleAdverbialNominal389Antepose)

bool RegleAdverbialNominalPostpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->VerifiePaireGenerale(tete, dependant, true) || tete->EstInterjectionAvecComplement(dependant) ||
      !c->VerifieComplementPrepositionnelDeVerbe(tete, dependant))
    return false;
  if (tete->ATrait(3729) && dependant->EstTrait3732EtDependantGauche122EtTrait1066EtAutres(false) &&
      !dependant->DependantsTousParmiCodes(false, {122, 245}))
    return false;
  c->PondereCeRelatif(dependant, tete);
  c->VerifieAttributDeEtre(tete, dependant);
  if (!dependant->ATraitSyntaxique(21) &&
      dependant->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(479) && m->DonneCategorie() == 157; }))
    c->MultipliePoids(108);
  if (ACategorieDeMot(dependant, 68) && dependant->AInfoFlexionSauf(1524) &&
      tete->ChercheDansDependantsDroiteAvec([](SArbre* n, SArbre*) { return n->DonneDependantGauche(205) != nullptr; },
                                            dependant, false))
    c->MultipliePoids(108);
  if (VerifieDependantNonPonctue(c, tete, dependant)) c->DivisePoidsParDeux();
  if (EstTeteDeClause(tete)) return TeteDeClauseAdmet(tete, dependant, {64, 69, 62});
  return !tete->ChercheDansDependantsDroiteAvec(EstAdverbeComparatifFinal, dependant, false);
}

bool RegleAdverbialNominalAntepose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireCommune(c, tete, dependant, true) || !c->VerifieComplementPrepositionnelDeVerbe(tete, dependant) ||
      dependant->EstVousDePolitesse(tete))
    return false;
  if (dependant->DonneCategorie() == 428 && !dependant->EstEnonceIndependant(c)) c->MultipliePoids(89);
  return true;
}

// ---- Relation 64: adverb as adverbial complement -----------------------------------------------

bool RegleAdverbePostpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if ((tete->DonneTraitsVerbaux() & 8) && dependant->MotADrapeauMorpho4(false)) return false;
  if (tete->EstAdjectifApresAttributAdverbe(dependant) || c->VerifieAdverbeNonOuSi(dependant, tete) ||
      c->EstLocutionAvoirDroit(tete, dependant) || c->EstComplementDeSuivreOuSerrer(tete, dependant) ||
      tete->EstAdjectifApresPlus(dependant) || tete->EstEtrePresA(dependant) || tete->EstIlEnEst(dependant) ||
      tete->EstDePlusApresQuantite(dependant) || tete->EstSuiviDeFaire(dependant))
    return false;
  // 3. «non» before an adjective or participle.
  if (EstMotDuNoeud(dependant, 387) && dependant->EstSansDependantPropre(false) &&
      dependant->TrouveMotSuivant([](Mot* m) {
        return (m->DonneCategorie() == 51 || m->DonneCategorie() == 208) && !m->TrouveLectureDeCategorie(4, true);
      }))
    return false;
  // 4.
  SArbre* droit = tete->DonneNoyauDroit();
  if (EstMotDuNoeud(dependant, 305) && EstMotDuNoeud(droit, 108)) return false;
  if (droit && droit->DonneCategorie() == 277 &&
      dependant->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr))
    return false;
  // 5. «bien sûr» that may be «bien» and «sur».
  if (EstMotDuNoeud(dependant, 306) && !dependant->TermineLaPhrase(c) && dependant->mot &&
      (dependant->mot->EstOrigineEntre1Et5(false) || dependant->mot->DonneOrigine() == 9) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotBienAdv(m); }, nullptr)) {
    if (tete->DonneCoocsSelon(6, 2629, 0)) return false;
    if (EstMotDuNoeud(tete, 1679) && tete->ATraitSyntaxique(2) && dependant->TrouveMotSuivant(EstCategDeterminant53))
      c->DivisePoidsParDeux();
  }
  // 6.
  if (EstMotDuNoeud(dependant, 378)) {
    SArbre* x = tete->DonneDependantDroite(258);
    if (x && x->EstImmediatementAvant(dependant, false) && !ACategorieDeMot(x, 112)) return false;
  }
  // 7.
  if (tete->ChercheDansDependantsDroiteAvec(EstComparatifTrait375Admis, dependant, false)) return false;
  if (dependant->ATrait(1038) &&
      tete->ChercheDansDependantsDroiteAvec(
          [](SArbre* n, SArbre*) { return n->DonneCategorie() == 63 && n->DonneNombreLex() == 1 && n->DonneGenreLex() == 1; },
          dependant, false))
    return false;
  // 8-9.
  if (!c->VerifieAdverbeModifieur(tete, dependant, true, true)) return false;
  if (SArbre* dernier = tete->DonneDernierLienSiDependantDroite(64);
      dernier && dernier->DonneCategorie() == dependant->DonneCategorie() &&
      (dependant->DonneCategorie() == 35 || dependant->DonneCategorie() == 21) && dernier->mot && dependant->mot &&
      dernier->mot->AMemeSens(dependant->mot))
    return false;
  // 10-12.
  if (dependant->EstAdverbeSuiviAdmis()) c->MultipliePoids(96);
  if (EstAdverbeLa(dependant) && EstSansMarques(dependant) && !dependant->TermineLaPhrase(c)) c->DivisePoidsParDeux();
  if (EstMotDuNoeud(dependant, 375)) c->PenaliseAdverbeApresVerbe(tete, dependant);
  // 13. «donc» after «voiler» read for «voilà».
  if (EstMotDuNoeud(dependant, 336) && EstMotDuNoeud(tete, 1866) &&
      (tete->mot->EstOrigineEntre1Et5(false) || tete->mot->EstOrigine6(false)) &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1865); }, nullptr))
    return false;
  // 14-17.
  if (tete->ATrait(2153) && dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotCher(m); }, nullptr))
    return false;
  if (EstMotDuNoeud(tete, 1569)) {
    SArbre* z = dependant->DonneDependantGauche(235);
    if (z && z->mot && z->mot->EstOrigineEntre1Et5(true) && c->EstPlusApresAvoir(tete, z)) return false;
  }
  if (!dependant->DonneDependantDroite(271) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 34; }, nullptr) &&
      tete->TesteNoyauDroitAvec(EstDeterminePluriel1068, dependant))
    return false;
  if (EstMotDuNoeud(dependant, 356) && tete->TrouveDansDependantsDroite([](SArbre* n) { return n->ATrait(3924); },
                                                                         false, false))
    c->DivisePoidsParDeux();
  // 18-20.
  if (!c->VerifiePaireGenerale(tete, dependant, false)) return false;
  if ((EstMotDuNoeud(dependant, 384) || EstMotDuNoeud(dependant, 401)) && dependant->TermineLaPhrase(c))
    PropageTrait(c, 49, tete);
  if (EstTeteDeClause(tete)) return TeteDeClauseAdmet(tete, dependant, {62, 63, 69});
  return true;
}

bool RegleAdverbeAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->EstComplementCirconstancielRefuse(dependant, tete, true)) return false;
  if (EstAdverbeLa(dependant) && EstSansMarques(dependant)) return false;
  return !dependant->ATrait(1044) || (dependant->DonneCategorie() == 35 && dependant->ATrait(1058));
}

bool RegleNonPlusApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return (tete->ATraitSyntaxique(8) || tete->ATraitSyntaxique(7) || tete->DonneTraitsVerbaux() == 16) &&
         VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleToutApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(2658) || !dependant->mot) return false;
  Mot* a = dependant->TrouveMotSuivant(EstCategPrepositionA);
  if (!a || a->EstDrapeauMorpho0()) return false;
  Mot* pronom = a->TrouveMotADroite(EstCategPronomPersonnel109, false, false);
  if (pronom && (pronom->DonnePersonnes() & 2))
    c->MultipliePoids(96);
  else
    c->DivisePoidsParDeux();
  return true;
}

// ---- Relation 65: degree adverb ----------------------------------------------------------------

bool RegleAdverbeDeDegreAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseAdverbeDeComparaison(tete, dependant)) return false;
  c->PenaliseAdverbeComparatif(tete, dependant);
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  if (EstMotDuNoeud(dependant, 296) || modes != 16) c->BloqueTrait(17);
  if (dependant->DonneCategorie() == 37) {
    if (!EstMotDuNoeud(dependant, 429) || modes != 16) return false;
    if (tete->mot && tete->mot->EstOrigineEntre1Et5(true)) return false;
    if (tete->ChercheDependantGaucheSelon([](SArbre* n) { return n->mot && !n->mot->EstCategorie108Ou146A150(); },
                                          true))
      return false;
    if (!dependant->TrouveMotPrecedent([](Mot* m) {
          return EstCategPrepositionASaufOrigine1A6(m) || EstCategPrepositionDeSaufOrigine1A5(m);
        }))
      return false;
    c->BloqueTrait(18);
    return true;
  }
  if (!ArbreEstTrait1053OuTrait1010(dependant) && modes != 16 && !dependant->EstEnonceIndependant(c) &&
      !dependant->DonneDependantGauche(25) && !dependant->DonneDependantDroite(56))
    c->MultipliePoids(96);
  return true;
}

bool RegleAdverbeDeDegreApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifiePaireGenerale(tete, dependant, false) && c->VerifieAdverbeDeDegre(tete, dependant, true);
}

bool RegleAdverbeDeDegreAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ArbreEstComplementAdverbialPlace(tete, dependant)) c->DivisePoidsParQuatre();
  if (c->marquesCoocs[0] & 0x40) c->DivisePoidsParDeux();
  if (!dependant->ATrait(374) && !PropageTrait(c, 0, tete)) return false;
  return EstSansMarques(dependant) || EstMotDuNoeud(dependant, 296);
}

// ---- Relations 66 to 68 --------------------------------------------------------------------------

bool ReglePrepositionSansRegime(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefusePrepositionSansComplement(tete, dependant)) return false;
  return c->VerifieMotSeulApresVerbe(dependant);
}

bool RegleAdjectifAdverbialApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) return false;
  SArbre* objet = tete->DonneDependant(81);
  SArbre* verbe = DonneNoeudVerbeConjugue(tete);
  const bool objetAdmis = !objet || ArbreEstCategPronomPersonnelLe(objet) || objet->DonneCategorie() == 45;
  const bool sujetAdmis = !verbe || !verbe->DonneDependantDroite(295) || tete->ATraitSyntaxique(12);
  return objetAdmis && sujetAdmis && VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleConcessivePostposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  if (tete->DonneTraitsVerbaux() == 16) c->MultipliePoids(108);
  if (dependant->EstEnonceIndependant(c) || dependant->EstQuelqueNomIntroduit()) return true;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (cat == 244 || (cat == 688 && (dependant->TermineLaPhrase(c) || dependant->ATraitSyntaxique(20))) ||
      dependant->EstNoeud243AvecIl() || dependant->EstNoeud243AvecEnPenserOuDire())
    return true;
  if (!dependant->EstEtreAussiQue(dependant)) return false;
  c->MultipliePoids(96);
  return true;
}

bool RegleConcessiveAnteposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const bool variante = dependant->EstEnonceIndependantVariante(c);
  if (dependant->DonneCategorie() == 688) {
    if (!variante && ((dependant->TrouveMotSuivant(EstCategVirgule) && !dependant->TermineLaPhrase(c)) ||
                      (dependant->TrouveMotPrecedent(EstCategVirgule) && !CommenceLaPhrase(dependant))))
      c->MultipliePoids(108);
  } else if (!variante) {
    return false;
  }
  if (!VerifiePaireCommune(c, tete, dependant, true)) return false;
  if (ACoocsRetenues(c)) c->DivisePoidsParDeux();
  return true;
}

// ---- Relation 69: noun group as adverbial complement, second family -----------------------------

bool RegleAdverbialNominal404Postpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieComplement404DeVerbe(tete, dependant) && c->VerifiePaireGenerale(tete, dependant, true);
}

bool RegleAdverbialNominal404Antepose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireCommune(c, tete, dependant, true) || !(tete->DonneTraitsVerbaux() & 0x1F)) return false;
  if (!tete->ACoocDrapeau(1) && EstSansMarques(dependant) && dependant->DonneDependantGauche(151) &&
      dependant->DonneNombreLex() != 1)
    c->MultipliePoids(38);
  else
    c->MultipliePoids(96);
  return c->VerifieComplement404DeVerbe(tete, dependant);
}

bool RegleAdverbialNominalPostposeBis(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstFoisQuantifie(dependant) || !c->VerifiePaireGenerale(tete, dependant, true) ||
      c->EvalueComplementDeTemps(tete, dependant))
    return false;
  if (tete->ChercheDansDependantsDroiteAvec(
          [](SArbre* n, SArbre* d) { return EstAdverbeComparatifFinal(n, d) || ArbrePrepositionAvecCelaOuCeci(n, d, nullptr); },
          dependant, false))
    return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  const bool groupe635 = EstCategorieDansGroupe(cat, 635);
  if (!tete->FinitAvecSonMot(false) && (groupe635 || cat == 404) && EstSansMarques(dependant) &&
      tete->TrouveDansDependantsDroite([](SArbre* n) { return EstMotDuNoeud(n, 69) && n->DonneGenreLex() == 2; },
                                       false, false))
    return false;
  if (EstMotDuNoeud(tete, 1569) && groupe635 && tete->EstLAirAvecDeterminant(dependant, false)) return false;
  if (!c->VerifieComplementNominalDeVerbe(dependant, tete)) return false;
  c->VerifieAttributDeEtre(tete, dependant);
  c->PenaliseComplementSelonDroite(tete, dependant);
  if (EstTeteDeClause(tete) && !TeteDeClauseAdmet(tete, dependant, {64, 62, 63})) return false;
  return !EstEtreFiniAvecPronom(tete->DonneAuxiliaire(), tete) || tete->DonneDependant(297) ||
         dependant->ATraitSyntaxique(21);
}

bool RegleAdverbialNominalAnteposeBis(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstFoisQuantifie(dependant) || !VerifiePaireCommune(c, tete, dependant, true) ||
      !c->VerifieComplementNominalDeVerbe(dependant, tete) || dependant->EstVousDePolitesse(tete) ||
      !(tete->DonneTraitsVerbaux() & 0x1F))
    return false;
  if (!tete->ACoocDrapeau(1) && !dependant->EstEnonceIndependant(c) && ADependants249Et122Accordes(dependant))
    c->MultipliePoids(25);
  else if (!dependant->EstNombreEnTete())
    c->MultipliePoids(108);
  return true;
}

bool RegleRelatifAdverbial(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c) || !VerifiePaireCooc(c, tete, dependant)) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  if ((cat == 136 || cat == 138) && c->VerifiePronomRelatifCooc(tete, dependant, false)) return false;
  if (cat == 136 && tete->EstTournureIlRetourne()) PropageTrait(c, 4, tete);
  return true;
}
