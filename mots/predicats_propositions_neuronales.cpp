#include "mots/predicats_propositions_neuronales.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_pronoms_mots.h"
#include "verbule/recherche_dico.h"

bool EstValeur325Egal4(Mot* m) { return m->DonneOrigine() == 4; }

bool EstMotCeSeOuCesSes(Mot* m) {
  return m->EstMotFixe(MotFixeCePronDem1393) || m->EstMotFixe(MotFixeSe) ||
         ((m->EstMotFixe(MotFixeCeDet) || m->EstMotFixe(MotFixeSonDet)) && m->DonneNombre() == 2);
}

bool EstMotAlorsBienEncore(Mot* m) {
  return m->EstMotFixe(MotFixeAlorsAdv) || m->EstMotFixe(MotFixeBienAdv) || m->EstMotFixe(MotFixeEncore);
}

bool EstCategNumeralOrdinalOuSiOuAcronyme(Mot* m) {
  return m->EstCategorie(75) || m->EstCategorie(171) || m->ATrait(345);
}

bool EstEtreSuiviDePronomDemonstratifCe(Mot* m) {
  return m->EstMotFixe(MotFixeEtreV) &&
         m->TrouveMotADroite([](Mot* x) { return x->EstMotFixe(MotFixeCePronDem1393); }, false, false);
}

bool EstOuAdverbeOuPronomOrigine2(Mot* m) {
  return (m->EstMotFixe(MotFixeOuAdvInterr) || m->EstMotFixe(MotFixeOuPronRelAdv)) && m->DonneOrigine() == 2;
}

bool EstCategParticipePasse205EtTrait2671Ou4402Ou2026Ou2025(Mot* m) {
  return m->EstCategorie(205) && (m->ATrait(2671) || m->ATrait(4402) || m->ATrait(2026) || m->ATrait(2025));
}

bool EstXEtConditionOuXEtConditionEtAutres4(Mot* m) {
  for (const char16_t* f : {u"ai", u"aie", u"aient", u"aies", u"aille"})
    if (rdico::ChainesEgales(m->DonneChaineTexte(), kdt::ChaineN(f), 4)) return true;
  return false;
}

bool EstParticipePasseDAvoirOuEtre(Mot* m) {
  return m->EstCategorie(205) && (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV));
}

bool EstJeAvecSlot83(Mot* m) { return m->EstMotFixe(MotFixeJe) && m->TesteDrapeauMorpho4(); }

bool EstDeterminantPlurielAvecLectureCeSon(Mot* w, Mot*& o) {
  if (!w->EstCategorie(53) || w->DonneNombre() != 2) return false;
  o = w->TrouveMotSelon(EstMotCeDetOuSonDetEtNombreEgal2, false, false);
  if (!o) return false;
  if (!w->EstMotFixe(MotFixeCeDet)) return true;
  if (w->TrouveMotADroite(EstMotDernierNSansNomApres, false, false)) return false;
  return !w->TrouveMotADroiteProche(EstNomSuiviDeParticuleAdverbiale, true, 3);
}

bool EstFormeConfondueEtEst(Mot* m) {
  return m->DonneOrigine() != 4 && (m->EstMotFixe(MotFixeEt) || m->EstMotFixe(MotFixeAvoir) ||
                                    m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixeAller));
}

bool EstContexteSubjonctif(Mot* m) { return EstCategConjonctionDeSubordinationQue(m); }
