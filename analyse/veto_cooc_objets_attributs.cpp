// The refusals of a nominal direct object and of a nominal attribute of the
// subject in the co-occurrence vetoes, the weights of such an attribute, and
// the node tests only they read.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_attributs_objet.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"

namespace {

// «valoir la peine de» is attached through the verb's fixed structures,
// which our lexicon does not hold (the fixed-structure attachment builds
// nothing): until it does, the pair stays a direct object.
constexpr bool kStructuresFigeesConstruites = false;

// Another reading of the node's span passes P.
template <bool (*P)(Mot*)>
bool AAutreLecture(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return P(m); }, nullptr);
}

bool EstAuxiliaire207SansTrait2665(Mot* m) {
  return EstParticipe205OuAuxiliaire207ProbableSaufOrigine1A5(m) && m->EstCategorie(207) && !m->ATrait(2665);
}

bool ArbreEstCategNoeud435(SArbre* n) { return n->DonneCategorie() == 435; }

bool EstNomTrait372DeMemeGenre(Mot* m, Mot* autre) {
  return EstCategNom45EtTrait372(m) && (m->DonneGenre() & autre->DonneGenre());
}

// The node's word ends where the other's word starts.
bool MotJuste(SArbre* avant, SArbre* apres) {
  return avant->mot && apres->mot && avant->mot->DonneFin() == apres->mot->DonneDebut();
}

}  // namespace

bool SArbre::EstDateDuMois() {
  if (!EstDetermine() && EstInfoFlexion1711EtDependantGauche128EtAutres()) return true;
  if (!AInfoFlexion(1711)) return false;
  SArbre* j = DonneDependantGauche(122);
  return j && j->DonneCategorie() == 69 && ArbreEstJourDuMois(j) && j->EstImmediatementAvant(this, false);
}

bool SArbre::EstAvoirPersonne4Singulier() {
  return EstMotDuNoeud(this, MotFixeAvoir) && EstPersonneEgal4EtNombreEgal1EtConditionEgal1EtTraitsVerbauxEgal1();
}

bool SArbre::ALectureParticipeOuAdjectif() { return AAutreLecture<EstParticipePasseOuAdjectifProbable>(this); }

bool SArbre::AEnAvecNomIndefini(SArbre* d) {
  SArbre* en = nullptr;
  for (std::uint16_t r : {57, 177, 85})
    if ((en = DonneDependantGauche(r))) break;
  if (!ACategorieDeMot(en, 146)) return false;
  if (SArbre* det = d->DonneDependant(122)) return det->DonneDependant(127) || ACategorieDeMot(det, 63);
  if (d->ATrait(372)) return false;
  return ACategorieDeMot(d, 45);
}

bool ContexteAnalyse::RefuseObjetDirect(SArbre* h, SArbre* d) {
  // 1.
  if (ExclutObjetDirectCooc(h, d)) return true;
  // 2-3.
  if (h->EstAvoirAvecDeterminantIndefini(d)) {
    if (d->AInfoFlexion(1828) && d->mot &&
        (d->mot->AAutreLectureDeCategorie(207) || AAutreLecture<EstAuxiliaire207SansTrait2665>(d)))
      return true;
    if (EstMotDuNoeud(d, MotFixeBesoin) && d->AComplementNominalAdjacent()) return true;
  }
  SArbre* det = d->DonneDependantGauche(122);
  // 4.
  if (EstMotDuNoeud(h, MotFixeAvoir) && EstMotDuNoeud(d, MotFixeAir) && det && ArbreATrait1066EtNombre(det, 1) &&
      det->EstImmediatementAvant(d, false)) {
    SArbre* a = d->DonneDependantDroite(225);
    if (a && AAutreLecture<EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse>(a)) return true;
  }
  // 5.
  if ((d->ATrait(1117) || d->ATrait(1118)) && EstMotDuNoeud(h, MotFixeFaireV) && det && det->ATrait(1064)) {
    SArbre* s = h->DonneDependantGauche(295);
    SArbre* r = nullptr;
    if (s && s->EstMotCelaOuPronomDemonstratifCa() && det->DonneNombreLex() == (d->ATrait(1117) ? 1 : 2) &&
        d->DonneDependantDroiteExclusif(271, &r, false) && r && r->DonneCategorie() == 488)
      return true;
  }
  // 6.
  if (!PenaliseComplement110(75, d) || (d->ATrait(1418) && h->EstCoordinationAdmise())) return true;
  // 7.
  if (d->DonneCategorie() == 90 && d->EstSansDependantPropre(false) && MotJuste(h, d) &&
      h->EstAvoirPersonne4Singulier()) {
    SArbre* s = h->DonneDependantGauche(295);
    if (s && s->DonneCategorie() == 90 && s->EstImmediatementAvant(h, false)) return true;
  }
  // 8.
  if (kStructuresFigeesConstruites && EstMotDuNoeud(h, MotFixeValoir) && EstMotDuNoeud(d, MotFixePeine)) {
    SArbre* c = d->DonneDependantDroite(94);
    if (c && (c->DonneCategorie() == 423 || c->DonneCategorie() == 692)) return true;
  }
  // 9.
  if (EvalueComplementDeMesure(h, d)) return true;
  // 10.
  if (EstMotDuNoeud(h, MotFixePasser) && d->ATrait(1114) && h->ACoocDrapeau(4)) return true;
  // 11.
  return h->EstCoordinationDeuxNomsAccordee(d);
}

