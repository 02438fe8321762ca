// Rule tests of apostrophes and noun appositions (relations 36 to 43) and of
// an incise after a statement (the other incise tests:
// regles_tests_incises_interjections.cpp).
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/controles_appositions_juxtaposees.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sequences_predicats_casse_verbes.h"
#include "constantes/groupes_categories.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms_propres_casse.h"

// ---- Relation 36: apostrophe or subject taken up ------------------------------------------------------

bool RegleApostropheApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return !dependant->ATraitSyntaxique(53) && EstPronomSeulApposable(dependant) &&
         VerifiePaireAvecVerbe(c, tete, dependant) && VerifieSujetRepris(c, tete, dependant, true);
}

bool RegleApostropheDevantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->marquesCoocs[0] & 0x48) c->DivisePoidsParDeux();
  return RegleRelativeApposee(c, tete, dependant) && EstPronomSeulApposable(dependant);
}

bool RegleApostropheDevantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstPronomSeulApposable(dependant) || !EstVerbeSuiviDeComplement(tete) || dependant->EstSansMarquesAppariees())
    return false;
  if (SArbre* sujet = tete->DonneDependantGauche(295)) return c->DonneAccordPersonne(sujet, dependant, true, false);
  return VerifieApostropheEtSujet(c, tete, dependant, true);
}

// ---- Relations 37 and 38 ------------------------------------------------------------------------------------

bool RegleNomDevantAdjectif2059(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(2059) || !tete->EstSansDependantPropre(false) || !dependant->EstNomAvecDeterminantLie769())
    return false;
  c->EnleveTrait(7);
  return true;
}

bool RegleNombreApresQuantite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if ((!ACategorieDeMot(dependant, 71) && !ACategorieDeMot(dependant, 69)) || !dependant->FinitAvecSonMot(false) ||
      !dependant->DependantsGaucheTousParmiCodes(false, {245}))
    return false;
  // Heuristic of ours: nor a smaller number, which makes a score, not a range («ils ont gagné 3 à 1»).
  if (DonneValeurNumerale(tete) >= DonneValeurNumerale(dependant)) return false;
  c->categorieResultat = 747;
  return true;
}

// ---- Relation 39: apostrophe -------------------------------------------------------------------------------

bool RegleApostrophe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifieApostrophe(c, tete, dependant, false)) return false;
  if (dependant->ATraitSyntaxique(70) && dependant->TrouveMotSuivant(EstCategGuillemet)) c->BloqueTrait(70);
  return true;
}

bool RegleApostropheEnTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (tete->DonneCategorie() == 510 && !CommenceLaPhrase(tete) && !dependant->TermineLaPhrase(c) &&
      !dependant->TrouveMotSuivantPourContexte(c, EstFinDeSyntagme))
    return false;
  // 2.
  if (!ACategorieDeMot(dependant, 35) && !ACategorieDeMot(dependant, 36) &&
      (dependant->DonneCategorie() != 513 || !c->EvalueDeterminationAlternative(dependant, tete)))
    return false;
  // 3.
  if (EstMotDuNoeud(dependant, 369) ||
      (tete->EstNomAvecMonCher() && dependant->ATraitSyntaxique(20) && dependant->TermineLaPhrase(c)) ||
      tete->DonneDependant(147) || dependant->DonneDependant(147) || dependant->DonneDependant(135) ||
      dependant->EstCoordination())
    return false;
  // 4.
  if (dependant->ATraitSyntaxique(20) && (!dependant->ATraitSyntaxique(21) || ACategorieDeMot(dependant, 35)))
    return false;
  // 5.
  return !tete->ATraitSyntaxique(28);
}

bool RegleApostropheDevantParticipeSimple(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return !EstApostropheExclue(c, tete, dependant, false) && !EstLuireDevantNom(tete, dependant) &&
         VerifieCategorieApostrophe(c, tete, dependant) && PenaliseApostrophe(c, tete, dependant, true, false);
}

bool RegleApostropheDeNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1., 2.
  if (dependant->mot && tete->mot && dependant->mot->AMemeSens(tete->mot) &&
      dependant->DonneGenreLex() == tete->DonneGenreLex() && dependant->DonneNombreLex() == tete->DonneNombreLex())
    return false;
  if (!RegleApostrophe(c, tete, dependant) || VerifieJuxtaposition(c, tete, dependant, false) ||
      (dependant->DonneCategorie() == 513 && !c->EvalueDeterminationAlternative(dependant, tete)) ||
      (tete->DonneCategorie() == 272 && !tete->EstPronomDemonstratifAvecComplement257(true)))
    return false;
  // 3.-5.
  if (CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c)) return true;
  if (!dependant->EstEnonceIndependant(c) || dependant->TermineLaPhrase(c)) return false;
  PropageTrait(c, 85, tete);
  c->MultipliePoids(89);
  return true;
}

bool RegleApostropheTu(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return dependant->DependantsTousParmiCodes(true, {271, 45}) && dependant->DonnePersonne() == 2 &&
         dependant->EstEnonceIndependant(c) && !c->EvalueAccordSujetVerbe(tete, dependant, false);
}

// ---- Relation 40: apposition ---------------------------------------------------------------------------------

