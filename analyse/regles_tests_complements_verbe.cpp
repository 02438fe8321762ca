#include "analyse/regles_tests.h"

#include <initializer_list>

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/reponses_treillis.h"
#include "constantes/groupes_categories.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"

namespace {

constexpr NoMotFixe kAvoir = 1569;
constexpr NoMotFixe kPar = 1461;
constexpr NoMotFixe kComme = 463;

// Co-occurrence kinds already attached for the pair.
bool ACoocsRetenues(ContexteAnalyse* c) { return c->marquesCoocs[0] != 0; }

// The head word of the node starts at or after the end of the other's.
bool DebuteApresLeMot(SArbre* n, SArbre* autre) { return autre->mot && n->DonneDebut() >= autre->mot->DonneFin(); }

bool EstParticipeMot(SArbre* n) { return ACategorieDeMot(n, 208); }

bool ModesSansPersonnel(SArbre* n) { return (n->DonneTraitsVerbaux() & 7) == 0; }

// A focused group of the contracted «de» («, notamment des carottes») after the verb's direct object: rather the
// object's apposition than a «de» complement of the verb.
bool EstFocaliseContracteApresObjet(SArbre* verbe, SArbre* groupe) {
  if (groupe->DonneCategorie() != 502) return false;
  SArbre* de = groupe->DonneDependantGauche(249);
  SArbre* objet = verbe->DonneDependantDroite(81);
  return de && de->mot && de->MotDrapeauMorpho0() && objet && objet->DonneFin() <= groupe->DonneDebut();
}

// Heuristic of ours: «être à» + an infinitive says what is to be done, or what the subject does to one
// («Les gélules sont à prendre au cours des repas», «La vue est à couper le souffle»). Not after «ce»: «c'est à
// dire» is most often «c'est-à-dire» typed without its hyphens; nor an infinitive proposed for a noun
// («à durée indéterminée»).
bool EstEtreAInfinitif(SArbre* verbe, SArbre* groupe) {
  return EstMotDuNoeud(verbe, MotFixeEtreV) && groupe->DonneTraitsVerbaux() == 16 && groupe->mot &&
         !(groupe->mot->EstOrigineEntre1Et5(false) &&
           groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(45); }, nullptr)) &&
         EstMotDuNoeud(groupe->DonneDependantGauche(245), MotFixeAPrep) &&
         !(verbe->mot && verbe->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(122); }, false, false));
}

}  // namespace

// ---- Complement after the verb ------------------------------------------------------------------

bool RegleComplementApresVerbeGeneral(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifiePaireGenerale(tete, dependant, false);
}

