// Checks of nominal dependents of a verbal head: the traits that keep a
// dependent to some kinds, the complement 110, and small node predicates.
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"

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

bool ContexteAnalyse::PenaliseComplement110(unsigned pourcentage, SArbre* n) {
  if (!n->DonneDependantDroite(110)) return true;
  if (!n->EstDetermine()) return false;
  MultipliePoids(pourcentage * 128 / 100);
  return true;
}

bool SArbre::EstFaireImpersonnel() { return EstMotDuNoeud(this, 1679) && EstSujetIlImpersonnel(false, nullptr); }

bool SArbre::EstPronomIndefiniAdjectival() {
  return DonneCategorie() == 129 && EstSansDependantPropre(false) && mot && mot->AAutreLectureDeCategorie(51);
}

bool SArbre::EstAvoirAvecDeterminantIndefini(SArbre* d) {
  if (!EstMotDuNoeud(this, 1569)) return false;
  SArbre* det = nullptr;
  return d->DonneDependantGaucheExclusif(122, &det, false) && det && det->DonneCategorie() == 63;
}