namespace {

bool EstAutreMot(SArbre* n) { return EstMotDuNoeud(n, 769) || EstMotDuNoeud(n, 32); }
bool EstSousPrep(Mot* m, void*) { return EstMotSousPrep(m); }
bool EstDeterminant53(Mot* m) { return m->DonneCategorie() == 53; }
bool EstLectureInfo1674(Mot* m, void*) { return EstInfoFlexion1674(m); }
bool EstCategorie51Ou208(Mot* m, void*) { return m->DonneCategorie() == 51 || m->DonneCategorie() == 208; }
bool EstComplementDeQuantiteArbres(SArbre* n, SArbre* autre) { return EstQuantiteMonetaireOuMesure(n, autre); }
// Trait 1181 with a right dependent 209, or trait 1125 with a right dependent 45.
bool ATraitDeNumero(SArbre* n) {
  return (n->ATrait(1181) && n->DonneDependantDroite(209)) || (n->ATrait(1125) && n->DonneDependantDroite(45));
}

// Heuristic of ours: a bare one-letter noun that also reads as the auxiliary «a», before the «été» a rule
// proposes for a typed «était», is the verb of «a été» («Le dossier a était envoyé»), not an apposed label.
bool EstAAvantEtePropose(SArbre* dependant) {
  Mot* dw = dependant->mot;
  return dw && dependant->EstSansDependantPropre(false) && dw->FormeCanoniqueEstUnCaractere() &&
         dw->AAutreLectureDeCategorie(206) &&
         dw->TrouveMotADroite(
             [](Mot* m) {
               return m->EstMotFixe(MotFixeEtreV) && (m->EstCategorie(205) || m->EstCategorie(207)) &&
                      m->EstOrigineEntre1Et5(false);
             },
             false, false);
}

}  // namespace

bool RegleAppositionSomme(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstMotDuNoeud(tete, 1289) && tete->AAutreLectureMemeEtendue(EstSousPrep, nullptr) && EstAutreMot(dependant))
    return false;
  if (!tete->DonneDependant(199) && tete->DonneCategorie() != 94) return false;
  SArbre* determinant = dependant->DonneDependantGauche(122);
  if (!determinant || !determinant->ATrait(1066)) return false;
  if (!tete->DependantsTousParmiCodes(false, {199, 150})) c->MultipliePoids(102);
  return true;
}

bool RegleNomPropreSuiviDeVersion(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!tete->AInfoFlexion(1692) || !(EstMotDuNoeud(dependant, 1343) || EstMotDuNoeud(dependant, 908)) ||
      !tete->DependantsTousParmiCodes(false, {150, 45}))
    return false;
  if (dependant->DonneNombreLex() == 2) return true;
  SArbre* determinant = dependant->DonneDependantGauche(122);
  if (!determinant || (!ACategorieDeMot(determinant, 69) && !ACategorieDeMot(determinant, 71))) return true;
  return DonneValeurNumerale(determinant) < 2;
}

bool RegleNomPropreSuiviDeNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: after the name of its command, a lower-case name of the lexicon takes its bare argument
  // («apt-get dist-upgrade», «aptitude why paquet»).
  if (tete->mot && tete->mot->EstCategorie(68) && !tete->MotCommenceParMajuscule() && tete->DonneDependant(212) &&
      tete->DependantsTousParmiCodes(false, {212}) && tete->EstImmediatementAvant(dependant, false) &&
      dependant->DependantsTousParmiCodes(false, {174}) && dependant->mot && !dependant->MotCommenceParMajuscule())
    return true;
  if (!tete->FinitAvecSonMot(false) || !dependant->DependantsTousParmiCodes(false, {164})) return false;
  // Heuristic of ours: a command name in lower case takes its bare argument
  // («sudo commande», «apt install paquet»).
  if (tete->mot && tete->mot->EstDrapeau8() && !tete->MotCommenceParMajuscule() && dependant->nbLiens == 0 &&
      dependant->mot && !dependant->MotCommenceParMajuscule())
    return true;
  // A lower-case name of the lexicon takes the name of its command («apt install», «dpkg reconfigure»), not a noun
  // («da pain»).
  if (tete->mot && tete->mot->EstCategorie(68) && !tete->MotCommenceParMajuscule() && dependant->nbLiens == 0 &&
      dependant->mot && dependant->mot->EstCategorie(68) && dependant->mot->EstDrapeau8())
    return true;
  if (dependant->EstMotFilleOuMereNEtAutres2() || dependant->EstTrait1417OuNoeud709() || dependant->ATrait(2151))
    return true;
  return ACategorieDeMot(dependant, 68) && EstMotDuNoeud(dependant->DonneDependant(164), 460);
}

// A bare «reste», «demeure» that also reads as «rester», «demeurer», after
// the noun opening the sentence or its determiner: the verb of that noun
// («La franchise reste à la charge de l'assuré», «Le doute demeure»).
namespace {
bool EstResterApresNomEnTete(SArbre* tete, SArbre* dependant) {
  Mot* hw = tete->mot;
  if (!hw || !dependant->EstSansDependantPropre(false)) return false;
  Mot* determinant = hw->EstEnDebutDePhrase(false) ? nullptr : tete->TrouveMotPrecedent(EstDeterminant53);
  if (!hw->EstEnDebutDePhrase(false) && !(determinant && determinant->EstEnDebutDePhrase(false))) return false;
  return dependant->AAutreLectureMemeEtendue(
      [](Mot* m, void*) {
        return EstResterVerbe(m) || (m->EstMotFixe(MotFixeDemeurer) && m->EstCategorie151Ou206Filtre());
      },
      nullptr);
}
}  // namespace

bool RegleNomApposeSimple(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(3786) || !tete->EstImmediatementAvant(dependant, false) || EstAAvantEtePropose(dependant))
    return false;
  if ((dependant->mot && dependant->MotDrapeauAccord4()) || (tete->mot && tete->MotDrapeauAccord4()) ||
      !dependant->EstSansDependantPropre(false))
    return false;
  // Heuristic of ours: a determined noun that names a word or a command
  // takes a bare infinitive as the word it names («le verbe finir», «le mot
  // partir», «le bouton modifier»).
  if (dependant->DonneCategorie() == 151)
    return dependant->DonneTraitsVerbaux() == 16 && tete->ATrait(kTraitNommeUnInfinitif) &&
           tete->TrouveMotPrecedent(EstDeterminant53);
  if (dependant->AAutreLectureMemeEtendue(EstCategorie51Ou208, nullptr)) return false;
  if (dependant->DonneCategorie() == 1 && !tete->ATrait(3692)) return false;
  if (dependant->DonneCategorie() != 45) return true;
  Mot* determinant = tete->ATrait(1179) ? tete->TrouveMotPrecedent(EstDeterminant53) : nullptr;
  if (!determinant || EstResterApresNomEnTete(tete, dependant)) return false;
  // Heuristic of ours: a singular noun closing the clause (at the end of the
  // sentence or before a comma) after the plural noun that opens it, where
  // the same word reads as a verb of the third person singular, is rather
  // that verb in the wrong number («Les roses fane, mais…»).
  if (dependant->DonneNombreLex() == 1 && (tete->DonneNombreLex() & 2) && !(tete->DonneNombreLex() & 1) &&
      !determinant->TrouveMotAGauche([](Mot*) { return true; }, false, true) &&
      (dependant->TermineLaPhrase(c) || ArbreEstMotSuivantCategVirgule(dependant)) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeIndicatifTroisiemeSingulier(m); },
                                          nullptr))
    c->MultipliePoids(89);
  return true;
}