bool RegleComplementApresVerbe646(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint8_t avant = c->poids;
  if (dependant->DonneDependantGauche(235) || tete->EstConditionEtConditionEtAutres(dependant) ||
      tete->EstAvoirAvecComplementParticulier())
    return false;
  if (!EstMotDuNoeud(tete, 1686)) c->MultipliePoids(115);
  if (!dependant->ATraitSyntaxique(21)) {
    c->MultipliePoids(96);
    Mot* m = tete->mot;
    if (m && (m->EstOrigineEntre1Et5(false) || m->DonneAttributOctet() != 0) &&
        (!m->EstCategorie151Ou206Filtre() || !tete->DonneDependant(295))) {
      Mot* d = dependant->mot;
      if (d && d->EstOrigineEntre1Et5(false) && DonneProprieteVerbale(d) == 1) return false;
    }
  }
  if (ACoocsRetenues(c)) {
    if (dependant->EstSansMarquesAppariees()) return false;
    c->MultipliePoids(83);
  }
  if (SArbre* droit = tete->DonneNoyauDroit(); droit && EstAdjectifSingulierJuste(droit)) c->MultipliePoids(96);
  if (ModesSansPersonnel(tete) && !EstParticipeMot(tete)) return false;
  if (!VerifiePaireEtMarque(c, tete, dependant) || !VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  // That complement weighs in full.
  if (EstEtreAInfinitif(tete, dependant)) c->poids = avant;
  return true;
}

bool RegleComplementApresVerbe646Simple(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) c->DivisePoidsParDeux();
  if (dependant->IntroducteurEstMot(kPar)) return false;
  if (ModesSansPersonnel(tete) && tete->DonneTraitsVerbaux() != 16 && !EstParticipeMot(tete)) return false;
  return VerifiePaireEtMarque(c, tete, dependant) && VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleComplementApresVerbe647(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1. «avoir» before a participle group with an epithet.
  if (EstMotDuNoeud(tete, kAvoir) && dependant->EstCategorieNoyauDroit(208) && !tete->EstFormeComposee() &&
      !tete->ACoocDrapeau(8)) {
    bool fige = false, interne = false;
    SArbre* q = dependant->DonneDependantEtIndicateurs(150, &fige, &interne);
    if (q && !fige) {
      const bool disjoints =
          !(q->DonneGenreLex() & dependant->DonneGenreLex()) || !(q->DonneNombreLex() & dependant->DonneNombreLex());
      SArbre* det = dependant->DonneDependant(122);
      if (disjoints && (!dependant->ATrait2028Ou2029Actif() ||
                        (det && TesteMotHorsParticipeA(det) && !(det->DonneGenreLex() & q->DonneGenreLex()))))
        c->MultipliePoids(96);
    }
  }
  // 2. «plier en quatre»-like groups that read as an adjective.
  if (EstMotDuNoeud(tete, 1764) && dependant->DonneCategorie() == 436) {
    SArbre* intro = dependant->DonneIntroducteur();
    SArbre* det = dependant->DonneDependantGauche(122);
    if (EstMotDuNoeud(intro, 1445) && det && ACategorieDeMot(det, 71)) {
      const std::uint8_t nombre = DonneNombreMotVariable(det);
      const bool unSeul = !(nombre & 2);
      const bool plusieurs = !(nombre & 1);
      if ((unSeul || plusieurs) && dependant->AAutreLectureMemeEtendue(
                                       [](Mot* m, void*) { return EstCategAdjectif51OuParticipePasse208(m); }, nullptr))
        return false;
    }
  }
  // 3. Co-occurrences already attached.
  if (dependant->DonneCategorie() == 351) {
    if (tete->ACoocDrapeauPrincipal(2) || tete->ACoocDrapeauPrincipal(9) || ACoocsRetenues(c)) return false;
  } else if (ACoocsRetenues(c) && dependant->EstSansMarquesAppariees()) {
    c->MultipliePoids(108);
    static constexpr std::uint16_t kRelations[] = {244, 151, 150, 92};
    if (dependant->IntroducteurEstMot(kComme) && !dependant->EstDetermine() && ACategorieDeMot(dependant, 45) &&
        dependant->ATrait(372) && tete->ACoocDrapeauPrincipal(9) && tete->DonneCoocsSelon(9, 2615, 1) &&
        dependant->DependantsTousParmi(false, nullptr, nullptr, false, 4, kRelations))
      c->MultipliePoids(108);
  }
  // 4-5.
  if (dependant->DonneCategorie() == 436 && RegleComplementDAgent(c, tete, dependant)) return false;
  if (EstMotDuNoeud(dependant, 1516) && dependant->IntroducteurEstMot(kPar) && tete->mot &&
      tete->mot->EstCategorie151Ou206Filtre() && !tete->ATraitSyntaxique(8))
    c->MultipliePoids(89);
  // 6-7.
  if (!c->VerifieComplementDuNom(tete, dependant, true) || !c->VerifiePaireGenerale(tete, dependant, true))
    return false;
  if (dependant->ATraitSyntaxique(7) && dependant->DonneDependant(31) && tete->ATraitSyntaxique(8)) c->BloqueTrait(7);
  // 8. A clitic subject that does not agree with the head.
  if (ArbreEstInfoFlexionGroupe582Filtree(dependant, false)) {
    SArbre* pronom = tete->DonneDependantGauche(81);
    if (pronom && ACategorieDeMot(pronom, 108) && pronom->ATrait(3731) && pronom->DonneDependant(52)) {
      const std::uint8_t nombre = DonneNombreMotVariable(tete);
      if (!(pronom->DonneNombreLex() & nombre) || !(pronom->DonneGenreLex() & tete->DonneGenreLex()))
        c->DivisePoidsParDeux();
    }
  }
  // 9.
  if (dependant->ATrait(372) && EstMotDuNoeud(dependant->DonneIntroducteur(), kComme) && !dependant->EstDetermine() &&
      tete->DonneCoocsSelon(9, 2628, 0))
    c->DivisePoidsParDeux();
  // 10. An introducer that reads as «à» before a determined noun.
  if (SArbre* intro = dependant->DonneIntroducteur(); intro && ACategorieDeMot(intro, 14)) {
    Mot* lie = intro->DonneMotLie();
    if (lie && lie->ATrait(3886) &&
        intro->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategPrepositionA(m); }, nullptr)) {
      Mot* det = intro->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 53; });
      Mot* nom = det ? det->TrouveMotADroite([](Mot* m) { return m->DonneCategorie() == 45; }, false, false) : nullptr;
      if (nom && intro->mot && nom->DonneFin() == intro->mot->DonneFin() && tete->DonneCoocsSelon(3, 2539, 0))
        return false;
    }
  }
  return true;
}

bool RegleComplementApresVerbe235(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->VerifiePaireGenerale(tete, dependant, false)) return false;
  if (!dependant->DonneDependantGauche(86) || dependant->EstEnonceIndependant(c)) return true;
  SArbre* r150 = dependant->DonneDependantDroite(150);
  if (!r150 || !(ACategorieDeMot(r150, 208) || ACategorieDeMot(r150, 51))) return true;
  // Twice the gap, so that 7.5 compares in integers.
  const int ecart2 = 2 * dependant->DonneEcartPositions(r150);
  if (ecart2 > 15) return false;
  if (ecart2 > 6) c->DivisePoidsParDeux();
  return true;
}

bool RegleComplementTemporelApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstHeureAutonome(c, dependant) || !c->VerifiePaireGenerale(tete, dependant, false)) return false;
  for (std::uint16_t r : {292, 62, 63, 69, 64, 72})
    if (tete->DonneDependantDroite(r)) return true;
  bool autre = false;
  for (std::uint16_t r : {66, 57, 58, 60}) autre = autre || tete->DonneDependantDroite(r);
  if (!autre) c->MultipliePoids(102);
  return true;
}