bool ContexteAnalyse::RefuseAttribut(SArbre* h, SArbre* d) {
  const bool etre = EstMotDuNoeud(h, MotFixeEtreV);
  // 1.
  if (d->ATrait(4372) && d->mot && d->mot->DonneEtatCasse() == 1 && !d->EstSansDependantPropre(true)) return true;
  // 2.
  if (SArbre* p = d->DonneDependantDroite(94);
      p && p->DonneCategorie() == 419 && etre && p->DonneFin() == d->DonneFin()) {
    SArbre* s = h->DonneDependant(295);
    const bool accorde = d->ATrait(1421) || (s && (s->DonneNombreLex() & d->DonneNombreLex()) &&
                                             (s->DonneGenreLex() & d->DonneGenreLex()));
    if (accorde && !d->ATrait(2529) && p->DonneDependant(81)) return true;
  }
  // 3.
  if (h->ATrait(2663) && !h->DonneDependant(295) && (h->DonneTraitsVerbaux() & 8) && d->DonneNombreLex() == 2)
    return true;
  // 4.
  if (etre) {
    SArbre* s = h->DonneDependantGauche(295);
    SArbre* det = s ? s->DonneDependantGauche(122) : nullptr;
    if (ACategorieDeMot(d, 68) && EstMotDuNoeud(s, MotFixeNonN) && det && det->ATrait(1072)) return true;
    if (h->mot && h->mot->EstOrigineEntre1Et5(true) && !(h->DonneNombreLex() & d->DonneNombreLex())) return true;
  }
  // 5-6.
  if (h->TrouveDansDependantsDroite(ArbreEstCategNoeud435, true, false)) return true;
  if (h->DonneCategorie() == 550 || h->DonneCategorie() == 324) return true;
  // 7.
  if (EstMotDuNoeud(d, MotFixeTelPronIndef) || EstMotDuNoeud(d, MotFixeQuiDeDroit) ||
      d->EstPronomIndefiniAdjectival() || !PenaliseComplement110(80, d) || h->DonneDependantDroite(152))
    return true;
  // 8.
  if (EstMotDuNoeud(d, MotFixeSurprise)) {
    SArbre* det = d->DonneDependantGauche(122);
    SArbre* que = h->DonneDependantGauche(70);
    if (det && que &&
        (ArbreATrait1066EtNombre(det, 1) || (det->ATrait(1072) && det->DonneNombreLex() == 1) ||
         ArbreEstTrait1072Espace(det)))
      return EstEtreAvecQueExclamatif(h, que, true);
  }
  return false;
}

bool ContexteAnalyse::PondereAttribut(SArbre* h, SArbre* d) {
  // 1.
  if (SArbre* det = d->DonneDependantGauche(122)) {
    if (ACategorieDeMot(det, 57)) {
      if (det->mot->AAutreLectureDeCategorie(51) || det->mot->AAutreLectureDeCategorie(35)) DivisePoidsParDeux();
    } else if (det->DonneCategorie() == 63) {
      if (AAutreLecture<EstCategParticipePasse208>(d) && det->EstImmediatementAvant(d, false)) MultipliePoids(44);
    } else if (ArbreATrait1066EtNombre(det, 2) && EstNombreDifferentDeUn(d)) {
      if (d->DonneDependantGauche(257) || d->TrouveMotPrecedent(EstCategDeterminantIndefini)) MultipliePoids(12);
    }
    if (SArbre* a = d->DonneDependantDroite(94)) {
      if (a->DonneCategorie() == 419 && d->EstSeulOuOrdinalSansSujetDemonstratif(h)) MultipliePoids(96);
      SArbre* s = h->DonneDependant(295);
      SArbre* q = nullptr;
      if (EstMotDuNoeud(h, MotFixeEtreV) && a->DonneCategorie() == 423 && s &&
          s->EstMotCelaOuCaPronDemOuCePronDem1393() && d->DonneDeterminantQuantite(a, true, &q) && q)
        MultipliePoids(12);
    }
  }
  // 2.
  if (d->DonneCategorie() == 455 && h->ChercheDansDependantsDroiteCtxAvec(EstNomAccordeAvec, this, d, true))
    MultipliePoids(25);
  // 3.
  if (d->AAutreLectureApparentee(EstNomTrait372DeMemeGenre)) MultipliePoids(108);
  return true;
}