bool RegleHeureSuivieDeMoment(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(dependant, 1283) && !EstMotDuNoeud(dependant, 1072)) return false;
  if (dependant->DonneNombreLex() != 1) return false;
  if (tete->DonneCategorie() != 90) {
    SArbre* nombre = tete->DonneDependantGauche(122);
    if (!EstMotDuNoeud(tete, 995) || !nombre || !ArbreEstNumerique(nombre) ||
        !nombre->EstImmediatementAvant(tete, false))
      return false;
  }
  SArbre* determinant = dependant->DonneDependantGauche(122);
  if (!dependant->DependantsGaucheTousParmiCodes(false, {122}) || !determinant || !determinant->ATrait(1066) ||
      determinant->DonneNombreLex() != 1 || !determinant->EstImmediatementAvant(dependant, false) ||
      ArbreEstDebutOuApresVirgule(tete))
    return false;
  return dependant->FinitAvecSonMot(true);
}

bool ReglePremiereApposee(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstMotDuNoeud(tete, 1366) && dependant->ATrait(3937) && tete->EstImmediatementAvant(dependant, false) &&
         tete->DonneNombreLex() == 1 && tete->DonneGenreLex() == 2 && dependant->DonneNombreLex() == 1 &&
         dependant->DonneGenreLex() == 2;
}

bool RegleNomApposeTrait1183(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(1183) || !ATraitDeNumero(tete) || !dependant->ATrait(1185) || !ATraitDeNumero(dependant))
    return false;
  if (!CommenceLaPhrase(tete)) c->MultipliePoids(96);
  return true;
}

bool RegleNomSuiviDeChacun(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstChacunDetache(c, dependant) || !(tete->DonneGenreLex() & dependant->DonneGenreLex())) return false;
  if (tete->DonneNombreLex() != 2) {
    SArbre* determinant = tete->DonneDependantGauche(122);
    if (!determinant || !determinant->mot || !EstDeterminantQuantitatif(determinant->mot, tete->DonneCategorie()))
      return false;
  }
  return tete->FinitAvecSonMot(false) ||
         tete->ChercheDansDependantsDroiteAvec(EstComplementDeQuantiteArbres, dependant, true);
}

// Heuristic of ours: an amount in figures with its unit sign after it
// («12,50 €») takes the distributive «chacun» as a noun of amount does.
bool RegleMontantSuiviDeChacun(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!ACategorieDeMot(tete, 69) || !EstChacunDetache(c, dependant)) return false;
  SArbre* signe = tete->DonneDependantDroite(300);
  return signe && ACategorieDeMot(signe, 197);
}

bool RegleTitreDevantNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!ArbreEstTrait1247OuTrait1127EtTrait1177(tete) || !tete->EstSansDependantPropre(false) ||
      tete->DonneNombreLex() != 1)
    return false;
  const bool monsieur = EstMotDuNoeud(tete, 1109) && (EstMotDuNoeud(dependant, 1180) || EstMotDuNoeud(dependant, 955) ||
                                                      EstMotDuNoeud(dependant, 971));
  if (!monsieur) {
    if (!EstMotDuNoeud(tete, 1046) && !EstMotDuNoeud(tete, 1047)) return false;
    const bool mere = EstMotDuNoeud(dependant, 1081) && !EstMotDuNoeud(tete, 1047);
    if (!mere && !EstMotDuNoeud(dependant, 1282) && !EstMotDuNoeud(dependant, 954)) return false;
  }
  SArbre* determinant = nullptr;
  return dependant->DonneDependantExclusif(122, &determinant, false) && determinant &&
         determinant->EstTrait1072Valeur16Singulier();
}

bool RegleNomApresAnnee(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  const std::int64_t annee = DonneValeurNumerale(tete);
  return dependant->ATrait(2085) && annee >= 200 && annee <= 4008;
}

bool RegleSuccursaleNumerotee(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!tete->EstSansDependantPropre(false) || !dependant->EstSansDependantPropre(false) ||
      tete->DonneDependantDroite(56) || dependant->DonneDependantDroite(56) ||
      !(EstMotDuNoeud(tete, 1300) || EstMotDuNoeud(tete, 1299)))
    return false;
  if (dependant->AInfoFlexionSauf(1674)) return true;
  return dependant->mot && dependant->MotCommenceParMajuscule() &&
         !dependant->AAutreLectureMemeEtendue(EstLectureInfo1674, nullptr);
}

bool RegleNumeroAppose(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  return dependant->ATrait(1196) && dependant->DependantsTousParmiCodes(true, {45, 150});
}

// ---- Relation 41 ---------------------------------------------------------------------------------------------

bool RegleNomApposeFige(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* appose = nullptr;
  return tete->DonneDependantExclusif(40, &appose, false) && appose && tete->EstLienFigeVers(appose) &&
         dependant->EstSansDependantPropre(false) && dependant->mot && dependant->mot->ADrapeauLexie2();
}

// ---- Noun after noun -------------------------------------------------------------------------------------