bool RegleComplementApresVerbe279(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* r = tete->DonneDependantDroite(312);
  if (!r) r = tete->DonneDependantDroite(311);
  if (r && r->DonneFin() == dependant->DonneDebut() && r->DonneNombreLex() == 1 && r->DonneGenreLex() == 1)
    return false;
  return VerifiePaireEtMarque(c, tete, dependant) && c->VerifiePaireGenerale(tete, dependant, false);
}

bool RegleComplementApresVerbe286(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if ((c->marquesCoocs[0] & 0x40) || dependant->ADependant131Marque()) return false;
  return c->VerifiePaireGenerale(tete, dependant, true);
}

bool RegleComplementNominalApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return dependant->EstFaconAvecComplement() && c->VerifiePaireGenerale(tete, dependant, false);
}

bool RegleComplementApresVerbe512(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->EstIndefiniAvecAgent(tete, dependant) || !c->VerifiePaireGenerale(tete, dependant, false)) return false;
  c->BloqueTrait(7);
  return true;
}

bool RegleComplementApresVerbe435(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->IntroducteurEstMot(kPar) || !VerifiePaireEtMarque(c, tete, dependant) ||
      !c->VerifiePaireGenerale(tete, dependant, false))
    return false;
  if (ArbreEstMotContreOuPourPrep(dependant->DonneIntroducteur()) && tete->EstSuivreConjugueSingulierSaufCoocDrapeau())
    return false;
  SArbre* r50 = tete->DonneDependantDroite(50);
  if (r50 && ACategorieDeMot(r50, 51) && r50->DonneDebut() < dependant->DonneDebut() &&
      c->VerifieConstructionComplement(r50, dependant, false, false))
    c->MultipliePoids(108);
  return true;
}

bool RegleComplementApresVerbe521(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->EstEnonceIndependant(c)) c->MultipliePoids(96);
  return VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleComplementApresVerbe513(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) return false;
  SArbre* r295 = tete->DonneDependant(295);
  if (!r295 || !r295->AInfoFlexionSauf(1645)) return false;
  if (EstMotDuNoeud(tete, kAvoir) && DebuteApresLeMot(dependant, tete)) return false;
  return VerifiePaireAvecVerbe(c, tete, dependant) && c->EvalueNomEnApposition(dependant, nullptr, true);
}

bool RegleComplementAnterieur(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieGroupeDetacheAvecComplement(dependant, false) && c->VerifiePaireSelonOrdre(tete, dependant);
}

namespace {

// Heuristic of ours: «être» and its bare noun attribute of the list take the «que» clause right after the noun
// («il est temps qu'il parte», «il est dommage que tu partes»).
bool EstCompletiveDuNomAttribut(SArbre* etre, SArbre* proposition) {
  SArbre* nom = AttributNuDEtre(etre);
  return ACategorieDeMot(nom, 45) && EstDansListe(nom->mot, kListeNomsDuSubjonctif) &&
         nom->DonneFin() == proposition->DonneDebut() &&
         ACategorieDeMot(proposition->DonneDependantGauche(103), 170);
}

}  // namespace

bool RegleComplementPropositionnel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(23) || dependant->ATraitSyntaxique(53) ||
      !c->VerifiePaireGenerale(tete, dependant, true))
    return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (cat == 468 && EstCompletiveDuNomAttribut(tete, dependant)) return true;
  if ((cat == 468 || cat == 463) && !dependant->EstPropositionSansMarque22Ou23() &&
      !tete->EstAinsiEntreAuxiliaireEtParticipe(dependant) &&
      !c->EvalueDeuxPropositionsJuxtaposees(tete, dependant, true))
    return false;
  if (tete->EstPronomLeAvecSujet(dependant)) return false;
  if (cat == 468) {
    SArbre* ainsi = tete->DonneDependantGauche(64);
    if (!EstMotDuNoeud(ainsi, 287)) {
      static constexpr std::uint16_t kRelations[] = {295, 81};
      SArbre* premier = nullptr;
      if (tete->DependantsTousParmi(true, &premier, nullptr, false, 2, kRelations) &&
          (!premier || ACategorieDeMot(premier, 108)) &&
          !tete->ChercheDependantGaucheSelon([](SArbre* n) { return ACategorieDeMot(n, 148); }, true) &&
          !tete->TrouveDependantDroiteDonnant([](SArbre* n) { return ACategorieDeMot(n, 49); }, true) &&
          tete->DonneCoocsSelon(1, 2481, 0))
        c->MultipliePoids(51);
    }
  }
  if (ACoocsRetenues(c)) c->MultipliePoids(51);
  if (EstMotDuNoeud(dependant->DonneDependantGauche(102), kComme) && tete->ATrait(4333) && tete->mot) {
    Mot* m126 = tete->mot->TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 126; }, false, false);
    if (m126 && m126->TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 121; }, false, false))
      c->MultipliePoids(102);
  }
  c->PenaliseProposition375(dependant);
  c->PenaliseComplement338(dependant);
  c->PenaliseComplementCooc(dependant, tete);
  return true;
}

