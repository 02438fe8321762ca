// Relation 212: a proper noun followed by another proper noun («Jean Dupont»)
// or by a noun group that continues it («Dupont Frères»). The checks answer
// true to refuse the juxtaposition.
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/predicats_voies.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

using predicats::MotEstFixeParmi;

namespace {

bool EstPoint(Mot* m) { return m->EstCategorie(180); }

// Adapter for the search by code, whose callback takes an extra integer; the value is ignored.
bool EstAbreviationDeVoieCode(Mot* m, int) { return EstAbreviationDeVoie(m); }

bool EstAutreLectureAbreviationDeVoie(SArbre* n) {
  return n->mot && n->mot->TrouveAutreLectureSelonCode(0, EstAbreviationDeVoieCode, true);
}

}  // namespace

// Here true accepts, and EstJuxtapositionExclue negates it. Two patterns qualify: a bare word in
// case state 6 with no following period, or a word whose sole kind of dependant is a left 122,
// both alike in capitals.
bool SArbre::EstSuiteDeRaisonSociale(SArbre* x) {
  if (!mot || !x->mot) return false;
  if (AInfoFlexion(1674) && (x->AInfoFlexion(1783) || x->DonneCategorie() == 83) && mot->DonneEtatCasse() == 6 &&
      nbLiens == 0 && !x->mot->EstDrapeau8() && !mot->AAutreLectureDeCategorie(70) &&
      !mot->AAutreLectureDeCategorie(68) && !TrouveMotSuivant(EstPoint))
    return true;
  SArbre* d = DonneDependantGauche(122);
  if (!d || !d->mot || !DependantsTousParmiCodes(false, {122})) return false;
  if (!d->ATrait(1066) || d->DonneNombreLex() != 1) return false;
  return (d->DoitPrendreMajuscule(false) && DoitPrendreMajuscule(false)) ||
         (d->mot->DonneEtatCasse() == 2 && mot->DonneEtatCasse() == 2);
}

// The dependant comes first here, whereas EstNomPropreJuxtaposeExclu takes the head first. Weight
// changes are made along the way, so a later refusal can follow a scaling.
bool ContexteAnalyse::EstJuxtapositionExclue(SArbre* d, SArbre* h) {
  if (d->DonneCategorie() == 510) return !d->EstSuiteDeRaisonSociale(h);
  if (!d->DependantsTousParmiCodes(false, {40, 92, 150, 45, 180, 147, 224})) return true;
  // A dependant 40 settles the answer at once; none of the tests below run.
  if (SArbre* x = d->DonneDependant(40)) {
    if (MotEstFixeParmi(x, {MotFixeFille, MotFixeMereN})) return false;
    return !(x->ATrait(1417) || x->DonneCategorie() == 709 || x->ATrait(2151));
  }
  if (SArbre* p = d->DonneDependantDroite(147)) {
    // Category 349 admits immediately, 227 continues with the remaining tests, and any other
    // category refuses.
    if (p->DonneCategorie() == 349) return false;
    if (p->DonneCategorie() != 227) return true;
  }
  if (d->EstCoordination()) {
    if (d->DonneDependantDroite(212)) return true;
    MultipliePoids(108);
  }
  // Adds to the coordination penalty: a coordination with a dependant 92 is scaled by 108 and then
  // by 102.
  if (SArbre* c = d->DonneDependant(92)) {
    if (!c->EstSansMarquesAppariees()) return true;
    MultipliePoids(102);
  }
  if (d->ATrait(1218) && d->ATrait(990)) return true;
  if (h->DonneCategorie() == 84 && d->ATrait(1183)) return true;
  if (SArbre* e = d->DonneDependantDroite(150); e && !e->ATrait(1417)) return true;
  if (!d->EstSansMarquesAppariees() || d->ATrait(996)) return true;
  return EstAutreLectureAbreviationDeVoie(d);
}

bool ContexteAnalyse::EstNomPropreJuxtaposeExclu(SArbre* h, SArbre* d) {
  if (h->ATrait(1210)) return true;
  // The head's group extends beyond its own word, so what follows that word is examined. The
  // branches exclude each other: a dependant 150 that halves the weight hides the tests on 40 and
  // on the other codes.
  if (h->mot && h->mot->DonneFin() != h->DonneFin()) {
    if (SArbre* e = h->DonneDependantDroite(150)) {
      if (e->ATrait(996)) return true;
      DivisePoidsParDeux();
    } else if (SArbre* a = h->DonneDependantDroite(40); a && a->DonneCategorie() == 709) {
      return true;
    } else if (!h->DependantsDroiteTousParmiCodes(false, {212, 45})) {
      MultipliePoids(89);
    }
  }
  if (h->DonneDependantDroite(43)) return true;
  if (MotEstFixeParmi(h, {MotFixeSaintAdj, MotFixeSaintN}) && d->MotADrapeauMorpho4(true)) return true;
  SArbre* suite = h->DonneDependantDroite(212);
  // Admitted when two conditions hold: an existing 212 continuation involves no coordination on
  // either side, and a head with inflection 1783 does not receive a coordination.
  if ((!suite || (!suite->EstCoordination() && !h->EstCoordination())) &&
      (!h->AInfoFlexion(1783) || !d->EstCoordination()))
    return false;
  return true;
}