namespace {

bool EstPetit(Mot* m, void*) { return m->EstMotFixe(180); }
bool EstNoel(Mot* m, void*) { return EstMotNoel(m); }
bool EstPourPrep(Mot* m, void*) { return EstMotPourPrep(m); }
bool EstCategorie51(Mot* m, void*) { return m->DonneCategorie() == 51; }
bool EstCategorie12(Mot* m, void*) { return m->DonneCategorie() == 12; }
bool EstCategorie14(Mot* m, void*) { return m->DonneCategorie() == 14; }
bool EstCategorie2(Mot* m, void*) { return m->DonneCategorie() == 2; }
bool EstAdjectifTrait1003(Mot* m, void*) { return EstAdjectifProbableTrait1003(m); }
bool EstParticipeProbable(Mot* m, void*) { return EstParticipeOuVerbeProbableTroisiemePersonne(m); }
bool EstParticipeLu(Mot* m, void*) { return m->EstCategorie(208) && !m->EstOrigineEntre1Et5(false); }

bool EstFormeVerbale2681(Mot* m, void*) { return EstVerbeTrait2681PresentSingulierAmbigu(m); }
bool EstAdjectifProbable51(Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }

// The head word's base word number, else its word number.
std::int32_t NoMotDeBase(Mot* m) { return m->DonneNoMot(); }
bool TraitEtendu274(SArbre* tete, SArbre* dependant) {
  return tete->mot && dependant->mot && tete->mot->ATraitEtendu(dependant->mot, 274);
}
bool EstNonVariable(SArbre* n, bool option) {
  return n->DonneCategorie() == 725 || n->type == 725 || (!option && n->mot && n->mot->EstAutonymeOuCategorie725());
}
bool EstHeureOuTrait1416(SArbre* n) { return n->DonneCategorie() == 90 || EstMotDuNoeud(n, 995) || n->ATrait(1416); }
bool FinMotEgaleFinNoeud(SArbre* n) { return n->mot && n->mot->DonneFin() == n->DonneFin(); }
int LongueurMot(SArbre* n) { return n->mot ? static_cast<int>(n->mot->DonneChaine().Longueur()) : 0; }

// Step 12: the special word pairs.
bool EstPaireParticuliere(SArbre* tete, SArbre* dependant) {
  if (EstMotDuNoeud(dependant, 860)) {
    SArbre* x = nullptr;
    if (dependant->DonneDependantExclusif(92, &x, false) && x && x->DonneCategorie() == 404 &&
        x->DependantsTousParmiCodes(false, {249}) && tete->DependantsTousParmiCodes(false, {150})) {
      SArbre* e = tete->DonneDependant(150);
      if (!e || e->EstSansDependantPropre(false)) return true;
    }
  }
  if (EstMotDuNoeud(tete, 1171) && EstMotDuNoeud(dependant, 1192)) {
    SArbre* vitesse = nullptr;
    SArbre* court = nullptr;
    SArbre* r249 = nullptr;
    if (tete->DonneDependantDroiteExclusif(92, &vitesse, false) && EstMotDuNoeud(vitesse, 1349) &&
        vitesse->DonneDependantExclusif(249, &r249, false) && dependant->DonneDependantExclusif(151, &court, false) &&
        EstMotDuNoeud(court, 60))
      return true;
  }
  return false;
}

// The node's only dependant is a number (relation 45) that starts where its word ends.
bool EstNomSuiviDeSonNumero(SArbre* n) {
  SArbre* x = nullptr;
  return n->DonneDependantExclusif(45, &x, false) && x && n->mot && x->DonneDebut() == n->mot->DonneFin();
}

// Step 22 when the direct apposition is not admitted.
bool AppositionNonDirecte(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  Mot* hw = tete->mot;
  Mot* dw = dependant->mot;
  if (dependant->MotADrapeauMorpho4(false)) {
    if (!tete->EstImmediatementAvant(dependant, false)) return false;
  } else {
    if (dw->CommenceParMajuscule() &&
        (dependant->ATrait(345) || (dw->DonneEtatCasse() == 2 && hw->DonneEtatCasse() != 2)))
      return true;
    const bool contigus = tete->FinitAvecSonMot(false) && dependant->DebuteAvecSonMot(false);
    if (contigus) {
      if (dependant->EstAvecComplementDroit40(false)) {
        SArbre* r40 = nullptr;
        const bool avec147 =
            dependant->DonneDependantExclusif(40, &r40, false) && r40 && r40->DependantsTousParmiCodes(false, {147});
        c->MultipliePoids(avec147 ? 115 : 64);
      } else {
        const bool ouvrant = tete->DonneDependantGauche(173) || tete->TrouveMotPrecedent(EstCategGuillemetEtLexie58);
        const bool fermant =
            dependant->DonneDependantDroite(174) || dependant->TrouveMotSuivant(EstCategGuillemetSaufLexie58);
        if (!ouvrant || !fermant) {
          // Whether either word has another reading of its span is not asked:
          // without a language model to prune the readings, nearly every noun
          // keeps one («files», «source», «serveur»), and asking refused most
          // noun-noun appositions («la méthode files», «le paquet source»).
          // The head's epithets before it do not count as its links: the
          // epithet takes a noun that ends with its word, so «une nouvelle
          // interface réseau» is parsed with its apposition last. A form of
          // four characters may be apposed («une carte mère», «un poisson
          // chat») unless it also reads as a conjunction («un système
          // d’exploitation mais…»); shorter forms are too often a misspelt
          // verb there («la plante vie encore»).
          const bool teteLiee = tete->nbLiens && !tete->DependantsTousParmiCodes(false, {151});
          // A noun whose only link is its number right after it («la règle
          // numéro un», «le ticket numéro 5») is apposed like a bare one:
          // the number cannot go to the head once the noun is apposed; so is
          // a short one (the abbreviation in «le dossier no 12», «n° 12»),
          // which a misspelt verb is not, and so is one after a short head
          // («le bus nº 3», «le vol n° 12»).
          const bool suiviDeSonNumero = EstNomSuiviDeSonNumero(dependant);
          const bool dependantCourt =
              !suiviDeSonNumero && (LongueurMot(dependant) < 4 || (LongueurMot(dependant) < 5 &&
                                                                   dw->TrouveMotSelon(EstConjonction, true, false)));
          const bool dependantLie = dependant->nbLiens && !suiviDeSonNumero;
          if (teteLiee || dependantLie || (LongueurMot(tete) < 4 && !suiviDeSonNumero) || dependantCourt)
            return dependant->EstAutonyme(true) && FinMotEgaleFinNoeud(tete);
          if (MotALecturesPour(dw) || MotALecturesPour(hw)) return false;
        }
        c->MultipliePoids(108);
      }
    } else {
      return false;
    }
  }
  SArbre* r150 = dependant->DonneDependantDroite(150);
  if (r150 && !dependant->EstLienFigeVers(r150)) return false;
  return !dependant->DonneDependantDroite(40) || dependant->EstAvecComplementDroit40(false) ||
         AAppositionAvecComplement40(dependant);
}

}  // namespace