bool RegleComplementApresVerbeMarque(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(96) || dependant->ATraitSyntaxique(95)) {
    const bool huit = tete->ATraitSyntaxique(8);
    return (dependant->ATraitSyntaxique(95) && huit) || (dependant->ATraitSyntaxique(96) && !huit);
  }
  if (dependant->DonneCategorie() == 290) {
    if (!dependant->EstPronomIndefiniAutre()) return false;
    c->MultipliePoids(96);
  }
  if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(356); }, nullptr) &&
      c->EstConstructionFermer(tete, dependant))
    return false;
  if (tete->ANegationSoitParallele(dependant)) return false;
  if (dependant->DonneCategorie() == 505 && tete->DonneTraitsVerbaux() != 16) return false;
  if (EstFocaliseContracteApresObjet(tete, dependant)) c->MultipliePoids(96);
  return c->VerifieComplementAdverbial(tete, dependant) && VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleInterjectionApresPresentatif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  if (!dependant->EstEnonceIndependant(c) && dependant->DonneCategorie() != 274 &&
      !dependant->AConjonctionAvecDependant163())
    return false;
  if (tete->DonneTraitsVerbaux() == 16) c->MultipliePoids(108);
  return true;
}

bool RegleClauseApresVerbe225(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneCategorie() != 151 || !CommenceLaPhrase(tete) || !dependant->TermineLaPhrase(c)) return false;
  if (dependant->DonneDependantGauche(161)) return true;
  return dependant->ATraitSyntaxique(21) && !(tete->DonneNombreLex() & 2);
}

bool RegleComplementDeTemps296(ContexteAnalyse*, SArbre* tete, SArbre*) {
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  if ((modes & 1) && (tete->DonneTempsCompose() & 4)) return true;
  return modes & 4;
}

// ---- Complement before the verb -----------------------------------------------------------------

bool RegleComplementAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return VerifiePaireCommune(c, tete, dependant, true);
}

bool RegleComplementCirconstancielAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return !c->RefuseComplementAdverbial62(tete, dependant) && dependant->EstPropositionSansMarque22Ou23() &&
         VerifiePaireCommune(c, tete, dependant, true);
}

bool RegleComplementPrepositionnelAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!CommenceLaPhrase(dependant)) c->MultipliePoids(102);
  return !dependant->AIntroducteurParticulier() && EstModeVerbalPersonnel(tete) &&
         RegleComplementCirconstancielAvantVerbe(c, tete, dependant);
}

bool RegleAdverbeNonDetacheAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->VerifieAdverbeNonOuSi(dependant, tete)) return false;
  return c->VerifieAdverbeDuVerbe(tete, dependant);
}

bool RegleComplementNonConjonctifAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return dependant->NEstPasInterjectionEn() && VerifiePaireCommune(c, tete, dependant, true);
}

bool RegleQueAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) c->MultipliePoids(96);
  return c->EvalueVerbeDeProposition(tete, dependant, false);
}

bool RegleClauseAvantVerbe225(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (tete->DonneCategorie() != 151 || !CommenceLaPhrase(dependant) || dependant->DonneDependantGauche(161))
    return false;
  return dependant->ATraitSyntaxique(20) || dependant->DonneDependantDroite(161);
}

bool RegleComplementTemporelAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EstHeureAutonome(c, dependant) && VerifiePaireCommune(c, tete, dependant, true) &&
         !CommenceLaPhrase(dependant);
}

bool RegleComplementMarqueAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return dependant->ATraitSyntaxique(20) && VerifiePaireCommune(c, tete, dependant, true);
}

bool RegleComplementParticipial(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) return false;
  // 2. «suivre» and «serrer» groups with nothing but complements and a subject.
  const bool suivre = ArbreEstSuivreConjugueSingulier(dependant);
  if (suivre || ArbreEstSerrerPasseSimpleSingulierSansCooc2(dependant)) {
    static constexpr std::uint16_t kRelations[] = {62, 57, 295};
    if (dependant->DependantsTousParmi(false, nullptr, nullptr, true, 3, kRelations)) {
      if (suivre) return false;
      c->MultipliePoids(76);
    }
  }
  if (dependant->DonneDebut() < tete->DonneDebut()) {
    // 3. Before the head: a marked clause that opens the sentence.
    static constexpr std::uint16_t kRelations[] = {57, 62, 10};
    SArbre* x = dependant->TrouveDependantParmi(3, kRelations);
    if (!x || !ACategorieDeMot(x, 143) || (x->mot && x->mot->EstOrigineEntre1Et5(true)) || !CommenceLaPhrase(x) ||
        !tete->TermineLaPhrase(c) || dependant->EstSansMarquesAppariees())
      return false;
  } else {
    // 4.
    if (!dependant->EstSansMarquesAppariees()) {
      c->MultipliePoids(108);
    } else if (dependant->DonneCategorie() == 453) {
      SArbre* droit = tete->DonneNoyauDroit();
      if ((droit && EstLaSansMorpho4(droit)) || tete->SontEtreAuParticipe(dependant)) return false;
    }
    if (!c->VerifiePaireGenerale(tete, dependant, true)) return false;
  }
  if (dependant->ATraitSyntaxique(7)) c->BloqueTrait(7);
  return true;
}

