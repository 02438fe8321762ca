#include "analyse/regles_tests.h"

#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/regles_tests_cooc.h"
#include "mots/mot.h"

namespace {

bool EstMotNo(SArbre* n, int numero) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(numero)); }

}  // namespace

// ---- Dependents before the head -------------------------------------------------------------

bool RegleCoocAvantNom(ContexteAnalyse*, SArbre* tete, SArbre*) { return EstVerbeSuiviDeComplement(tete); }

bool RegleCoocAvantCategorie632(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  Mot* m = dependant->mot;
  // 1-3. Groups that read better otherwise.
  if (EstMotNo(dependant, 1233)) return false;
  if (AAutreLectureMotFixe(m, 1390) && !dependant->EstCoordination()) return false;
  if (tete->mot && tete->mot->EstOrigineEntre1Et6(false) && tete->DoitPrendreMajuscule(false) &&
      (dependant->ATrait(1183) || dependant->ATrait(1184))) {
    SArbre* t = dependant->DonneDependantGauche(122);
    if (t && t->mot && t->mot->DonneCategorie() == 69) return false;
  }
  const std::uint16_t cd = dependant->DonneCategorie();
  if ((cd == 218 || cd == 219) &&
      tete->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstMotEstAdj(x); }, nullptr))
    return false;
  if (tete->EstPresentatifInitialSuiviDeMajuscule(dependant)) return false;
  if (ArbreEstAnOuMoisAvecDeterminantNumeral(dependant) && tete->DonneDependantGauche(39)) return false;
  // 5. A doubtful noun before a verb that may be read otherwise.
  if (tete->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstCategDansListeA(x); }, nullptr) && m &&
      m->EstOrigineEntre1Et5(false) &&
      dependant->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstParticipeOuVerbeProbableSaufOrigine1A5(x); },
                                          nullptr))
    return false;
  // 7.
  if (c->EvalueSegmentEntreGuillemets(tete, dependant, true)) return false;
  // 9, 11-14. Dates, «j», «autre personne», and number mismatches.
  if (dependant->AInfoFlexion(1711) && dependant->DebuteAvecSonMot(false) &&
      dependant->TrouveMotPrecedent(EstNombre69Entre1Et31))
    return false;
  if (m && m->DonneTexte() == kdt::ChaineN("j")) return false;
  if (cd == 426 && EstMotNo(dependant, 32) &&
      dependant->TrouveMotSuivant([](Mot* x) { return x->EstMotFixe(1516) && x->EstDrapeau25(); }))
    return false;
  if (SArbre* x = dependant->DonneDependantGauche(283); x && x->mot && x->mot->DonneCategorie() == 32 &&
                                                        x->EstSansDependantPropre(true) && CommenceLaPhrase(x) &&
                                                        (tete->DonneTraitsVerbaux() & 2))
    return false;
  if (m && m->DonneCategorie() == 129 && dependant->DonneNombreLex() == 3 && tete->mot &&
      tete->mot->DonneOrigine() == 1 && tete->DonneNombreLex() == 1)
    return false;
  // 15.
  SArbre* p = tete->ChercheDependantGaucheSelon(ArbreEstMotPersonneNOuPersonnePronIndefEtConditionEtMotParPrep, false);
  if (p && p->DonneDebut() == dependant->DonneFin()) return false;
  if (cd == 69 && dependant->DebuteAvecSonMot(false) && !dependant->DonneDependantDroite(321) &&
      dependant->TrouveMotPrecedent(EstNomProbableOuNomPropre))
    return false;
  return EstVerbeSuiviDeComplement(tete) && tete->DonneTraitsVerbaux() != 32;
}

// ---- Dependents after the head -----------------------------------------------------------------

bool RegleCoocApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Nouns that read better as another word here.
  for (int n : {925, 1277, 899, 744, 930})
    if (EstMotNo(dependant, n)) return false;
  if (dependant->mot && dependant->mot->AAutreLectureDeCategorie(21)) return false;
  if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotBienAdjOuBienAdv(m); }, nullptr))
    return false;
  // «fait partie» is the verbal locution; a bare «partie» that a negation or
  // an adverb parts from «faire» («ne fait pas partie») is its object, and so
  // is the «partie» proposed for a typed «parti», which has no locution, and
  // the plural the locution lacks («font parties»), left to the number check.
  if (EstMotNo(tete, 1679) && EstMotNo(dependant, 1168) && !dependant->mot->EstOrigine4() &&
      dependant->DonneNombreLex() != 2 &&
      !(dependant->DebuteAvecSonMot(false) && tete->mot->DonneFin() < dependant->DonneDebut()))
    return false;
  if (dependant->EstNomAvecAdjectifBonOuMauvais(true, false)) {
    SArbre* r62 = tete->DonneDependantDroite(62);
    if (r62 && r62->DonneCategorie() == 403 && dependant->DonneDebut() == r62->DonneFin()) return false;
  }
  if (tete->ChercheDansDependantsDroiteCtxAvec(
          [](ContexteAnalyse* ctx, SArbre* n, SArbre* o) { return VerifiePairesSpeciales(ctx, n, o, true); }, c,
          dependant, true))
    return false;
  if (tete->CompteDependantsDroiteDeCode(62, 2)) c->DivisePoidsParDeux();
  SArbre* r = dependant->ChercheDependantGaucheEnProfondeur(25);
  if (r && r->mot && r->mot->DonneCategorie() == 21 && tete->DonneDependantGauche(203) &&
      !tete->DonneDependantDroite(26) && tete->mot && r->DonneDebut() == tete->mot->DonneFin())
    return false;
  return VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleCoocApresCategorie631(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseAdjectifApresVerbe(tete, dependant) || !c->PondereAdjectifApresVerbe(tete, dependant)) return false;
  // Coordinated adjectives with a member of category 390. Ours: not when
  // that group opens the coordination («Il est aux anges et content»), where
  // it stands in the attribute's own place.
  if (dependant->DonneCategorie() == 354 && dependant->EstCoordination()) {
    auto* k = static_cast<Coordonnant*>(dependant);
    SArbre* premier = k->DonnePremierMembreSimple();
    if (k->ChercheUnMembre(SArbre::EstCategorie390) && !(premier && premier->DonneCategorie() == 390))
      c->MultipliePoids(70);
  }
  if (dependant->ATrait(1004) && !EstMotNo(dependant, 53)) return false;
  return !EstMotNo(dependant, 1553) && VerifiePaireAvecVerbe(c, tete, dependant);
}