namespace {

// Heuristic of ours: right after a singular noun of a person, a word that also reads as a proper noun is that
// name, in apposition by its own rule («le docteur Martin», «le Dr Martin et Me Durand»), not a common noun
// («martin», the bird).
bool EstNomPropreApresPersonne(SArbre* tete, SArbre* dependant) {
  if (!tete->AInfoFlexion(1645) || tete->DonneNombreLex() != 1 || !tete->mot ||
      dependant->DonneDebut() != tete->mot->DonneFin())
    return false;
  const RelaisAnalex* a = tete->DonneTreillisSuivants();
  return a && a->TrouveMotAPositionSimple(dependant->DonneDebut(), EstCategNomPropre68SaufTraitsMasqueA, false, false);
}

}  // namespace

bool RegleAppositionNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstNomPropreApresPersonne(tete, dependant)) return false;
  Mot* hw = tete->mot;
  Mot* dw = dependant->mot;
  if (!hw || !dw) return false;
  // 1.-4.
  if (RegleNumerotationApposee(c, tete, dependant) ||
      (dependant->ATrait(1178) && !dependant->EstAutonymeOuNonVariable(true)))
    return false;
  if (dw->DonneOrigine() == 4 && dependant->poids < 128 && !dw->EstDrapeauMorpho4() && tete->ATrait(1109) &&
      !dw->ADrapeauLexie2() && !TraitEtendu274(tete, dependant) && !tete->EstCombinaisonConnue(40, dependant))
    return false;
  if (NoMotDeBase(hw) != 0 && NoMotDeBase(hw) == NoMotDeBase(dw) && !dependant->MotADrapeauMorpho4(false)) return false;
  if (hw->EstMotFixe(1359) || EstNomCherDevantPersonne(tete, dependant)) return false;
  // Heuristic of ours: a bare noun opening the sentence that also reads as
  // an imperative proposed for it is that verb, mistyped («Fait attention.»
  // for «Fais attention.»), not a noun with a bare noun apposed.
  if (EstEnDebutDePhrase(tete) && tete->EstSansDependantPropre(false) && dependant->EstSansDependantPropre(false) &&
      dependant->DonneCategorie() == 45 &&
      tete->AAutreLectureMemeEtendue(
          [](Mot* m, void*) -> bool { return m->DonneOrigine() != 0 && (m->DonneModes() & kModeImperatif); }, nullptr))
    return false;
  // Heuristic of ours: a bare singular noun after a plural one that also
  // reads as a participle is that participle left unagreed («les documents
  // envoyé»), not an apposition.
  if (dependant->EstSansDependantPropre(false) && tete->DonneNombreLex() == 2 && dependant->DonneNombreLex() == 1 &&
      dependant->AAutreLectureMemeEtendue(EstParticipeLu, nullptr))
    return false;
  // Heuristic of ours: so is a bare noun that is a typed infinitive too
  // after a noun that names no word: the verb of that noun, mistyped («Mon
  // frère aller à l'école», «Les gens dire que…»), not «un aller», «le dire»;
  // the verb that follows it tells a noun («la pause déjeuner est finie»).
  if (dependant->EstSansDependantPropre(false) && !tete->ATrait(kTraitNommeUnInfinitif) &&
      dependant->AAutreLectureMemeEtendue(EstInfinitifTape, nullptr) &&
      !dependant->TrouveMotSuivant(EstVerbeTroisiemePersonneProbable))
    return false;
  // Heuristic of ours: a bare «demain» after a noun is the adverb of time
  // of the verb («Je t'envoie les photos demain»), not an apposed noun.
  if (dependant->EstSansDependantPropre(false) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(MotFixeDemain); }, nullptr))
    return false;
  // Heuristic of ours: so is a bare «reste», «demeure» that is the verb of
  // the noun before it.
  if (EstResterApresNomEnTete(tete, dependant)) return false;
  if (EstAAvantEtePropose(dependant)) return false;
  // 5., 6.
  if (dw->EstOrigineEntre1Et9(false)) {
    Mot* autre = dw->TrouveMotSelon(
        [dw](Mot* m) { return EstParticipePasseOuAdjectifProbableFort(m) && !(m->DonneChaine() == dw->DonneChaine()); },
        false, false);
    if (autre) return false;
  }
  if (tete->AAutreLectureMemeEtendue(EstPetit, nullptr)) return false;
  // 7.-9.
  if (dependant->DonneCategorie() == 293 && dependant->type == 45 && tete->EstSansDependantPropre(false)) {
    c->MultipliePoids(96);
    return true;
  }
  if (EstMotDuNoeud(dependant->DonneDependantGauche(122), 1388) &&
      dependant->DependantsGaucheTousParmiCodes(false, {122}) &&
      dependant->DependantsDroiteTousParmiCodes(false, {150})) {
    SArbre* r150 = dependant->DonneDependant(150);
    if (!r150 || (EstMotDuNoeud(r150, 159) && dw->EstMotFixe(911))) return true;
  }
  if ((dw->DonneCategorie() == 714 && !dependant->TermineLaPhrase(c) && tete->DebuteAvecSonMot(false)) ||
      (tete->ATrait(3724) && dependant->ATrait(3723)) ||
      (dependant->ATrait(3724) && dw->EstSymbole() && tete->ATrait(3723)))
    return true;
  // 10.-12.
  if (dw->EstMotFixe(1122) && tete->AInfoFlexionSauf(1745)) return false;
  if ((dw->EstMotFixe(1336) || dw->EstMotFixe(1335)) && tete->FinitAvecSonMot(false) && tete->AInfoFlexionSauf(1645) &&
      !tete->AAutreLectureMemeEtendue(EstAdjectifTrait1003, nullptr) &&
      dependant->DependantsTousParmiCodes(false, {92})) {
    SArbre* r92 = dependant->DonneDependant(92);
    if (!r92 || r92->DependantsGaucheTousParmiCodes(false, {249, 122})) return true;
  }
  if (EstPaireParticuliere(tete, dependant)) return true;
  // 13.
  if ((tete->ATrait(3786) || (tete->ATrait(3593) && dependant->AInfoFlexion(1674))) &&
      dependant->EstAutonymeOuNonVariable(false) && dependant->DonneCategorie() != 724 &&
      dependant->DonneCategorie() != 725 && !dependant->EstCoordination() && !EstNomSuiviDeSonNumero(dependant))
    return false;
  // 14.
  const bool w = EstPeriodeQuantifieeAvantCoordination(tete, dependant);
  if (!w && tete->DonneEcartMotANoeud(dependant) >= 5 && !dependant->EstAutonymeOuNonVariable(true) &&
      !(tete->EstNoyauNu() && TraitEtendu274(tete, dependant)))
    return false;
  // 15., 16.
  if (!dw->EstMotFixe(1124) && dependant->AAutreLectureMemeEtendue(EstNoel, nullptr)) return false;
  if (dependant->DonneCategorie() == 510 && dw->EstMotFixe(1124)) return false;
  if (dependant->ATrait(1127) && dependant->DonneCategorie() == 510 && dependant->EstSansDependantPropre(false))
    return false;
  if (dependant->EstSansDependantPropre(false) &&
      (EstAppositionParTrait274(tete, dependant) || dependant->ATrait(1417) || dependant->ATrait(2151)))
    return true;
  if (dependant->AAutreLectureMemeEtendue(EstPourPrep, nullptr) || dw->EstMotFixe(1169) ||
      tete->EstMotLendemainEtTrait1107EtSansDependantPropreEtAutres(dependant))
    return false;
  if (dependant->ATrait(1378) && EstHeureOuTrait1416(tete)) return true;
  // 17.
  if (ArbreEstInfoFlexion1664(dependant)) return EstHeureOuTrait1416(tete);
  // 18.
  if (dw->EstMotFixe(1294) && tete->AInfoFlexionSauf(1949)) {
    SArbre* x = nullptr;
    if (dependant->DonneDependantDroiteExclusif(45, &x, false) && x) return true;
  }
  if (hw->EstMotFixe(1339) && dependant->DonneGenreLex() == 2 && !ArbreEstLectureDouteuse(dependant) &&
      !TraitEtendu274(tete, dependant) && !tete->EstCombinaisonConnue(40, dependant))
    return false;
  if ((dependant->AAutreLectureMemeEtendue(EstCategorie12, nullptr) &&
       dw->TrouveMotADroite(EstCategPrepositionA, false, false)) ||
      (dependant->AAutreLectureMemeEtendue(EstCategorie14, nullptr) &&
       dw->TrouveMotADroite(EstCategPrepositionDeSaufOrigine1A5, false, false)))
    return false;
  if (tete->EstMotManifestantOuMilitant() && EstNomPrefixeAntiOuPro(tete, dependant)) return true;
  bool p = false;
  if (!EstNonVariable(dependant, false)) {
    p = dependant->AAutreLectureMemeEtendue(EstParticipeProbable, nullptr) ||
        (dependant->EstAutonyme(false) && !dw->CommenceParMajuscule() && !tete->ATrait(3786) &&
         ((dw->DonneCategorie() == 51 && !EstAdjectifAttributExclu(dependant)) || dw->DonneCategorie() == 208));
  }
  const bool q =
      !EstNonVariable(dependant, false) &&
      dw->TrouveMotSelon([](Mot* m) { return EstParticipeOuVerbeProbableTroisiemePersonne(m); }, false, false) &&
      tete->DonneNombreLex() == dependant->DonneNombreLex() && tete->EstImmediatementAvant(dependant, false) &&
      !dw->EstDrapeauAccord4() && !(hw->DonneEtatCasse() == 2 && dw->DonneEtatCasse() == 2);
  // 19.
  bool r = false;
  if (EstAppositionNominaleRefusee(c, tete, dependant, &p, q, &r) || EstTeteAppositionExclue(c, tete, dependant))
    return false;
  // 20. (the epithet reading of the head is not tested yet)
  // 21. A determined group (510) needs the numeral admission, capitalised or not.
  if (dependant->DonneCategorie() == 510 && !EstAppositionNumeraleAdmise(c, tete, dependant)) return false;
  if (EstAppositionDeNomPropre(c, tete, dependant)) return true;
  if (dw->EstDrapeauAccord4() && !dependant->ATraitParmi1135() &&
      (tete->AAutreLectureMemeEtendue(EstCategorie2, nullptr) ||
       tete->AAutreLectureMemeEtendue(EstFormeVerbale2681, nullptr)))
    return false;
  FavorisePaireInfoFlexion1547(c, tete, dependant);
  if (dw->AMemeSens(hw)) c->DivisePoidsParDeux();
  if (!dependant->EstCoordination() && p && !r && !dependant->EstAutonyme(false) &&
      !dependant->DoitPrendreMajuscule(false) && !dw->ADrapeauLexie2() && !dependant->MotADrapeauMorpho4(false))
    c->MultipliePoids(108);
  if (dependant->AInfoFlexionSauf(1674)) {
    if (!dw->EstMotFixe(593)) return true;
    if (dependant->TrouveMotSuivant(EstCategParticipePasse205OuAuxiliaire207) &&
        !(tete->ATrait(3593) && dw->CommenceParMajuscule()))
      return false;
    if (!dw->CommenceParMajuscule()) {
      if (!(dependant->TermineLaPhrase(c) && tete->ATrait(3593))) c->DivisePoidsParQuatre();
      return true;
    }
    if (tete->ATrait(3593) && !dw->EstOrigineEntre1Et5(false)) return true;
    c->DivisePoidsParDeux();
    return true;
  }
  // 22.
  SArbre* r242 = dependant->DonneDependantGauche(242);
  if (r242 && tete->EstImmediatementAvant(r242, false) &&
      !dependant->AAutreLectureMemeEtendue(EstCategorie51, nullptr) &&
      !dependant->AAutreLectureMemeEtendue(EstAdjectifProbable51, nullptr))
    return true;
  if (dw->EstMotFixe(1025) && tete->AInfoFlexion(1668) && tete->EstSansDependantPropre(false) &&
      dependant->DependantsTousParmiCodes(false, {150}) && dependant->DependantsGaucheTousParmiCodes(false, {151})) {
    SArbre* j = dependant->DonneDependantDroite(150);
    SArbre* k = dependant->DonneDependantGauche(151);
    if (j && !k && (j->DonneCategorie() == 75 || EstMotDuNoeud(j, 84))) return true;
    if (k && !j && k->DonneCategorie() == 75) return true;
  }
  if (dw->EstMotFixe(1298) || dw->EstMotFixe(980)) {
    SArbre* x = nullptr;
    if ((dependant->DonneDependantDroiteExclusif(150, &x, false) ||
         dependant->DonneDependantDroiteExclusif(40, &x, false) ||
         dependant->DonneDependantDroiteExclusif(209, &x, false)) &&
        dependant->DebuteAvecSonMot(false))
      return true;
  }
  if (hw->EstMotFixe(1356) && dw->EstMotFixe(857) && tete->EstSansDependantPropre(false)) {
    SArbre* x = nullptr;
    if (dependant->DonneDependantExclusif(40, &x, false) && EstMotDuNoeud(x, 1147)) return true;
  }
  if (tete->ATrait(3612) && tete->EstSansDependantPropre(false) && dependant->AInfoFlexionSauf(1711) &&
      dependant->DebuteAvecSonMot(false) && dependant->DependantsTousParmiCodes(false, {150, 45})) {
    SArbre* j = dependant->DonneDependant(150);
    if (!j) j = dependant->DonneDependant(45);
    if (!j) return true;
    if (j->ATrait(3606) && j->EstSansDependantPropre(false)) {
      c->categorieResultat = 510;
      return true;
    }
  }
  if (dependant->AInfoFlexion(1828) && dependant->DependantsTousParmiCodes(false, {40, 45})) {
    SArbre* j = dependant->DonneDependant(40);
    if (!j) j = dependant->DonneDependant(45);
    if (!j) return true;
    if (j->AInfoFlexion(1828) && !dependant->DonneDependantDroite(45) && j->DependantsTousParmiCodes(false, {45}))
      return true;
  }
  if (tete->ATrait(3748)) {
    SArbre* x = nullptr;
    if (dependant->DonneDependantDroiteExclusif(40, &x, false) ||
        dependant->DonneDependantDroiteExclusif(290, &x, false))
      return true;
  }
  if (tete->EstTrait4094EtDependantDroite45EtCategNoeudLieNombre69EtAutres(true) &&
      dependant->EstTrait4094EtDependantDroite45EtCategNoeudLieNombre69EtAutres(true))
    return true;
  std::uint8_t v = 0;
  if (VerifieNomsJuxtaposes(c, tete, dependant, &v))
    return c->EvalueRattachementApresNoyau(tete, dependant, v != 0, w) &&
           (!p || r || PenaliseGenreDiscordant(c, tete, dependant));
  if (!tete->FinitAvecSonMot(false) || !dependant->DebuteAvecSonMot(false))
    PenaliseGroupeApposeANom(c, tete, dependant);
  // Heuristic of ours: the bare object of a classified ad keeps its telegraphic style past its
  // epithets, taking a bare noun after them («Loue studio meublé centre-ville»).
  if (tete->DonneDependantDroite(150) && tete->DependantsTousParmiCodes(false, {150}) &&
      dependant->EstSansDependantPropre(false) && LongueurMot(dependant) >= 4 && EstObjetDAnnonce(tete))
    return true;
  if (!EstAppositionNominaleAdmise(tete, dependant)) return AppositionNonDirecte(c, tete, dependant);
  if (!EstNonVariable(dependant, true) || EstNonVariable(dependant, true)) return true;
  SArbre* introducteur = dependant->DonneIntroducteur();
  if (!introducteur || introducteur->DonneDependantGauche(173)) return true;
  // 23.
  c->DivisePoidsParDeux();
  return true;
}