bool RegleComplementNegatifAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseComplement500(tete, dependant)) return false;
  // Heuristic of ours: a place adverb after its prepositional locution opens
  // the sentence before its verb, the subject often after it («Loin de là se
  // dresse le château»).
  if (CommenceLaPhrase(dependant) && ACategorieDeMot(dependant, 35) && dependant->AInfoFlexion(1677) &&
      dependant->DonneIntroducteur())
    return true;
  SArbre* r21 = dependant->DonneDependant(21);
  if (r21 ? !EstMotDuNoeud(r21, 378) : EstAdverbeIncidentEnTete(dependant)) c->MultipliePoids(108);
  return dependant->EstEnonceIndependantVariante(c) ||
         (dependant->EstSansMarquesAppariees() && c->VerifieAdverbeIncident(dependant));
}

bool RegleComplementNominalAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) return false;
  SArbre* r295 = tete->DonneDependant(295);
  return r295 && r295->AInfoFlexionSauf(1645) && EstVerbeSuiviDeComplement(tete) &&
         c->EvalueNomEnApposition(dependant, nullptr, true);
}

// A detached attribute before the verb is a bare noun group («Enfant, il
// jouait.»): a name or a determined group is put forward («Paul, il vient.»,
// «Le chat, il dort.»), called upon or a complement («L'an dernier, …»).
bool RegleComplementAttributifAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACategorieDeMot(dependant, 68) || dependant->DonneDependantGauche(122) ||
      !c->EstIndefiniAvecAgent(tete, dependant) || !VerifiePaireCommune(c, tete, dependant, true)) return false;
  c->BloqueTrait(7);
  return true;
}

bool RegleComplementAvantVerbe521(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c) || !VerifiePaireCommune(c, tete, dependant, true)) return false;
  if (!dependant->EstEnonceIndependantVariante(c)) c->MultipliePoids(25);
  return true;
}

bool RegleComplementAvantVerbe286(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  static constexpr std::uint16_t k151[] = {151};
  static constexpr std::uint16_t k131[] = {131};
  SArbre* sujet = tete->DonneDependantGauche(295);
  if (sujet && sujet->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k151)) return false;
  if (dependant->DependantsTousParmi(false, nullptr, nullptr, false, 1, k131) || dependant->ADependant131Marque())
    return false;
  return VerifiePaireCommune(c, tete, dependant, true);
}

bool RegleComplementDeLieuAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->EstEnonceIndependant(c) && (dependant->ATraitSyntaxique(17) || dependant->ATraitSyntaxique(18))) {
    c->BloqueTrait(17);
    c->BloqueTrait(18);
  }
  if (tete->EstVousDePolitesse(dependant)) return false;
  return c->EvalueComplementDeVerbe(tete, dependant, true);
}

// ---- Complement of a past participle ------------------------------------------------------------

bool RegleRelativeApposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseComplementDeParticipe(dependant)) return false;
  if (dependant->DonneCategorie() == 286 && ArbreEstComplementAdverbialPlace(tete, dependant))
    c->DivisePoidsParQuatre();
  if (dependant->EstEnonceIndependantVariante(c) || c->EstAntecedentApposable(dependant)) return true;
  if ((tete->mot && tete->mot->EstOrigineEntre1Et6(true)) || dependant->EstCoordinationGenre1()) return false;
  if (dependant->EstCoordination() && static_cast<Coordonnant*>(dependant)->APlusDeDeuxMembres()) return false;
  c->DivisePoidsParDeux();
  return true;
}

bool RegleComplementTemporelDeParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EstHeureAutonome(c, dependant) && RegleRelativeApposee(c, tete, dependant);
}

bool RegleComplementAttributifDeParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->EstIndefiniAvecAgent(tete, dependant) || !RegleRelativeApposee(c, tete, dependant)) return false;
  c->BloqueTrait(7);
  return true;
}

// ---- Complements of other heads -----------------------------------------------------------------

bool RegleComplementDePronomInterrogatif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstPronomAvecComplementIntroduit()) return false;
  if (DebuteApresLeMot(dependant, tete)) {
    if (!CommenceLaPhrase(tete)) c->MultipliePoids(108);
  }
  if (dependant->mot && tete->mot && tete->mot->DonneDebut() >= dependant->DonneFin() &&
      dependant->EstSansMarquesAppariees())
    c->MultipliePoids(108);
  return true;
}

namespace {

// Heuristic of ours: a notice without a verb that has its hour, or its day
// (relation 62), takes the hour or place group closing it, and any notice its
// closing hour («Réunion à 9 h dans la salle 3.», «Match à 20 h au stade.»,
// «Départ à 8 h de la place du marché.», «Réunion des parents jeudi à 18 h.»,
// «Réunion des parents à 18 h.»).
bool EstLieuDAvisApresHeure(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!CommenceLaPhrase(tete) || !ACategorieDeMot(tete, 45) || !dependant->TermineLaPhrase(c) ||
      !dependant->DonneIntroducteur() || dependant->DonneDependant(147))
    return false;
  SArbre* heure = tete->DonneDependantDroite(92);
  SArbre* jour = tete->DonneDependantDroite(62);
  if (heure && !heure->EstHeure()) heure = nullptr;
  for (SArbre* avant : {heure, jour})
    if (avant && avant->DonneFin() > dependant->DonneDebut()) return false;
  return (heure || jour || dependant->EstHeure()) && tete->DependantsTousParmiCodes(false, {92, 62, 150});
}

}  // namespace

