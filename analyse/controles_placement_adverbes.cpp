// Refusal tests of an adverbial complement after its verb (relation 64):
// fixed expressions such as «avoir droit», «être près de», «il en est»,
// the adverb that is rather an adjective or preposition after «suivre» or «serrer»,
// «de plus» after a quantity or an adjective after «plus», and the «plus»
// after «avoir» that is rather the negation.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements_verbe.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

bool EstApresMotDe(SArbre* a, SArbre* v) { return v->mot && a->DonneDebut() >= v->mot->DonneFin(); }

bool EstFaire(SArbre* n) { return EstMotDuNoeud(n, 1679); }

}  // namespace

bool SArbre::EstNomTrait2058OuVieDeterminee() {
  if (ATrait(2058)) return true;
  SArbre* d = DonneDependantGauche(122);
  return EstMotDuNoeud(this, 1345) && d && d->ATrait(1072);
}

bool SArbre::EstDePlusOuPlusGradue() {
  return EstMotDuNoeud(this, 328) || (EstMotDuNoeud(this, 262) && DonneDependantGauche(249));
}

bool SArbre::EstAdjectifApresAttributAdverbe(SArbre* a) {
  SArbre* r = DonneDependantDroite(50);
  return r && r->mot && a->mot && r->DonneCategorie() == 129 && a->mot->AAutreLectureDeCategorie(51) &&
         r->mot->AAutreLectureDeCategorie(35) && r->EstImmediatementAvant(a, false);
}

bool SArbre::EstAdjectifApresPlus(SArbre* a) {
  SArbre* noyau = DonneNoyauDroit();
  return noyau && noyau->EstDePlusOuPlusGradue() && ACategorieDeMot(a, 35) && a->mot->AAutreLectureDeCategorie(51);
}

bool SArbre::EstSuiviDeFaire(SArbre* a) {
  if (!EstApresMotDe(a, this) || !a->EstNomTrait2058OuVieDeterminee()) return false;
  if (EstFaire(this) || ChercheDansDescendantsDroite(EstFaire, false)) return true;
  SArbre* r = DonneDependantDroite(271);
  if (r && r->EstCoordination()) r = static_cast<Coordonnant*>(r)->DonneDernierMembreSimple();
  return EstFaire(r);
}

bool ContexteAnalyse::EstLocutionAvoirDroit(SArbre* v, SArbre* a) {
  if (!EstMotDuNoeud(a, 337) || (!EstMotDuNoeud(v, 1646) && !EstMotDuNoeud(v, 1569))) return false;
  if (v->EstImmediatementAvant(a, false) && (a->TrouveMotSuivant([](Mot* m) {
        return m->EstCategorie(5);
      }) || v->ChercheDependantGaucheRecursif([](SArbre* n) { return ACategorieDeMot(n, 150); }) ||
                                             a->TermineLaPhrase(this)))
    return true;
  MultipliePoids(44);
  return false;
}

bool ContexteAnalyse::EstComplementDeSuivreOuSerrer(SArbre* v, SArbre* a) {
  const bool suivre = ArbreEstSuivreConjugueSingulier(v);
  if (!suivre && !ArbreEstSerrerConjugueSansCooc(v)) return false;
  if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifProbableSans1004(m); }, nullptr)) return true;
  if (suivre && a->AAutreLectureMemeEtendue(
                    [](Mot* m, void*) { return m->EstMotFixe(1435) || m->EstMotFixe(1466); }, nullptr))
    return true;
  if (v->TrouveDependantGaucheSelonEtIndicateur([](SArbre* n) { return ACategorieDeMot(n, 150); }, nullptr, true) &&
      a->AAutreLectureApparentee([](Mot* autre, Mot*) {
        return autre->EstMotFixe(1466) && autre->TrouveMotADroite([](Mot* m) { return m->EstCategorie(131); }, false, false);
      }))
    return true;
  if (!suivre) return false;
  if (!v->DonneDependant(81) && (a->ATrait(420) || a->AInfoFlexion(1677))) MultipliePoids(115);
  SArbre* o = v->DonneDependantGauche(81);
  if (o && ACategorieDeMot(o, 148) && o->DonneGenreLex() == 1 && o->DonneNombreLex() == 1 &&
      (a->ATrait(1450) || a->ATrait(1451)))
    MultipliePoids(96);
  return false;
}

bool SArbre::EstEtrePresA(SArbre* a) {
  SArbre* v = this;
  if (ACategorieDeMot(this, 151))
    if (SArbre* conjugue = DonneNoeudVerbeConjugue(this)) v = conjugue;
  return EstMotDuNoeud(v, 1671) && EstMotDuNoeud(a, 407) && v->EstImmediatementAvant(a, false) &&
         a->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(5); });
}

bool SArbre::EstDePlusApresQuantite(SArbre* a) {
  if (!EstMotDuNoeud(a, 328) || !a->DebuteAvecSonMot(false)) return false;
  SArbre* noyau = DonneNoyauDroit();
  SArbre* d = noyau && ACategorieDeMot(noyau, 45) ? noyau->DonneDependantGauche(122) : nullptr;
  return (d && d->EstQuantifiantPluriel()) || EstMotDuNoeud(DonneDependantGauche(70), 263);
}

bool SArbre::EstIlEnEst(SArbre* a) {
  return EstMotDuNoeud(this, 1671) && a->ATrait(2086) && ArbreEstIlMasculinSingulier(DonneDependant(295)) &&
         ChercheDependantGaucheRecursif([](SArbre* n) { return ACategorieDeMot(n, 146); });
}

bool ContexteAnalyse::EstPlusApresAvoir(SArbre* v, SArbre* a) {
  if ((!EstMotDuNoeud(a, 262) && !EstMotDuNoeud(a, 272)) || !EstMotDuNoeud(v, 1569) || !EstApresMotDe(a, v) ||
      (v->DonneDependantGauche(203) && !v->DonneDependant(26)))
    return false;
  SArbre* clitique = v->DonneDependantGauche(81);
  if (ACategorieDeMot(clitique, 108) && v->EstImmediatementAvant(a, false)) return true;
  if (!a->mot->EstOrigineEntre1Et5(true)) return false;
  SArbre* sujet = v->DonneDependant(295);
  if (ACategorieDeMot(sujet, 113) && sujet->DonneGenreLex() == 1 && sujet->DonneNombreLex() == 1) return true;
  DivisePoidsParDeux();
  return false;
}