// ---- Incises ----------------------------------------------------------------------------------

namespace {

// The word reads, or may read, as a subordinating conjunction (categories
// 170 to 175: «que», «si», «quand», «lorsque» …).
bool PeutIntroduireSubordonnee(SArbre* n) {
  if (!n || !n->mot) return false;
  for (typCateg c = 170; c <= 175; ++c)
    if (n->mot->EstCategorie(c) || n->mot->AAutreLectureDeCategorie(c)) return true;
  return false;
}

// A clause after a comma whose verb may be an imperative and has no subject
// («, commence sans moi»).
bool EstImperatifApresVirgule(SArbre* n) {
  if (n->DonneDependant(295)) return false;
  if (n->DonneCategorie() == 282 && (n->DonneTraitsVerbaux() & 8) != 0) return true;
  // Heuristic of ours: the infinitive «voir» that sends the reader to a
  // reference («Le tarif a changé, voir ci-dessous.», «…, voir page 12.») is
  // an instruction as well.
  return EstMotDuNoeud(n, MotFixeVoir) && n->DonneTraitsVerbaux() == 16 &&
         n->mot->ChercheMotADroite(EstTrait1354, true, 6) != nullptr;
}

// Imperatives joined in one order speak to one addressee: members of other
// persons or numbers («Nous chantons, rions et danse») are a series of verbs
// with a slip, not an order.
bool SontImperatifsDAdressesDiverses(SArbre* n) {
  if (!n->EstCoordination()) return false;
  auto* c = static_cast<Coordonnant*>(n);
  SArbre* premier = c->NbMembres ? c->DonneMembre(1) : nullptr;
  for (int i = 2; premier && i <= c->NbMembres; ++i) {
    SArbre* m = c->DonneMembre(i);
    if (m && (m->DonnePersonne() != premier->DonnePersonne() || m->DonneNombreLex() != premier->DonneNombreLex()))
      return true;
  }
  return false;
}

// A statement opening the sentence with its own subject, no relative or
// conjunction («Le programme, qui est libre, …» is none).
bool EstEnoncePrincipalEnTete(ContexteAnalyse* c, SArbre* n) {
  SArbre* sujet = n->DonneDependant(295);
  return sujet && EstModeVerbalPersonnel(n) && EstEnDebutDePhrase(n, c) && !ArbreEstRelatifOuQue(sujet);
}

// Either clause may be an imperative («Dépêche-toi, il est tard.», «Il est
// tard, dépêche-toi.»).
bool SontEnoncesJuxtaposables(ContexteAnalyse* c, SArbre* premier, SArbre* second) {
  const bool premierPersonnel = EstModeVerbalPersonnel(premier) || (premier->DonneTraitsVerbaux() & 8) != 0;
  const bool secondPersonnel =
      (EstModeVerbalPersonnel(second) && second->DonneDependantGauche(295)) || EstImperatifApresVirgule(second) ||
      (second->DonneTraitsVerbaux() == 16 && c->FinitParInterrogation() && EstQuestionDirecte(second));
  return CommenceLaPhrase(premier) && second->TermineLaPhrase(c) && premierPersonnel && secondPersonnel &&
         !PeutIntroduireSubordonnee(premier->DonneNoyauGauche());
}

}  // namespace