bool RegleLieuDAvisApresHeure(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The groups of 584 have it from RegleComplementDeNom584.
  if (EstCategorieDansGroupe(dependant->DonneCategorie(), 584) || !EstLieuDAvisApresHeure(c, tete, dependant))
    return false;
  c->MultipliePoids(115);
  return true;
}

bool RegleComplementDeNom584(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: a notice without a verb takes its day, the adverb of a
  // day of the week or a day adverb («Réunion lundi.», «Fermeture samedi.»,
  // «Rdv demain.»), its hour or place following it («Réunion lundi à dix
  // heures.», «Rdv demain à 18 h.», «Départ lundi à la gare.»).
  if (ACategorieDeMot(dependant, 35) && ACategorieDeMot(tete, 45) && CommenceLaPhrase(tete) &&
      (dependant->TermineLaPhrase(c) || dependant->TrouveMotSuivant(EstPrepositionSimple)) &&
      dependant->EstSansDependantPropre(false) &&
      (dependant->ATrait(1012) ||
       dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategNom45EtInfoFlexion1664(m); },
                                           nullptr))) {
    c->MultipliePoids(115);
    return true;
  }
  if (EstLieuDAvisApresHeure(c, tete, dependant)) {
    c->MultipliePoids(115);
    return true;
  }
  if (!c->EstComplementDeTempsOuLieu(dependant) || dependant->DonneDependant(147)) return false;
  // Heuristic of ours: a letter named by its noun («a», «b») has no time or
  // place («Merci pour ton aide, a bientôt» is «à bientôt»).
  if (tete->mot && tete->mot->DonneChaine().Longueur() == 1) return false;
  if (tete->TermineLaPhrase(c) && CommenceLaPhrase(dependant) && dependant->NoyauDroitEstVirgule()) return true;
  if (dependant->TermineLaPhrase(c) &&
      (CommenceLaPhrase(tete) || (tete->mot && tete->mot->TrouveMotAGauche(EstDontFiable, false, false)))) {
    c->MultipliePoids(115);
    return true;
  }
  if (tete->ATrait(1114) || !ACategorieDeMot(tete, 45)) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (!(cat == 35 || cat == 385 || cat == 510) || !tete->mot || !dependant->mot) return false;
  if (dependant->DonneDebut() - tete->mot->DonneFin() > 9 || dependant->DonneFin() - dependant->DonneDebut() > 9)
    return false;
  if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategConjonction17(m); }, nullptr))
    return false;
  Mot* mot = dependant->mot;
  const bool verbeAvant = mot->TrouveMotAGauche(EstParticipeOuVerbeProbableSaufOrigine1A5, false, false) != nullptr;
  const bool suite = dependant->TrouveMotSuivant(EstRelatifIntroducteur) != nullptr;
  const bool que170 = dependant->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 170; }) != nullptr;
  if (mot->TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 36; }, false, false) &&
      dependant->EstSansDependantPropre(true)) {
    if (que170 || verbeAvant || !suite) return false;
    PropageTrait(c, 118, tete);
    return true;
  }
  const bool degre = dependant->DonneDependantGauche(20) || dependant->DonneDependantGauche(25) ||
                     mot->TrouveMotAGauche(EstAdverbeTrait375, false, false);
  if ((cat != 35 || !degre || !que170) && !verbeAvant && suite) {
    PropageTrait(c, 118, tete);
    return true;
  }
  return false;
}

bool RegleComplementDeClause225(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t cat = dependant->DonneCategorie();
  if (cat == 208) {
    if (!CommenceLaPhrase(dependant) || !dependant->ATraitSyntaxique(20) || tete->DonneDependantGauche(161))
      return false;
    return tete->TermineLaPhrase(c);
  }
  if (EstCategorieDansGroupe(cat, 584))
    return CommenceLaPhrase(dependant) && dependant->ATraitSyntaxique(20) && !tete->DonneDependantGauche(161);
  if (cat == 326) {
    SArbre* r161 = tete->DonneDependantGauche(161);
    if (!r161 || !ACategorieDeMot(r161, 157) || !CommenceLaPhrase(dependant)) return false;
    return tete->TermineLaPhrase(c);
  }
  return cat == 235 && !tete->DonneDependantGauche(161) && CommenceLaPhrase(dependant) && tete->TermineLaPhrase(c);
}

bool RegleClauseEncadree317(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return CommenceLaPhrase(dependant) && tete->TermineLaPhrase(c);
}

bool RegleComplement317(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->EstCompletiveDeCategorie423Ou468()) return false;
  c->PenaliseProposition375(dependant);
  return true;
}

bool RegleComplementPour317(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (tete->EstCompletiveDeCategorie423Ou468()) return false;
  return EstMotDuNoeud(dependant->DonneDependantGauche(244), 1466);
}

bool RegleComplement222(ContexteAnalyse*, SArbre* tete, SArbre*) {
  SArbre* r28 = tete->DonneDependantDroite(28);
  return r28 && r28->DonneCategorie() == 342;
}

