// Checks of nominal dependents of a verbal head: the traits that keep a
// dependent to some kinds, the complement 110, and small node predicates.
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"

#include "analyse/coordination_outils.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/scoocs.h"

bool ContexteAnalyse::VerifieCoocTraitsDependant(SArbre* d, SArbre* h, std::uint16_t k) {
  if (k != 0 && (d->ATrait(1445) || (d->ATrait(1433) && (d->DependantsTousParmiCodes(false, {244}) ||
                                                         d->DependantsTousParmiCodes(false, {249}) ||
                                                         d->DependantsTousParmiCodes(false, {245})))))
    return false;
  if (d->ATrait(1431)) {
    if (AAutreLectureDuMot(d, 431)) {
      if (!(EstMotDuNoeud(h, 1569) && k == 8)) return false;
    } else if (k == 0 || k == 1) {
      return true;
    } else if (k != 2 && k != 8) {
      poids = static_cast<std::uint8_t>(poids * 3 / 4);
      return true;
    }
  } else if (k != 2 && k != 8) {
    return true;
  }
  return !(EstMotDuNoeud(d, 1502) && d->EstSansDependantPropre(false));
}

namespace {

bool ACoocStricte(SArbre* n, std::uint16_t genre, std::uint16_t code) {
  return n->coocs && n->coocs->ACoocSelon(genre, code, 1, true, false, true);
}

// «temps» with a determiner of trait 1066 in the singular and a complement 94 of category 423 («le temps de partir»).
bool EstTempsDeFaire(SArbre* d) {
  if (!EstMotDuNoeud(d, 1313)) return false;
  SArbre* det = d->DonneDependantGauche(122);
  SArbre* c94 = d->DonneDependantDroite(94);
  return det && ArbreATrait1066EtNombre(det, 1) && c94 && c94->DonneCategorie() == 423;
}

}  // namespace

bool ContexteAnalyse::VerifieCoocQuantifie(SArbre* d, SArbre* h, std::uint16_t k) {
  const bool i = d->AInfoFlexionSauf(1770);
  bool o1 = false, o2 = false, autre = false;
  const bool q = AnalyseGroupeQuantifie(this, d, h->EstPrecedeOuF147(d), false, &o1, &o2, &autre, &autre, &autre) &&
                 !d->EstQuantifieurAdmis(h, k, o1);
  if (!q && !i) return true;
  const bool temps = EstMotDuNoeud(d, 1313);
  if (EstMotDuNoeud(h, 1564) || (EstMotDuNoeud(h, 1806) && k != 6 && k != 8)) {
    bool suite = true;
    if (o1 && !o2) {
      if (!i) return false;
    } else if (!i && !(temps && o1)) {
      suite = false;
    }
    SArbre* det = suite ? d->DonneDependantGauche(122) : nullptr;
    if (det && (det->ATrait(1064) || temps)) {
      SArbre* sujet = h->DonneDependant(295);
      if (sujet && EstMotDuNoeud(h, 1806)) {
        if (!ArbreEstIlMasculinSingulier(sujet)) {
          if (sujet->AInfoFlexionSauf(1645)) return false;
        } else if (d->DependantsTousParmiCodes(true, {122}) && (h->DonneTraitsVerbaux() & 1) &&
                   (h->DonneTempsCompose() & 3)) {
          if (k == 2) return false;
          if (k != 8) MultipliePoids(96);
        }
      } else if (!sujet) {
        if (h->DonneTraitsVerbaux() != 16) return false;
        if (temps && k != 8) MultipliePoids(96);
      }
    }
  }
  if (q && k != 6 && k != 8 && (!h->ATrait(3467) || k != 1) &&
      !((EstMotDuNoeud(h, 1569) || EstMotDuNoeud(h, 1774) || EstMotDuNoeud(h, 1646)) && EstTempsDeFaire(d))) {
    MultipliePoids(108);
    if (ACoocStricte(h, 6, 2535) || ACoocStricte(h, 6, 2534)) DivisePoidsParDeux();
  }
  if (EstMotDuNoeud(h, 1569)) {
    SArbre* d65 = h->DonneDependantDroite(65);
    if (EstMotDuNoeud(d65, 262) && d->DonneDebut() == d65->DonneFin() &&
        EstMotDuNoeud(h->DonneDependantGauche(295), 1408))
      DivisePoidsParDeux();
  }
  return true;
}

bool SArbre::EstQuantifieurAdmis(SArbre* h, std::uint16_t k, bool o1) {
  if (veto::MotDeCategorie(this, 69) || veto::MotDeCategorie(this, 71)) return true;
  if (h->EstAvoirOuEtreAvecAnOuMois(this, k)) return true;
  if (o1 && EstMotDuNoeud(h, 1774)) {
    SArbre* s = h->DonneDependantGauche(295);
    if (!s || !s->EstMotCelaOuPronomDemonstratifCa()) return true;
  }
  if (EstMotDuNoeud(h, 1867) && EstMotDuNoeud(this, 1016) && h->ACoocDrapeau(2)) {
    SArbre* det = nullptr;
    if (DonneDependantExclusif(122, &det, false) && det && ArbreATrait1066EtNombre(det, 1)) return true;
  }
  return k == 1 && (EstMotDuNoeud(h, 1751) || h->ATrait(1280));
}

// Only «avoir» is tested: the «être» of kind 2 depends on a user option not kept.
bool SArbre::EstAvoirOuEtreAvecAnOuMois(SArbre* d, std::uint16_t) {
  if (!EstMotDuNoeud(this, 1569) || !(EstMotDuNoeud(d, 744) || EstMotDuNoeud(d, 1102))) return false;
  SArbre* det = d->DonneDependantGauche(122);
  return veto::MotDeCategorie(det, 69) || veto::MotDeCategorie(det, 71);
}

bool SArbre::EstPrecedeOuF147(SArbre* autre) { return autre->DonneDebut() >= coord::FinMot(this); }

bool ContexteAnalyse::PenaliseComplement110(unsigned pourcentage, SArbre* n) {
  if (!n->DonneDependantDroite(110)) return true;
  if (!n->EstDetermine()) return false;
  MultipliePoids(pourcentage * 128 / 100);
  return true;
}

bool SArbre::EstFaireImpersonnel() { return EstMotDuNoeud(this, 1679) && EstSujetIlImpersonnel(false, false); }

bool SArbre::EstPronomIndefiniAdjectival() {
  return DonneCategorie() == 129 && EstSansDependantPropre(false) && mot && mot->AAutreLectureDeCategorie(51);
}

bool SArbre::EstAvoirAvecDeterminantIndefini(SArbre* d) {
  if (!EstMotDuNoeud(this, 1569)) return false;
  SArbre* det = nullptr;
  return d->DonneDependantGaucheExclusif(122, &det, false) && det && det->DonneCategorie() == 63;
}