// «Il part, dit-il, demain.»: the incise of saying after the statement it
// reports; «Il pleut, je sors.»: a statement set after another one.
namespace {
// Heuristic of ours: a noun group and a participle opening the sentence
// («Le repas fini, nous partons.», «Les devoirs finis, les enfants
// jouent.», «Le film fini à minuit, …») is a participle clause, not a first
// statement, when the participle takes no object and its finite reading is
// only a correction of it or does not agree with the group.
bool EstParticipeAbsoluLuFini(SArbre* tete) {
  SArbre* sujet = tete->DonneDependantGauche(295);
  if (!sujet || sujet->DonneCategorie() != 510 || !CommenceLaPhrase(sujet) || !tete->mot ||
      !tete->DependantsTousParmiCodes(false, {295, 62}))
    return false;
  if (EstPropositionSurParticipeDesaccorde(tete)) return true;
  // Heuristic: two participle clauses coordinated («Les travaux finis et le
  // repas fait, …»): the first member has its participle, and the last verb,
  // also a participle, does not agree in number with the whole group.
  Coordonnant* membres = coord::EnCoordination(sujet);
  if (membres && !(sujet->DonneNombreLex() & tete->DonneNombreLex()) &&
      membres->ChercheUnMembre([](SArbre* m) { return ACategorieDeMot(m->DonneDependantDroite(150), 208); }) &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(208); }, nullptr))
    return true;
  return tete->mot->EstOrigineEntre1Et5(false) &&
         tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(208); }, nullptr);
}
}  // namespace