bool RegleComplementCooc644(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) return false;
  static constexpr std::uint16_t kRelations[] = {62, 295};
  if (ArbreEstSuivreConjugueSingulier(tete) && dependant->DonneCategorie() == 143 &&
      dependant->DependantsTousParmi(false, nullptr, nullptr, true, 2, kRelations))
    return false;
  return VerifiePaireCooc(c, tete, dependant);
}

bool RegleComplementFinal603(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->TermineLaPhrase(c)) return true;
  if (!ArbreEstMotSuivantCategVirgule(tete)) return false;
  c->MultipliePoids(108);
  return true;
}

// ---- Classified ads -----------------------------------------------------------------------------------------

namespace {

// A reading of a pronoun («Donne moi ça», «Personne vend» are no ads).
bool EstLecturePronom(Mot* m, void*) { return m->DonneCategorie() >= 108 && m->DonneCategorie() <= 150; }

// A common noun that reads as no pronoun nor comes from a spelling guess («Prelude offre» is a name).
bool EstNomNu(Mot* m) {
  return m->EstCategorie(45, false) && !m->EstOrigineEntre1Et9(false) &&
         !m->TrouveMotSelon([](Mot* x) { return EstLecturePronom(x, nullptr); }, false, true);
}

// Heuristic of ours: the last word of a bare noun group opening the sentence, within `reste` words after its
// noun: the noun, with an adjective before it («Jeune homme»), an epithet or a bare noun after it («Jardinier
// expérimenté», «Artisan plombier»), or a bare noun in «de» or «à» («Entreprise de transport», «Cuisinier à
// domicile»).
bool FinitGroupeNuEnTete(Mot* m, int reste) {
  const bool nom = EstNomNu(m);
  if (nom && EstMotEnDebutDePhrase(m)) return true;
  if (reste == 0) return false;
  auto suite = [reste](Mot* g) { return FinitGroupeNuEnTete(g, reste - 1); };
  if (nom)
    return m->TrouveMotAGaucheSelonFonction(
               [&suite](Mot* g) {
                 if (g->EstCategorie(51) && EstMotEnDebutDePhrase(g)) return true;
                 if ((g->EstCategorie(5) || g->EstCategorie(6)) && g->TrouveMotAGaucheSelonFonction(suite, false, true))
                   return true;
                 return suite(g);
               },
               false, true) != nullptr;
  return (m->EstCategorie(51) || m->EstCategorie(208)) && m->TrouveMotAGaucheSelonFonction(suite, false, true);
}

// The bare subject of an ad: no dependant but an adjective, an epithet, a bare apposed noun or a bare noun in
// «de» or «à» («Jeune homme motivé», «Artisan plombier», «Entreprise de transport», «Cuisinier à domicile»).
bool EstSujetNuDAnnonce(SArbre* sujet) {
  if (!sujet->DependantsTousParmiCodes(false, {92, 150, 151, 40})) return false;
  for (int i = 0; i < sujet->nbLiens; ++i) {
    SArbre* d = sujet->liens[i].dependant;
    switch (sujet->liens[i].relation) {
      case 92:
        if (!ACategorieDeMot(d, 45) || !d->DependantsTousParmiCodes(false, {249, 245}) || !d->mot || !EstNomNu(d->mot))
          return false;
        break;
      case 40:
        if (!ACategorieDeMot(d, 45) || !d->EstSansDependantPropre(false)) return false;
        break;
      default:
        if (!d->EstSansDependantPropre(false)) return false;
    }
  }
  return true;
}

// A verb of the ads' list in the first person (or the infinitive) opening the sentence («Vends», «Cherche»,
// «Loue», «Voir»); once parsed, the tree may have narrowed a form of two persons to the imperative's («Vends»).
// Right after a bare noun opening the sentence, it is the verb of that subject, in any person and number so that
// the agreement check sees «Particulier vends vélo», «Couple louent maison».
bool EstVerbeDAnnonceEnTete(Mot* m) {
  if (!m || !m->EstCategorie(151) || !EstVerbeDeLaListe(m, kListeVerbesDAnnonce)) return false;
  if (EstMotEnDebutDePhrase(m)) return (m->DonnePersonnes() & 3) != 0;
  return m->TrouveMotAGaucheSelonFonction([](Mot* g) { return FinitGroupeNuEnTete(g, 4); }, false, true);
}

// A common noun with no determiner, that reads as no pronoun; heuristic: typed with a capital, it is a title
// the verb names («voir Réponses aux bogues»), no bare object.
bool EstNomSansDeterminant(SArbre* n) {
  return ACategorieDeMot(n, 45) && !n->mot->TexteCommenceParMajuscule() && !n->DonneDependantGauche(122) &&
         !n->AAutreLectureMemeEtendue(EstLecturePronom, nullptr);
}

}  // namespace

bool EstObjetDAnnonce(SArbre* n) { return EstNomSansDeterminant(n) && n->TrouveMotPrecedent(EstVerbeDAnnonceEnTete); }

// Heuristic of ours: the telegraphic object of a classified ad («Vends vélo enfant», «Loue studio meublé»,
// «Cherche heures de ménage»): such a verb, with nothing attached yet but its bare subject, takes the bare
// common noun right after it as its direct object.
bool RegleObjetDAnnonce(ContexteAnalyse*, SArbre* verbe, SArbre* objet) {
  return ACategorieDeMot(verbe, 151) && EstVerbeDAnnonceEnTete(verbe->mot) &&
         (verbe->EstSansDependantPropre(false) || verbe->DependantsTousParmiCodes(false, {9, 295})) &&
         EstNomSansDeterminant(objet) && verbe->EstImmediatementAvant(objet, false);
}

// Heuristic of ours: the bare subject of an ad («Particulier vend vélo de course», «Étudiante sérieuse garde
// enfants»): a bare noun group opening the sentence right before such a verb.
bool RegleSujetDAnnonce(ContexteAnalyse*, SArbre* verbe, SArbre* sujet) {
  return !verbe->DonneDependantGauche(295) && EstSujetDAnnonce(verbe, sujet) &&
         sujet->EstImmediatementAvant(verbe, false);
}

bool EstSujetDAnnonce(SArbre* verbe, SArbre* sujet) {
  return sujet && ACategorieDeMot(verbe, 151) && !EstMotEnDebutDePhrase(verbe->mot) &&
         EstVerbeDAnnonceEnTete(verbe->mot) && ACategorieDeMot(sujet, 45) && sujet->mot && EstNomNu(sujet->mot) &&
         CommenceLaPhrase(sujet) && EstSujetNuDAnnonce(sujet);
}

// Heuristic of ours: the bare object of an ad takes a detached apposition as a determined group does
// («Vends vélo enfant, bon état»).
bool RegleAppositionDObjetDAnnonce(ContexteAnalyse* c, SArbre* objet, SArbre* appose) {
  return EstObjetDAnnonce(objet) && RegleAppositionDetacheeGenerale(c, objet, appose);
}

// ---- «charges comprises» -------------------------------------------------------------------------------

// Heuristic of ours: a bare noun with the participle of «comprendre», «inclure» or «exclure» right after it
// closes a clause as a circumstantial of what the amount covers («Le studio est loué charges comprises.»,
// «Je loue le studio charges comprises, libre de suite.»), also after a plural «tout» («toutes charges
// comprises»). The participle's agreement is checked as usual.
bool RegleMentionDInclusion(ContexteAnalyse* c, SArbre* verbe, SArbre* groupe) {
  if (!ACategorieDeMot(groupe, 45) || !groupe->DependantsTousParmiCodes(false, {150, 122}) ||
      groupe->DonneDependantGauche(150))
    return false;
  // The one determiner is a plural «tout» («toutes charges comprises», «tous frais inclus»).
  if (SArbre* det = groupe->DonneDependantGauche(122);
      det && !EstDeterminantToutPluriel(det))
    return false;
  SArbre* participe = groupe->DonneDependantDroite(150);
  if (!EstParticipeDInclusion(participe) || !groupe->mot || participe->DonneDebut() != groupe->mot->DonneFin())
    return false;
  return (ACategorieDeMot(verbe, 151) || ACategorieDeMot(verbe, 205)) &&
         (groupe->TermineLaPhrase(c) || ArbreEstMotSuivantCategVirgule(groupe));
}

// ---- The relative attribute of a clitic object --------------------------------------------------------

// Heuristic of ours: the clitic object («la», «te», «nous»…) of «voilà», «voici» or of a verb of perception takes
// the relative in «qui» right after the verb as its attribute («Le voilà qui revient», «Je te vois qui reviens»):
// no noun is there for the relative to complete.
bool RegleRelativeAttributDuClitique(ContexteAnalyse*, SArbre* verbe, SArbre* relative) {
  SArbre* clitique = verbe->DonneDependantGauche(81);
  if (!(ACategorieDeMot(clitique, 148) || ACategorieDeMot(clitique, 108)) || verbe->DonneDependantDroite(81) ||
      verbe->DonneDependant(51))
    return false;
  if (!EstMotDuNoeud(verbe, MotFixeVoici) && !EstMotDuNoeud(verbe, MotFixeVoilaV) &&
      !(verbe->mot && EstVerbeDePerception(verbe->mot)))
    return false;
  SArbre* qui = relative->DonneDependantGauche(295);
  return EstMotDuNoeud(qui, MotFixeQuiPronRel) && qui->DonneDebut() == relative->DonneDebut() &&
         verbe->EstImmediatementAvant(relative, false);
}

// ---- «Un peu de courage, …» ------------------------------------------------------------------------------

// Heuristic of ours: a group in «un peu de» set off by its comma before a clause that has its subject is an
// elliptic call, a complement of exclamation of that clause («Un peu de courage, tout n'est pas perdu.»,
// «Allons, un peu de silence, on tourne !»), as a bare «Courage,» is by rule 365.
bool RegleAppelEnUnPeuDe(ContexteAnalyse*, SArbre* verbe, SArbre* groupe) {
  return ACategorieDeMot(groupe, 45) && EstMotDuNoeud(groupe->DonneDependantGauche(122), MotFixeUnPeuDet) &&
         groupe->DonneDependantDroite(321) && groupe->EstDebutOuApresSeparateur(false) && verbe->DonneDependantGauche(295) &&
         groupe->EstImmediatementAvant(verbe, false);
}