bool RegleInciseApresEnonce(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->ATraitSyntaxique(30) && tete->ATraitSyntaxique(31) && !tete->EstAutonymeOuNonVariable(true)) return false;
  const bool verbe = dependant->DonneCategorie() == 151;
  // The clause's evaluation comes after the position tests that read the
  // trees alone: a refusal drops what it wrote.
  if (verbe && !dependant->TermineLaPhrase(c)) return false;
  // With an auxiliary the participle is the compound tense's and the
  // auxiliary is what disagrees («Il dort, tu a réussi ?»).
  if (!dependant->DonneDependantGauche(52) && EstPropositionSurParticipeDesaccorde(dependant)) return false;
  // Departure: a statement set after another one (no incise of saying, whose
  // subject follows its verb) needs two clauses in a personal mode (the first
  // may be an imperative), as two juxtaposed clauses do
  // (EvalueDeuxPropositionsJuxtaposees), or a question in the infinitive after
  // it («Il a faim, que faire ?»): the first starting the sentence, not
  // opened by a word that may introduce a subordinate clause («Quand il part,
  // elle dort.»), the second ending it with its own subject. An interjection
  // before a statement («Merci, tu as gagné.») is no clause: the Part's steps
  // judge it.
  if (!dependant->DonneDependantDroite(295) && !ACategorieDeMot(tete, 1) &&
      !SontEnoncesJuxtaposables(c, tete, dependant))
    return false;
  if (verbe && !c->EvalueProposition(dependant, tete, true)) return false;
  if (EstParticipeApresUneFoisLuFini(tete)) return false;
  // Departure: an imperative after a statement («Il fait froid, ferme la
  // fenêtre.») is no incise, and has no subject for the incident checks; it
  // follows nothing else.
  if (EstImperatifApresVirgule(dependant))
    return !SontImperatifsDAdressesDiverses(dependant) && EstEnoncePrincipalEnTete(c, tete);
  const std::uint16_t cat = tete->DonneCategorie();
  if (EstCategorieDansGroupe(cat, 646)) {
    if (EstParticipeAbsoluLuFini(tete)) return false;
    if (dependant->DonneCategorie() == 208) c->MultipliePoids(89);
    if (!dependant->EstEnonceIndependant(c) && !(dependant->ATraitSyntaxique(24) && CommenceLaPhrase(tete)))
      return false;
    return VerifiePaireAvecVerbe(c, tete, dependant);
  }
  if (cat == 321) return c->VerifieIncise(dependant, tete);
  if (cat == 362) return true;
  if (tete->EstAutonymeOuNonVariable(true)) {
    if (!dependant->TermineLaPhrase(c)) c->MultipliePoids(89);
    return true;
  }
  if (verbe && !c->EvalueVerbeEtSujet(dependant, false, true)) return false;
  return !c->RefuseIncident(tete, dependant) && c->PenaliseIncident(tete, dependant);
}
